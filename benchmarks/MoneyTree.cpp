#include "protocol/MoneyTree.h"
#include "benchmarks/Frames.h"
#include "core/GlobalClient.h"
#include "engine/Actions.h"
#include "engine/ParticleEmitter.h"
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

    /// Starts the single shake's emitter on its way out, as a single shake does, while the batch flies.
    static void FlyTheSingleEmitter()
    {
        engine::ParticleEmitter* emitter = Window()->Emitter(0);
        emitter->settings() = CMoneyTreeWnd::OutboundSettings();
        emitter->setPosition(CMoneyTreeWnd::kSinglePath[0]);
        emitter->setVisible(true);
        emitter->restart();
        const auto& path = CMoneyTreeWnd::kSinglePath;
        emitter->runAction(
            engine::splineTo(kBatchFrames / bench::kFramesPerSecond, {std::begin(path), std::end(path)}, 0));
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
    // The window reads the pictures of all its animations when it is made, the eight full-screen frames of a new level
    // among them, so its first opening is only noted; once they are cached it opens within a frame.
    if (!bench::ReportOpenings(
            report, "130 money tree", [&city] { return city.Open(); }, [&city] { city.Close(); }, std::nullopt))
        return;

    // The first batch brings the pictures into the caches; the second is measured, with the single shake's emitter
    // flying beside the ten of the batch, so that all eleven emit at once.
    if (city.Open() < 0 || !city.ShakeInBatch() || !city.WaitForCalm() || !city.ShakeInBatch())
        return report.Fail("the batch shake did not start");
    city.FlyTheSingleEmitter();
    const bench::FrameTimes times = bench::MeasureFrames(kBatchFrames);
    bench::ReportFrames(report, "130 batch shake, all eleven emitters", times);
}

const bench::Benchmark kMoneyTree("city windows: 130 money tree and its batch shake", OpenAndShake);

} // namespace
