#include "benchmarks/Frames.h"
#include "core/text/Format.h"
#include "engine/Director.h"
#include "engine/TileMap.h"
#include "server/Lord.h"
#include "tests/support/CityJourney.h"
#include "world/Lord.h"
#include "world/city/CreatureViewHelper.h"
#include "world/city/MapTiles.h"

namespace {

constexpr int kFrames = 300;

/// The whole client in the city of the practice server.
class CrowdedCity : public CityJourney {
public:
    using Journey::EnterCity;

    /// The game time from the wish to enter a server until the city runs; negative when it never does.
    double SecondsToEnter()
    {
        if (!Launch())
            return -1;
        const double start = engine::director().time();
        const bool entered = LogIn() && WaitUntil([this] { return SceneTag() == en_NodeIdentify_GameScene; });
        return entered ? engine::director().time() - start : -1;
    }

    /// Puts that many other lords on the screen, past the appear list, which would stop at a hundred.
    bool Gather(int lords)
    {
        SActorPublicContext shown = GetLord().context.shown;
        for (int i = 0; i < lords; ++i) {
            shown.actorId = kFirstActorId + i;
            shown.name = Format("游侠%d"_gbk, i);
            shown.figureId = kFirstFigure + i % kFigures;
            shown.location = TileOf(i, i % 2 == 0);
            GetLord().SendThing(en_ThingActor, UidOf(i), AsBytes(shown), ThingMsg::PublicContext);
        }
        Settle();
        for (m_lords = 0; m_lords < lords; ++m_lords) {
            auto* lord = FindThing<IActor>(UidOf(m_lords));
            if (!lord || !lord->Roust())
                return false;
        }
        return true;
    }

    /// One frame in which everybody walks; each lord turns round once a second.
    void StepWalking()
    {
        for (int i = m_frame % kTurnEvery; i < m_lords; i += kTurnEvery) {
            const bool toRight = (m_frame / kTurnEvery + i) % 2 == 0;
            CCreatureViewHelper(FindThing<IActor>(UidOf(i))->GetMapItem()).Move(TileOf(i + m_frame, !toRight));
        }
        ++m_frame;
        GetPlayer().Step();
    }

private:
    static constexpr int kFirstActorId = 5000;
    static constexpr int kFirstFigure = 10001;
    static constexpr int kFigures = 4;
    /// Frames; less than any walk from one side of the screen to the other takes.
    static constexpr int kTurnEvery = 45;

    static Uid UidOf(int lord) { return static_cast<Uid>(kFirstActorId) + static_cast<Uid>(lord); }

    /// A tile of the street in the left or the right third of the first screen.
    static tagPOINTS TileOf(int number, bool left)
    {
        return {static_cast<int16_t>((left ? 13 : 23) + number % 5), static_cast<int16_t>(13 + number / 5 % 6)};
    }

    void TestBody() override {}

    int m_lords = 0;
    int m_frame = 0;
};

template <int kLords>
void Crowd(bench::Report& report)
{
    CrowdedCity city;
    if (!city.EnterCity() || !city.Gather(kLords))
        return report.Fail("the lords did not reach the city");

    const auto step = [&city] { city.StepWalking(); };
    bench::MeasureFrames(Player::kFramesPerSecond, step); // until everybody is under way
    const bench::FrameTimes times = bench::MeasureFrames(kFrames, step);
    if constexpr (kLords <= 100) {
        report.AtMost("median work without drawing", times.logic.Median(), 1, "ms");
        report.AtMost("drawn frame, 99th percentile", times.frame.P99(), bench::kFrameMilliseconds, "ms");
    } else {
        report.Note("median work without drawing", times.logic.Median(), "ms");
        report.Note("drawn frame, 99th percentile", times.frame.P99(), "ms");
    }
    report.Note("drawn frame, median", times.frame.Median(), "ms");
    report.Note("its floor, median", times.floor.Median(), "ms");
    report.Note("frame against floor", times.TimesTheFloor(), "x");
}

void WayIn(bench::Report& report)
{
    const double seconds = CrowdedCity().SecondsToEnter();
    if (seconds < 0)
        return report.Fail("the city was not reached");
    report.AtMost("start button to city, in game time", seconds, 5, "s");
}

const bench::Benchmark kWayIn("city: the way in", WayIn);
const bench::Benchmark kFew("city: 10 lords walking", Crowd<10>);
const bench::Benchmark kFull("city: 100 lords walking", Crowd<100>);
const bench::Benchmark kOverfull("city: 400 lords walking", Crowd<400>);

} // namespace
