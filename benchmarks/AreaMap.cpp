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

    /// Runs a frame, and starts the next page turn whenever the last has ended: forward, then back at the end.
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
        GetPlayer().Step();
    }

    /// Builds the window and gives it its first answer, then runs a frame; the wall-clock time, or -1 when it failed.
    double Open(unsigned id, unsigned event, const Buffer& answer)
    {
        return OpenAndDraw(id, [&](XWindow& window) { return window.OnEvent(event, WndArg(answer)) != 0; });
    }

    PageTurn m_turn = PageTurn::Next;
};

void Paging(bench::Report& report)
{
    AreaCity city;
    if (!city.EnterCity() || !city.EnterArea())
        return report.Fail("the lord did not reach the map of its area");
    const bench::FrameTimes times = bench::MeasureFrames(200, [&] { city.PageStep(); });
    report.AtMost("paging an area: drawn frame, 99th percentile", times.frame.P99(), bench::kFrameMilliseconds, "ms");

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
