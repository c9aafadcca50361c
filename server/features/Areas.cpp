// The map of an area: the practice server opens it, then sends the page that the lord asked for, the pages
// around it, and the details of a city site or an ore.

#include "server/lord/Areas.h"
#include "core/text/Gbk.h"
#include "protocol/Actions.h"
#include "protocol/Area.h"
#include "protocol/Messages.h"
#include "server/Registry.h"

namespace server {
namespace {

/// The map of an area; nothing in the client opens it but the server.
constexpr uint32_t kAreaMapWindow = 105;

/// Sends the area with the page shown first, into the map that it opens first.
void SendArea(Session& session, AreaMsg::Id reply, int32_t area, int32_t page)
{
    const auto locs = areas::Page(session.GetLord(), area, page);
    if (!locs)
        return session.Refuse("没有这个地区"_gbk);
    session.GetLord().Act(Action::OpenWnd, kAreaMapWindow);
    session.Send(MainId::Area, reply, SAreaHead{area, areas::kPages, page}, *locs);
}

void EnterArea(Session& session, uint32_t area)
{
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

} // namespace

void RegisterAreas(Registry& on)
{
    on.Message(MainId::Area, AreaMsg::Enter, EnterArea);
    on.Message(MainId::Area, AreaMsg::Restore, RestoreArea);
    on.Message(MainId::Area, AreaMsg::AskPage, SendPage);
    on.Message(MainId::Area, AreaMsg::AskLocation, SendLocation);
}

} // namespace server
