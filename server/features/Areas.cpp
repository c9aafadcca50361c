// The map of an area: the practice server opens it, then sends the page that the lord asked for, the pages
// around it, and the details of a city site or an ore. A pillage is fought as a battle, after which the player
// is taken back to the area's scene.

#include "server/features/Areas.h"
#include "core/text/Gbk.h"
#include "protocol/Actions.h"
#include "protocol/Area.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "protocol/WndId.h"
#include "server/Registry.h"
#include "server/lord/Areas.h"
#include "server/lord/Fight.h"
#include "server/lord/Gates.h"

namespace server {
namespace {

/// Sends the area with the page shown first, into the map that it opens first.
void SendArea(Session& session, AreaMsg::Id reply, int32_t area, int32_t page)
{
    const auto locs = areas::Page(session.GetLord(), area, page);
    if (!locs)
        return session.Refuse("没有这个地区"_gbk);
    session.GetLord().Act(Action::OpenWnd, uint32_t{WndId::AreaMap});
    session.Send(MainId::Area, reply, SAreaHead{area, areas::kPages, page}, *locs);
}

bool InAreaScene(const Session& session)
{
    const LoadKind::Id scene = session.GetSceneLoad();
    return scene == LoadKind::EntryArea || scene == LoadKind::BackArea;
}

void EnterArea(Session& session, uint32_t area)
{
    // An area is looked at from the areas' scene, which the client asks again for the area once it stands.
    if (!InAreaScene(session)) {
        if (!areas::IsArea(static_cast<int>(area)))
            return session.Refuse("没有这个地区"_gbk);
        session.StartLoad(LoadKind::EntryArea);
        session.FinishLoad(LoadKind::EntryArea);
        return;
    }
    SendArea(session, AreaMsg::Entered, static_cast<int32_t>(area), 0);
}

void RestoreArea(Session& session, int32_t area, int32_t page)
{
    SendArea(session, AreaMsg::Restored, area, page);
}

void SendPage(Session& session, int32_t area, int32_t page)
{
    const auto locs = areas::Page(session.GetLord(), area, page);
    if (!locs)
        return session.Refuse("没有这一页"_gbk);
    session.Send(MainId::Area, AreaMsg::Page, SAreaPageHead{0, page}, *locs);
}

/// An ore location: a free one answers with its yield, a held one with its holder; the length tells them apart.
void SendOre(Session& session, int32_t area, int32_t locId)
{
    if (const auto held = areas::HeldOre(session.GetLord(), area, locId))
        return session.Send(MainId::Area, AreaMsg::Location, *held);
    if (const auto free = areas::FreeOre(session.GetLord(), area, locId))
        session.Send(MainId::Area, AreaMsg::Location, *free);
}

void SendLocation(Session& session, int32_t area, int32_t locId)
{
    const auto loc = areas::Location(session.GetLord(), area, locId);
    if (!loc)
        return session.Refuse("没有这个地点"_gbk);
    if (loc->kind != AreaLocKind::CitySite)
        return SendOre(session, area, locId);
    const auto site = areas::Site(session.GetLord(), area, locId);
    if (!site)
        return session.Refuse("这里还是一片空地"_gbk);
    session.Send(MainId::Area, AreaMsg::Location, *site);
}

/// Counts a lord's raids, so that each battle is fought anew.
struct Raids {
    uint32_t count = 0;
};

/// The seeds of different locations' battles lie apart.
constexpr uint32_t kAreaSeedStep = 7919;

void Pillage(Session& session, const Query& query)
{
    const int area = query.Get<int>(1);
    const int locId = query.Get<int>(2);
    Lord& lord = session.GetLord();
    const auto raid = areas::RaidOn(lord, area, locId);
    if (!raid)
        return session.Refuse("这里没有可掠夺的对象"_gbk);
    const FightSide ours = LordSide(lord);
    if (ours.fighters.empty())
        return session.Refuse("阵上没有武将"_gbk);
    const FightPrize prize{.silver = raid->silver};
    FightOutcome outcome;
    const uint32_t seed =
        static_cast<uint32_t>(area) * kAreaSeedStep + static_cast<uint32_t>(locId) * 31 + ++lord.State<Raids>().count;
    const Buffer record = ComposeFight(ours, raid->defenders, seed, prize, outcome);
    session.StartLoad(LoadKind::EntryAreaFight);
    session.Send(MainId::Battle, BattleMsg::Record, record);
    if (outcome.IsWon()) {
        lord.AddProp(en_Creature_PropID_HoldSilver, prize.silver);
        if (raid->killValue != 0)
            lord.AddProp(en_Creature_PropID_KillValue, raid->killValue);
    }
    session.FinishLoad(LoadKind::EntryAreaFight);
}

} // namespace

void ReturnToArea(Session& session)
{
    session.StartLoad(LoadKind::BackArea);
    session.FinishLoad(LoadKind::BackArea);
}

void RegisterAreas(Registry& on)
{
    on.Message(MainId::Area, AreaMsg::Enter, EnterArea);
    on.Message(MainId::Area, AreaMsg::Restore, RestoreArea);
    on.Message(MainId::Area, AreaMsg::AskPage, SendPage);
    on.Message(MainId::Area, AreaMsg::AskLocation, SendLocation);
    on.Request(Request::Pillage, Pillage);
}

} // namespace server
