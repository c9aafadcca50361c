// The way into the game: the map, the lord, and then one category of its data after another as the client asks.

#include "server/features/Entry.h"

#include "server/Registry.h"
#include "server/lord/Buildings.h"
#include "server/lord/Formations.h"
#include "server/lord/Friends.h"
#include "server/lord/Gates.h"
#include "server/lord/Heroes.h"
#include "server/lord/Mail.h"
#include "server/lord/MoneyTree.h"
#include "server/lord/Profile.h"
#include "server/lord/Sciences.h"
#include "server/lord/Statuses.h"
#include "server/lord/Tasks.h"
#include "server/lord/WorldMap.h"

namespace server {
namespace {

// Sends a lord's data in pieces and ends the login load when the last has gone out. LoadIntoMap
// clears the record of what was sent, changes the map and starts the load. Each category that the
// client then asks for goes through SendCategory, which sends the data, adds its bit to
// Loading::sent and reports the sum. Enter ties the session to the lord before this begins, and
// Leave unties it.
struct Loading {
    uint32_t sent = 0;
};

struct Category {
    uint16_t command;
    uint32_t trait;
    void (*send)(Lord&);
};

// The traits listed here must together make up LoadTrait::All, or the login load would never
// finish.
constexpr Category kCategories[] = {
    {Command::Hero, LoadTrait::Heroes, SendHeroes},
    {Command::NineGird, LoadTrait::Formations, SendFormations},
    {Command::Building, LoadTrait::Buildings, SendBuildings},
    {Command::ScienceInfo, LoadTrait::Sciences, SendSciences},
    {Command::TaskInfo, LoadTrait::Tasks, SendTasks},
    {Command::MailList, LoadTrait::Mail, SendMails},
    {Command::FriendList, LoadTrait::Friends, SendFriends},
    {Command::MoneyTree, LoadTrait::MoneyTrees, SendMoneyTree},
    {Command::WorldMapInfo, LoadTrait::WorldMap, SendWorldMap},
    {Command::CityTollGateWithDetail, LoadTrait::TollGates, SendGates},
    {Command::StatusList, LoadTrait::Statuses, SendStatuses},
};

void Enter(Session& session)
{
    // Set before loading, since LoadIntoMap sends partly through the lord and not through the
    // session.
    session.GetLord().SetSession(&session);
    LoadIntoMap(session);
}

void Leave(Session& session)
{
    // A newer session may have taken over the lord by now, and clearing it would cut that one off.
    if (session.GetLord().GetSession() == &session)
        session.GetLord().SetSession(nullptr);
}

/// Windows ask for some categories again later; only the first time is a step of the loading.
void SendCategory(Session& session, const Category& category)
{
    Lord& lord = session.GetLord();
    // The data goes out before its bit is reported, so the client is not told of a category that
    // it has yet to receive.
    category.send(lord);

    uint32_t& sent = lord.State<Loading>().sent;
    if (sent & category.trait)
        return;
    sent |= category.trait;
    lord.Act(Action::LoadTraits, sent);
    // Reached only by the request that adds a new bit, so the load is finished once, whatever the
    // order of the categories.
    if (sent == LoadTrait::All)
        session.FinishLoad(LoadKind::LoginGame);
}

} // namespace

void LoadIntoMap(Session& session)
{
    Lord& lord = session.GetLord();
    // Without this reset a second load would find all bits set, return early in SendCategory and
    // never finish.
    lord.State<Loading>() = {};

    session.Send(MainId::Thing, ThingMsg::ChangeMap, kCityMapId, uint32_t{0}, lord.context.shown.location);
    session.StartLoad(LoadKind::LoginGame);
    lord.SendContext();
    lord.SetVipTraits(lord.vipTraits);
    lord.SetLivenessTaken(lord.livenessTaken);
    lord.SendColdTimes();
    lord.Act(Action::LoadTraits, uint32_t{0});
}

void RegisterEntry(Registry& on)
{
    on.LordEntered(Enter);
    on.LordLeft(Leave);
    // The captured reference points into the static table and not at a loop copy, so it stays
    // valid after this function returns.
    for (const Category& category : kCategories)
        on.Command(category.command, [&category](Session& session) { SendCategory(session, category); });
}

} // namespace server
