#include "benchmarks/WindowCity.h"
#include "windows/city/VipWnd.h"

#include <algorithm>

namespace {

constexpr int kWnd = WndId::Vip;
constexpr int kTabTurns = 30;

class VipCity : public bench::WindowCity {
public:
    /// Touches a level tab; the touch's end runs a frame.
    bool TurnTo(int tab) { return GetPlayer().Tap(Find({kWnd, CVipWnd::kAwardPanel, CVipWnd::kLevelTabs, tab})); }
};

/// A veteran opens the VIP window, which writes the privileges and gifts of all six levels as it is made, and then
/// goes through the level tabs.
void OpenAndTurnTabs(bench::Report& report)
{
    VipCity city;
    if (!city.EnterCity())
        return report.Fail("the lord did not reach its city");
    bench::MeasureDrawnWork([] {});
    if (!bench::ReportOpenings(
            report, "121 VIP", [&] { return city.OpenAndDraw(kWnd); }, [&] { city.Close(kWnd); }))
        return;

    if (city.OpenAndDraw(kWnd) < 0)
        return report.Fail("the VIP window did not open");
    double slowest = 0;
    for (int turn = 0; turn < kTabTurns; ++turn) {
        const int tab = turn % CVipWnd::kLevels + 1;
        bool turned = false;
        slowest = std::max(slowest, bench::MeasureDrawnWork([&] { turned = city.TurnTo(tab); }));
        if (!turned)
            return report.Fail("a level tab could not be touched");
    }
    report.AtMost("121 VIP: a level tab, slowest drawn frame", slowest, bench::kFrameMilliseconds, "ms");
}

const bench::Benchmark kVip("city windows: 121 VIP and its level tabs", OpenAndTurnTabs);

} // namespace
