/*
 * Brings what a lord holds in line with the server's messages and raises a response once a change
 * is made. Heroes, buildings and trees come as lists of uids to add or remove, which
 * ChangeThingList works through. Formations, sciences and cool-downs come as records that update
 * the held entry with that id or make a new one. Responses about formations and sciences are fired
 * with the changed object as their source, the others come from the lord.
 */
#include "world/actions/HoldingActions.h"

#include "protocol/ActionData.h"
#include "protocol/Actions.h"

namespace {

/// Adds and removes the listed things, and calls `announce(uid, added)` for each change that took effect.
template <class Part, class Announce>
void ChangeThingList(Part& part, bool (Part::*add)(const IThing*), bool (Part::*remove)(const IThing*), Bytes data,
                     Announce announce)
{
    for (const SThingListChange& change : RecordsOf<SThingListChange>(data)) {
        // A change names only a uid, so the thing must be in the world already. An unknown uid is
        // skipped and the rest of the list still runs.
        const IThing* thing = FindThing(change.uid);
        const bool adding = change.operation == SThingListChange::kAdd;
        // Skips changes that are already in force. Adding a held thing compares true with true,
        // and removing one that is not held compares false with false, so neither calls the part.
        // The announcement also needs the add or remove itself to succeed.
        if (thing && part.IsExist(thing) != adding && (part.*(adding ? add : remove))(thing))
            announce(thing->GetUID(), adding);
    }
}

} // namespace

void CActorHeroPartAction_CSC::ApplyTo(IThing& lord, IHeroPart& heroes, Bytes data) const
{
    ChangeThingList(heroes, &IHeroPart::AddHero, &IHeroPart::RemoveHero, data, [&](Uid uid, bool added) {
        // Hero listeners learn which hero it was and whether it came or went.
        const SHeroChanged changed{uid, added ? SHeroChanged::kAdded : SHeroChanged::kRemoved, 0};
        lord.OnResponse(Response::Hero, AsBytes(changed));
    });
}

void CActorBuldingPartAction_CSC::ApplyTo(IThing& lord, IBuildingPart& buildings, Bytes data) const
{
    // Raised once for each building that changed, not once for the message, and without saying
    // which.
    ChangeThingList(buildings, &IBuildingPart::AddBuilding, &IBuildingPart::RemoveBuilding, data,
                    [&](Uid, bool) { lord.OnResponse(Response::Building); });
}

void CActorMoneyTreePartAction_CSC::ApplyTo(IThing& lord, IMoneyTreePart& trees, Bytes data) const
{
    ChangeThingList(trees, &IMoneyTreePart::AddMoneyTree, &IMoneyTreePart::RemoveMoneyTree, data,
                    [&](Uid, bool) { lord.OnResponse(Response::MoneyTree); });
}

void CActorNineGirdInfoAction_CSC::ApplyTo(IThing&, INineGirdPart& formations, Bytes data) const
{
    for (const SNineGirdRecord& record : RecordsOf<SNineGirdRecord>(data)) {
        // A held formation is updated in place, so it remains the same object for whoever refers
        // to it.
        if (INineGird* held = formations.GetNineGird(record.id)) {
            held->OnSetPrivateContext(AsBytes(record));
            FireResponse(Response::NineGird, en_Src_Type_ID_Formation, held);
        } else if (auto made = formations.CreateNineGrid(); made && made->OnSetPrivateContext(AsBytes(record))) {
            // Reached only when the new formation has accepted its record; the part then takes
            // ownership.
            formations.AddNineGird(std::move(made));
        }
    }
}

void CActorSetBattleNineGird_CSC::ApplyTo(IThing&, INineGirdPart& formations, Bytes data) const
{
    const auto id = Decode<int32_t>(data);
    const INineGird* current = formations.GetBattleNineGird();
    INineGird* chosen = id ? formations.GetNineGird(*id) : nullptr;
    // Nothing happens while no battle formation is set, for an id that the lord does not hold, or
    // for the formation already chosen. The response therefore means a real change.
    if (!current || !chosen || chosen == current)
        return;
    formations.SetBattleNineGird(*id);
    FireResponse(Response::SetBattleFormation, en_Src_Type_ID_Formation, chosen);
}

void CActorScienceInfoAction_CSC::ApplyTo(IThing&, ISciencePart& sciences, Bytes data) const
{
    for (const SScienceRecord& record : RecordsOf<SScienceRecord>(data)) {
        // Works as for formations: update in place, or fill a new science first and then hand it
        // over.
        if (IScience* held = sciences.GetScience(record.id)) {
            held->OnSetPrivateContext(AsBytes(record));
            FireResponse(Response::ScienceInfo, en_Src_Type_ID_Science, held);
        } else if (auto made = sciences.CreateScience(); made && made->OnSetPrivateContext(AsBytes(record))) {
            sciences.AddScience(std::move(made));
        }
    }
}

void CActorScienceUpgradeAction_CSC::ApplyTo(IThing&, ISciencePart& sciences, Bytes data) const
{
    const auto upgrade = Decode<SScienceUpgraded>(data);
    IScience* science = upgrade ? sciences.GetScience(upgrade->id) : nullptr;
    if (!science)
        return;
    // The message holds the level reached, not a step: 4 sets level 4, whatever it was before.
    science->SetPropNum(ScienceProp::Level, upgrade->level);
    FireResponse(Response::UpgradeScience, en_Src_Type_ID_Science, science);
}

void CActorColdTimeInfoAction_CSC::ApplyTo(IThing& lord, IColdTimePart& coldTimes, Bytes data) const
{
    for (const SColdTimeClientContext& record : RecordsOf<SColdTimeClientContext>(data)) {
        // An update that answers false is taken to mean that there is no entry yet, so one is
        // added.
        if (!coldTimes.SetColdTime(record.id, record.timeLeft, record.state))
            coldTimes.AddColdTime(record.id, record.timeLeft, record.state);
        lord.OnResponse(Response::ColdTime, AsBytes(int32_t{record.id}));
    }
}

void CActorStatusListAction_CSC::ApplyTo(IThing& lord, IStatusPart& statuses, Bytes data) const
{
    const auto records = DecodeArray<SStatusContext>(data);
    if (!records)
        return;
    for (const SStatusContext& record : *records)
        statuses.AddStatus(statuses.CreateStatus(AsBytes(record)));
    // One response covers the whole list.
    lord.OnResponse(Response::StatusList);
}

void CActorAddStatusAction_CSC::ApplyTo(IThing& lord, IStatusPart& statuses, Bytes data) const
{
    const auto record = Decode<SStatusContext>(data);
    // The decoded record serves as a check and gives the type for the response; the status itself
    // is built from the raw data.
    if (record && statuses.AddStatus(statuses.CreateStatus(data)))
        lord.OnResponse(Response::AddStatus, AsBytes(int32_t{record->type}));
}

void CActorRemoveStatusAction_CSC::ApplyTo(IThing& lord, IStatusPart& statuses, Bytes data) const
{
    const auto type = Decode<int32_t>(data);
    if (!type)
        return;
    statuses.RemoveStatus(*type);
    // The data is the type itself, so it is passed on as it came, whether or not such a status was
    // held.
    lord.OnResponse(Response::RemoveStatus, data);
}
