#include "SceneTag.h"
#include "benchmarks/Frames.h"
#include "tests/support/CampaignJourney.h"
#include "windows/hero/CustomsWnd.h"

namespace {

constexpr int kFrames = 300;

/// The whole client on its way from the gate map into a battle and on to the battle's result.
class Campaign : public CampaignJourney {
public:
    /// Attacks the frontier city's strongest gate in the first mode and waits for the battle window.
    bool Attack()
    {
        if (!EnterExpedition() || !OpenCity(kFrontierCity))
            return false;
        Wait(1);
        Tap({WndId::Customs, CCustomsWnd::kSecondPage, 5, CCustomsWnd::kAttack});
        return WaitForScene(en_NodeIdentify_ExpedtionFightScene) && WaitUntil([this] { return IsOpen(WndId::Ring); });
    }

    bool WaitForVictory()
    {
        return WaitUntil([this] { return IsOpen(WndId::FightResult); }, 300);
    }

private:
    void TestBody() override {}
};

void Report(bench::Report& report, const bench::FrameTimes& times, std::string_view what)
{
    report.AtMost(std::string(what) + ": drawn frame, 99th percentile", times.frame.P99(), bench::kFrameMilliseconds,
                  "ms");
    report.Note(std::string(what) + ": drawn frame, median", times.frame.Median(), "ms");
    report.Note(std::string(what) + ": work without drawing, median", times.logic.Median(), "ms");
}

void BattleAndFireworks(bench::Report& report)
{
    Campaign campaign;
    if (!campaign.Attack())
        return report.Fail("the battle window did not open from the gate map");
    Report(report, bench::MeasureFrames(kFrames), "the battle window");
    if (!campaign.WaitForVictory())
        return report.Fail("the battle did not end in a victory");
    Report(report, bench::MeasureFrames(kFrames), "the victory with its fireworks");
}

const bench::Benchmark kBattleAndFireworks("battle: a gate's battle and its victory", BattleAndFireworks);

} // namespace
