/*
 * Carries out a lord's life on the map: entering it with name, colour, country and VIP level
 * shown, handling messages, and leaving again. Messages pass through the current act state first.
 */
#include "world/things/Actor.h"

#include "IEventServer.h"
#include "core/GlobalClient.h"
#include "protocol/Actions.h"
#include "world/city/CreatureViewHelper.h"

CActor::CActor() : TThing(en_ThingActor, en_Src_Type_ID_Actor)
{
    m_class.SetCreature();
}

void CActor::OnMessage(unsigned id, Bytes data)
{
    // Handling a message may release this actor, so a reference is held until the method ends. The
    // actor must therefore be owned by a shared_ptr.
    const auto keepAlive = shared_from_this();
    ICreatureActState* state = GetCurActState();
    // The act state can stop a message by answering false, and without a state nothing is passed
    // on.
    if (state && state->OnMessage(id, data))
        TThing::OnMessage(id, data);
}

int CActor::SetPropNum(int id, int value, int flags)
{
    // The NotLimit id has no storage of its own here; its value goes into HoldSilver.
    StoreProperty(id == en_Creature_PropID_HoldSilverNotLimit ? en_Creature_PropID_HoldSilver : id, value, flags);
    return value;
}

bool CActor::Roust()
{
    const SActorPublicContext& shown = m_context.shown;
    // Entering comes first, because the view below works on the map item.
    if (!m_presence.Enter(en_MapItemType_Actor, shown.figureId, shown.location))
        return false;

    CCreatureViewHelper view(GetMapItem());
    view.SetName(GetName());
    view.SetNameColor(m_nameColor);
    view.SetCountry(shown.countryId);
    view.SetVip(shown.vipLevel);
    view.SetData(this);

    IEventServer* events = g_GlobalClient.GetEventServer();
    if (!events)
        return false;
    const int32_t kind = en_MapItemType_Actor;
    events->FireResponse(AsBytes(kind), Response::ActorItemCreate, en_Src_Type_ID_ActorItem, GetMapItem());
    return true;
}

void CActor::SetNameColor(uint8_t red, uint8_t green, uint8_t blue)
{
    // The colour is kept so that Roust can apply it to a later map item.
    m_nameColor = {red, green, blue};
    CCreatureViewHelper(GetMapItem()).SetNameColor(m_nameColor);
}

void CActor::Dismantle()
{
    // Cleared before the announcement, so listeners no longer find this actor as the own one.
    if (g_GlobalClient.GetOwnActor() == this)
        g_GlobalClient.SetOwnActor(nullptr);
    // The announcement goes out while the map item and parts still exist; leaving the world comes
    // last.
    things::AnnounceRelease(*this);
    m_presence.Leave();
    m_parts.RemoveAll();
    things::LeaveWorld(*this);
}
