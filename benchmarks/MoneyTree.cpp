#include "protocol/MoneyTree.h"
#include "benchmarks/Frames.h"
#include "core/GlobalClient.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "windows/city/MoneyTreeWnd.h"
#include "wndevents/City.h"

namespace {

constexpr int kBatchFrames = 180; ///< four seconds: the wobble and the ten flights out and home
constexpr int kWnd = WndId::MoneyTree;

/// A veteran in its city, who opens the money tree as the main city does and shakes it ten times at once.
class MoneyTreeBench : public CityJourney {
public:
    using Journey::EnterCity;

    static CMoneyTreeWnd* Window() { return FindWnd<CMoneyTreeWnd>(kWnd); }

    /// Builds the window, hands it the costs and runs a frame; the wall-clock time, or -1 when it failed.
    double Open()
    {
        const Buffer costs = Pack(SShakeMoneyTreeCosts{10, 100});
        bool opened = false;
        const double ms = bench::MeasureDrawnWork([&] {
            XWindow* window = OpenWnd(kWnd);
            g_GlobalClient.ReorderWnd(WndId::ActorAttr);
            opened = window && window->OnEvent(MoneyTreeEvent::ShakeCosts, WndArg(costs));
            GetPlayer().Step();
        });
        return opened ? ms : -1;
    }

    void Close()
    {
        CloseWnd(kWnd);
        Settle();
    }

    /// Shakes the tree in a batch; true once the ten flights are under way.
    bool ShakeInBatch()
    {
        Tap({kWnd, CMoneyTreeWnd::kTreePanel, CMoneyTreeWnd::kGroups, CMoneyTreeWnd::kBatchShake,
             CMoneyTreeWnd::kShakeButton});
        return static_cast<bool>(WaitUntil([] { return Window()->BatchCountdown() == 10; }));
    }

    bool WaitForCalm()
    {
        return static_cast<bool>(WaitUntil([] { return !Window()->IsPlaying() && Window()->IsEnabled(); }));
    }

private:
    void TestBody() override {}
};

void OpenAndShake(bench::Report& report)
{
    MoneyTreeBench city;
    if (!city.EnterCity())
        return report.Fail("the lord did not reach its city");
    bench::MeasureDrawnWork([] {});
    const double first = city.Open();
    if (first < 0)
        return report.Fail("window 130 did not open");
    city.Close();
    bench::Samples again;
    for (int i = 0; i < 10; ++i) {
        again.Add(city.Open());
        city.Close();
    }
    // The first opening reads the pictures of every animation, the eight full-screen frames of a new level among them.
    report.Note("130 money tree: first opening and its frame", first, "ms");
    report.AtMost("130 money tree: later opening and its frame, slowest", again.Max(), bench::kFrameMilliseconds, "ms");

    // The first batch brings the pictures into the caches; the second is measured.
    if (city.Open() < 0 || !city.ShakeInBatch() || !city.WaitForCalm() || !city.ShakeInBatch())
        return report.Fail("the batch shake did not start");
    const bench::FrameTimes times = bench::MeasureFrames(kBatchFrames);
    report.AtMost("130 batch shake, ten of the eleven emitters: drawn frame, 99th percentile", times.frame.P99(),
                  bench::kFrameMilliseconds, "ms");
    report.Note("130 batch shake, ten of the eleven emitters: drawn frame, median", times.frame.Median(), "ms");
    report.Note("130 batch shake, ten of the eleven emitters: work without drawing, median", times.logic.Median(),
                "ms");
}

const bench::Benchmark kMoneyTree("city windows: 130 money tree and its batch shake", OpenAndShake);

} // namespace
