#include "SceneTag.h"
#include "benchmarks/Frames.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "protocol/Messages.h"
#include "server/Lord.h"
#include "server/lord/Fight.h"
#include "server/lord/Gates.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "ui/scene/TransitionLayer.h"
#include "windows/hero/FightResultWnd.h"
#include "world/battle/FightPlayMgr.h"
#include "world/battle/RingWnd.h"

#include <algorithm>

#include <malloc.h>

namespace {

/// What the allocator has handed out and not had back, in MiB; what it holds beyond that is resident too.
double HeapInUseMegabytes()
{
    return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024);
}

constexpr int kRounds = 200;
/// The round after which the growth is counted: by then every picture, sound and table of the way has been read.
constexpr int kSettledRound = 20;
/// Resident memory above an empty window's.
constexpr double kMostAboveEmptyMegabytes = 150;
constexpr double kMostGrowthPercent = 2;

/// The lord in its city, who fights a battle that the server has written down, watches it to its end, and is led back
/// into the city by the server.
class RoundTrips : public CityJourney {
public:
    using Journey::EnterCity;

    /// The lord's formation against the first gate; false when the lord would not win it.
    bool WriteTheBattle()
    {
        const server::FightSide ours = server::LordSide(GetLord());
        const server::FightSide theirs = server::GateSide(server::GateId(server::ExpeditionCityId(1, 1), 1, 1));
        if (ours.fighters.empty() || theirs.fighters.empty())
            return false;
        server::FightOutcome outcome;
        m_record = server::ComposeFight(ours, theirs, 1, {.silver = 10}, outcome);
        return outcome.IsWon();
    }

    /// City, battle and back, drawing a frame in each; the resident memory is sampled at each of them.
    bool Round()
    {
        Push(MainId::Interact, InteractMsg::LoadStart, LoadKind::EntryExpeditionFight);
        if (!WaitUntil([] {
                const CTransitionLayer* loading = CTransitionLayer::Running();
                return loading && loading->GetTargetScene();
            }))
            return false;
        Push(Pack(SMessageHead{MainId::Battle, BattleMsg::Record}, m_record));
        Push(MainId::Interact, InteractMsg::LoadFinish, LoadKind::EntryExpeditionFight);
        if (!WaitForScene(en_NodeIdentify_ExpedtionFightScene) || !WaitUntil([] {
                const auto* ring = FindWnd<CRingWnd>(WndId::Ring);
                return ring && ring->GetPlayMgr()->IsPlaying();
            }))
            return false;
        Sample();
        // Skipped to its end, as the VIP lord may.
        Tap({WndId::Ring, CRingWnd::kJump});
        if (!WaitUntil([this] { return IsOpen({WndId::FightResult, CFightResultWnd::kConfirm}); }))
            return false;
        Sample();
        Tap({WndId::FightResult, CFightResultWnd::kConfirm});
        if (!WaitForScene(en_NodeIdentify_GameScene))
            return false;
        Sample();
        return true;
    }

    /// Draws the running scene and notes the resident memory; the memory, in MiB.
    double Sample()
    {
        bench::MeasureDrawnWork([] {});
        const double megabytes = bench::ResidentMegabytes();
        m_most = std::max(m_most, megabytes);
        return megabytes;
    }

    double Most() const { return m_most; }

private:
    void TestBody() override {}

    Buffer m_record;
    double m_most = 0;
};

/// An empty window, the city, and two hundred rounds of city, battle and back, in one process.
void RoundsOfBattle(bench::Report& report)
{
    RoundTrips trips;
    // The window of the empty scene, drawn; the client has not started.
    engine::director().replaceScene(engine::make<engine::Scene>());
    engine::director().runFrame(0);
    if (bench::MeasureDrawnWork([] {}) < 0)
        return report.Fail("no graphics device");
    const double empty = bench::ResidentMegabytes();

    if (!trips.EnterCity() || !trips.WriteTheBattle())
        return report.Fail("the lord did not reach its city with a battle to win");
    const double city = trips.Sample();

    double settled = 0;
    double settledHeap = 0;
    const double startTime = engine::director().time();
    for (int round = 1; round <= kRounds; ++round) {
        if (!trips.Round())
            return report.Fail("a round of city, battle and back did not end in the city");
        if (round == kSettledRound) {
            settled = bench::ResidentMegabytes();
            settledHeap = HeapInUseMegabytes();
        }
    }
    const double last = bench::ResidentMegabytes();
    const double lastHeap = HeapInUseMegabytes();

    report.Note("an empty window", empty, "MiB");
    report.Note("the city", city, "MiB");
    report.AtMost("the city over an empty window", city - empty, kMostAboveEmptyMegabytes, "MiB");
    report.AtMost("the most over an empty window, in city, battle and result", trips.Most() - empty,
                  kMostAboveEmptyMegabytes, "MiB");
    report.Note("after the 20th round of city, battle and back", settled, "MiB");
    report.Note("after the 200th round", last, "MiB");
    report.AtMost("grown from the 20th round to the 200th", 100 * (last - settled) / settled, kMostGrowthPercent, "%");
    report.Note("of it the heap in use, after the 20th round", settledHeap, "MiB");
    report.Note("and after the 200th", lastHeap, "MiB");
    report.Note("game time a round", (engine::director().time() - startTime) / kRounds, "s");
}

const bench::Benchmark kRoundsOfBattle("memory: an empty window, the city, and 200 rounds of battle", RoundsOfBattle);

} // namespace
