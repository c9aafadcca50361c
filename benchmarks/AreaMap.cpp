#include "SceneTag.h"
#include "benchmarks/Frames.h"
#include "benchmarks/WindowCity.h"
#include "protocol/Area.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "server/lord/Areas.h"
#include "ui/Windows.h"
#include "wndevents/Area.h"
#include "world/maps/AreaMapWnd.h"
#include "world/maps/AreaPageMgr.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kArea = 3;

/// A veteran on the map of its own area, whose pages the practice server has sent.
class AreaCity : public bench::WindowCity {
public:
    using Journey::GetLord;

    static CAreaMapWnd* Map() { return FindWnd<CAreaMapWnd>(WndId::AreaMap); }

    bool EnterArea()
    {
        GetLord().SetProp(en_Creature_PropID_AreaID, kArea);
        GetSession().StartLoad(LoadKind::EntryArea);
        GetSession().FinishLoad(LoadKind::EntryArea);
        return WaitForScene(en_NodeIdentify_AreaScene)
               && WaitUntil([] { return Map() && Map()->GetAreaId() == kArea; });
    }

    /// Runs a frame, and starts the next page turn whenever the last has ended: forward, then back at the end. Counts
    /// the pages that the cache drops on the way.
    void PageStep()
    {
        CAreaMapWnd* map = Map();
        if (map && !map->IsMoving()) {
            if (map->GetCurPage() == map->GetPageCount() - 1)
                m_turn = PageTurn::Previous;
            else if (map->GetCurPage() == 0)
                m_turn = PageTurn::Next;
            map->TurnPage(m_turn);
        }
        // The server's pages come in as the player turns.
        Step();
        for (int page = 0; page < server::areas::kPages; ++page) {
            const bool cached = g_AreaPageMgr.GetPage(page) != nullptr;
            m_dropped += m_cached[page] && !cached;
            m_cached[page] = cached;
        }
        m_mostCached = std::max(m_mostCached, g_AreaPageMgr.GetPageNum());
    }

    /// Builds the window and gives it its first answer, then runs a frame; the wall-clock time, or -1 when it failed.
    double Open(unsigned id, unsigned event, const Buffer& answer)
    {
        return OpenAndDraw(id, [&](XWindow& window) { return window.OnEvent(event, WndArg(answer)) != 0; });
    }

    PageTurn m_turn = PageTurn::Next;
    std::array<bool, server::areas::kPages> m_cached{};
    int m_dropped = 0;
    int m_mostCached = 0;
};

/// Frames enough to page from the first page to the last and back, half a second a page.
constexpr int kPagingFrames = 2 * server::areas::kPages * 23;

void Paging(bench::Report& report)
{
    AreaCity city;
    if (!city.EnterCity() || !city.EnterArea())
        return report.Fail("the lord did not reach the map of its area");
    const bench::FrameTimes times = bench::MeasureFrames(kPagingFrames, [&] { city.PageStep(); });
    bench::ReportFrames(report, "paging an area", times);
    // The area has more pages than the cache keeps, so the paging goes past what it holds.
    report.Note("paging an area: pages dropped from the cache", city.m_dropped, "pages");
    if (city.m_dropped == 0 || city.m_mostCached >= CAreaPageMgr::kMostPages)
        return report.Fail("the page cache was not trimmed while paging");

    const auto site = server::areas::Site(city.GetLord(), kArea, 2);
    const auto page = server::areas::Page(city.GetLord(), kArea, 0);
    if (!site || !page)
        return report.Fail("the practice server has no city on the site");
    city.Close(WndId::AreaMap);
    struct Row {
        unsigned id;
        unsigned event;
        Buffer answer;
        const char* name;
    };
    const Row rows[] = {
        {WndId::AreaMap, AreaMapEvent::Entered, Pack(SAreaHead{kArea, 1, 0}, *page), "105 area map with nine sites"},
        {WndId::AreaLoc, AreaLocationEvent::Details, Pack(*site), "106 city site"},
    };
    for (const Row& row : rows) {
        if (!bench::ReportOpenings(
                report, row.name, [&] { return city.Open(row.id, row.event, row.answer); },
                [&] { city.Close(row.id); }))
            return;
    }
}

const bench::Benchmark kAreaMap("area map: paging, 105 area map and 106 city site", Paging);

} // namespace
