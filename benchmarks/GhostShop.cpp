#include "benchmarks/Frames.h"
#include "core/net/Send.h"
#include "protocol/GhostDraw.h"
#include "protocol/Request.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "windows/hero/GhostShopWnd.h"
#include "wndevents/Tavern.h"

namespace {

constexpr int kAnimationFrames = 225; ///< five seconds: the hammer's ripple, the lightning and the batch of souls
constexpr int kWnd = WndId::GhostShop;

/// A veteran in its city, who opens the ghost draw as the tavern does and breaks the big jar with the hammer.
class GhostDraw : public CityJourney {
public:
    using Journey::EnterCity;

    static CGhostShopWnd* Window() { return FindWnd<CGhostShopWnd>(kWnd); }

    /// Builds the window, hands it the prices and runs a frame; the wall-clock time, or -1 when it failed.
    double Open()
    {
        const Buffer costs = Pack(SGhostTreasuryInit{100, 150, 20, 30, 10});
        bool opened = false;
        const double ms = bench::MeasureDrawnWork([&] {
            XWindow* window = OpenWnd(kWnd);
            opened = window && window->OnEvent(GhostShopEvent::Costs, WndArg(costs));
            GetPlayer().Step();
        });
        return opened ? ms : -1;
    }

    void Close()
    {
        CloseWnd(kWnd);
        Settle();
    }

    /// Chooses blue souls and the big jar, and does not ask before the hammer.
    bool ChooseBigJar()
    {
        if (Open() < 0)
            return false;
        Tap({kWnd, CGhostShopWnd::kBluePanel, CGhostShopWnd::kKindButton});
        Tap({kWnd, CGhostShopWnd::kSwitch});
        Window()->OnEvent(GhostShopEvent::AskAgain, WndArg::Numbers(0, 2));
        return static_cast<bool>(WaitUntil([] { return !Window()->IsBusy(); }));
    }

    /// Strikes the big jar with the hammer; true once the result is playing.
    bool StrikeBigJar()
    {
        Tap({kWnd, CGhostShopWnd::kLuckHammer});
        return static_cast<bool>(WaitUntil([] { return Window()->HammerSpeed() > 1; }));
    }

    /// Lets a draw play to its end, and the hammer calm down.
    bool WaitForCalm()
    {
        return static_cast<bool>(WaitUntil([] { return !Window()->IsBusy() && Window()->HammerSpeed() == 1; }));
    }

private:
    void TestBody() override {}
};

void OpenAndPlay(bench::Report& report)
{
    GhostDraw city;
    if (!city.EnterCity())
        return report.Fail("the lord did not reach its city");
    bench::MeasureDrawnWork([] {});
    if (!bench::ReportOpenings(
            report, "228 ghost draw", [&city] { return city.Open(); }, [&city] { city.Close(); }))
        return;

    // The first draw brings its pictures into the caches; the second is measured.
    if (!city.ChooseBigJar() || !city.StrikeBigJar() || !city.WaitForCalm() || !city.StrikeBigJar())
        return report.Fail("the big jar's draw did not start");
    const bench::FrameTimes times = bench::MeasureFrames(kAnimationFrames);
    bench::ReportFrames(report, "228 the hammer on the big jar", times);
}

const bench::Benchmark kGhostDraw("hero windows: 228 ghost draw and its big jar", OpenAndPlay);

} // namespace
