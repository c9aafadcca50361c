/*
 * Client-side reactions to events about a lord: a move is shown, stored and sent on, and changes
 * of certain properties update his view or his parts. The property handlers share one filter,
 * which yields the lord only for the property they wait for.
 */
#include "world/actions/ClientActions.h"

#include "IThing.h"
#include "IThingPart.h"
#include "core/net/Send.h"
#include "protocol/Actions.h"
#include "world/Lord.h"
#include "world/city/CreatureViewHelper.h"
#include "world/things/BuildDirector.h"

namespace {

/// The lord whose property with that id the event announces, or null.
IActor* LordWhoChanged(const IEvent& event, int propertyId)
{
    // An event that names no property gives an empty optional, which equals no id.
    return ChangedProperty(event) == propertyId ? event.GetSrcPointer().As<IActor>() : nullptr;
}

} // namespace

void CActorMoveAction_CC::OnAction(const IEvent& event)
{
    IActor* lord = event.GetSrcPointer().As<IActor>();
    const auto move = Decode<SActorMoveContext_CS>(event.GetContext());
    if (!lord || !move || !lord->GetMapItem())
        return;
    // The lord moves on the screen and in the local data at once, without waiting for the server's
    // answer to the command.
    CCreatureViewHelper(lord->GetMapItem()).Move(move->target);
    lord->SetLoc(move->target);
    SendCommand(Command::Move, *move);
}

void CActorPacketIDChange_CC::OnResponse(const IEvent& event)
{
    IActor* lord = LordWhoChanged(event, en_Creature_PropID_iPacketID);
    if (!lord || !lord->IsRoust())
        return;
    // Taken off and put on again in this order, so he ends in the state he started in.
    lord->UnRoust();
    lord->Roust();
}

void CActorVipLevelChange_CC::OnResponse(const IEvent& event)
{
    if (const IActor* lord = LordWhoChanged(event, en_Creature_PropID_VipLevel))
        CCreatureViewHelper(lord->GetMapItem()).SetVip(lord->GetPropNum(en_Creature_PropID_VipLevel));
}

void CThingBrushPropDataAction_CC::OnResponse(const IEvent& event)
{
    IActor* lord = LordWhoChanged(event, en_Creature_PropID_VipPacketContainerID);
    // The test for an existing part keeps a repeated change from building a second one.
    if (lord && lord->GetPropNum(en_Creature_PropID_VipPacketContainerID) > 0 && !lord->GetPart(PartId::VipPacket))
        BuildPart(*lord, PartId::VipPacket);
}
