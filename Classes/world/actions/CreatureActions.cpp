/*
 * Applies the server's messages about single things: where a creature stands, whether it shows,
 * its properties, skills and name colour, and its end. Each handler first checks that the thing is
 * of the right type and the data decodes, and otherwise leaves the world untouched. Lords that
 * appear or disappear also take or free a slot in g_ControlAppearMgr, which decides whether a new
 * one is shown.
 */
#include "world/actions/CreatureActions.h"

#include "protocol/ActionData.h"
#include "protocol/Actions.h"
#include "world/actions/ControlAppearMgr.h"
#include "world/city/CreatureViewHelper.h"
#include "world/parts/Part.h"

void CCreatureMoveAction_CSC::Apply(IThing& thing, Bytes data) const
{
    auto* creature = dynamic_cast<ICreature*>(&thing);
    const auto move = Decode<SActorMoveContext_CS>(data);
    if (!creature || !move)
        return;
    CCreatureViewHelper(creature->GetMapItem()).Move(move->target);
    // The location takes the target at once and does not wait for the figure to get there.
    creature->SetLoc(move->target);
}

void CCreatureChangeLocAction_CSC::Apply(IThing& thing, Bytes data) const
{
    auto* creature = dynamic_cast<ICreature*>(&thing);
    const auto tile = Decode<tagPOINTS>(data);
    if (!creature || !tile)
        return;
    CCreatureViewHelper(creature->GetMapItem()).SetPosition(*tile);
    creature->SetLoc(*tile);
}

void CCreatureApear_CSC::Apply(IThing& thing, Bytes data) const
{
    auto* creature = dynamic_cast<ICreature*>(&thing);
    const auto tile = Decode<tagPOINTS>(data);
    if (!creature || !tile)
        return;
    // Stored before the list is asked, so a lord that finds no room still has its current tile.
    creature->SetLoc(*tile);
    if (IsLord(creature)) {
        const int actorId = creature->GetPropNum(en_Creature_PropID_ActorID);
        // AddAppearList also answers false for a listed id, so that case is tested first. With 100
        // ids listed, a lord among them is still roused, while a new one stops here.
        if (!g_ControlAppearMgr.IsInAppearList(actorId) && !g_ControlAppearMgr.AddAppearList(actorId))
            return;
    }
    creature->Roust();
}

void CCreatureDisAppear_CSC::Apply(IThing& thing, Bytes data) const
{
    auto* creature = dynamic_cast<ICreature*>(&thing);
    // This message carries no data; one that does is ignored.
    if (!creature || !data.empty())
        return;
    // Frees the slot, so that another lord can appear in its place.
    if (IsLord(creature))
        g_ControlAppearMgr.RemoveAppearList(creature->GetPropNum(en_Creature_PropID_ActorID));
    creature->UnRoust();
}

void CActorDestroyAction_CSC::Apply(IThing&, Bytes) const {}

void CThingDestroyAction_CSC::Apply(IThing& thing, Bytes) const
{
    thing.Release();
}

void CThingBrushPropDataAction_CSC::Apply(IThing& thing, Bytes data) const
{
    const auto change = DecodeHead<SBrushProp>(data);
    // Only changes of the number kind are applied here; a change of another kind is passed over.
    if (change && change->kind == SBrushProp::kNumber)
        thing.SetPropNum(change->propId, change->value, kAnnounceChange);
}

void CCreatureSkillInfo_CSC::ApplyTo(IThing& hero, ISkillPart& skills, Bytes data) const
{
    // Listeners hear of the skills only when the part has accepted the data.
    if (skills.SetContext(data))
        hero.OnResponse(Response::SkillInfo);
}

void CCreatureTuFei_CSC::Apply(IThing& thing, Bytes data) const
{
    if (data.empty())
        thing.OnMessage(ClientAction::TrainingTuFei);
}

void CBuildingUpgrade_CSC::Apply(IThing& building, Bytes data) const
{
    if (data.empty())
        building.OnResponse(Response::Upgrade);
}

void CActorChangeNameColor_CSC::Apply(IThing& thing, Bytes data) const
{
    auto* lord = dynamic_cast<IActor*>(&thing);
    const auto color = Decode<SNameColor>(data);
    if (lord && color)
        lord->SetNameColor(static_cast<uint8_t>(color->red), static_cast<uint8_t>(color->green),
                           static_cast<uint8_t>(color->blue));
}
