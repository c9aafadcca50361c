/*
 * Measures the openings of the state battle window in the city and of three arena windows at the
 * arena. On the way the visit copies what the server sent into members: the ladder, the awards and
 * the hero ranking. The feeds replay those members into newly opened windows, so they are of use
 * only after EnterArena has succeeded.
 */
#include "SceneTag.h"
#include "benchmarks/Frames.h"
#include "benchmarks/WindowCity.h"
#include "protocol/Arena.h"
#include "ui/Windows.h"
#include "windows/hero/ArenaAwardWnd.h"
#include "windows/hero/ArenaWnd.h"
#include "windows/hero/HeroesWnd.h"
#include "wndevents/Arena.h"

#include <array>
#include <vector>

namespace {

/// A veteran who opens the war of the three states in its city, then goes to the arena master and opens the arena's
/// windows there, each with what the practice server sent it the first time.
class ArenaVisit : public bench::WindowCity {
public:
    /// Meets the arena master, takes the ladder and the hero ranking as they come, and closes both windows.
    Result EnterArena()
    {
        if (Result gift = WaitForWelcomeGift(); !gift)
            return gift;
        if (Result met = MeetNpc(server::Npc::ArenaMaster); !met)
            return met;
        if (Result scene = WaitForScene(en_NodeIdentify_ArenaScene); !scene)
            return scene;
        // Looks the window up anew on each call, so no pointer to it is kept from one frame to the
        // next.
        const auto arena = [] { return FindWnd<CArenaWnd>(WndId::Arena); };
        if (Result listed = WaitUntil([&] { return arena() && !arena()->Opponents().empty(); }); !listed)
            return listed << " (the ladder)";
        // The window is used unchecked because the wait before has found it. The award has a wait
        // of its own, so a failure tells which of the two did not come.
        if (Result awarded = WaitUntil([&] { return arena()->Awards()[0].kind != 0; }); !awarded)
            return awarded << " (the award)";
        std::vector<SArenaAttackList> opponents;
        for (const auto& [index, entry] : arena()->Opponents())
            opponents.push_back(entry);
        m_opponents = Pack(int32_t{arena()->Rank()}, opponents);
        m_awards = arena()->Awards();
        // One more than the ladder's rank index: index 4 is kept as 5.
        m_lastDayRank = arena()->Rank() + 1;

        // The hero ranking is reached through a control of the arena window, so that window has to
        // stay open until here; both are closed once everything is copied.
        Tap({WndId::Arena, CArenaWnd::kHeroes});
        const auto heroes = [] { return FindWnd<CHeroesWnd>(WndId::Heroes); };
        if (Result ranked = WaitUntil([&] { return heroes() && !heroes()->Entries().empty(); }); !ranked)
            return ranked << " (the hero ranking)";
        m_heroes = Pack(int32_t{0}, heroes()->Entries());
        Close(WndId::Heroes);
        Close(WndId::Arena);
        return ::testing::AssertionSuccess();
    }

    bool FeedOpponents(XWindow& window) const
    {
        // Only an answer of exactly 1 counts as fed.
        return window.OnEvent(ArenaEvent::Opponents, WndArg(m_opponents)) == 1;
    }
    bool FeedHeroes(XWindow& window) const { return window.OnEvent(ArenaHeroesEvent::Ranking, WndArg(m_heroes)) == 1; }
    bool FeedAward(XWindow& window) const
    {
        auto* award = dynamic_cast<CArenaAwardWnd*>(&window);
        if (!award)
            return false;
        award->ShowAward(m_awards.data());
        award->SetLastDayRanking(m_lastDayRank);
        return true;
    }

private:
    Buffer m_opponents;
    Buffer m_heroes;
    std::array<SArenaAwardInfo, Arena::kAwards> m_awards{};
    int m_lastDayRank = 0;
};

struct Opening {
    unsigned id;
    // Fills the opened window with its data. It is left empty for the state battle, which is
    // measured with its sample rows.
    std::function<bool(XWindow&)> feed;
    const char* name;
};

// Stops at the first window that could not be reported and leaves the rest unmeasured.
bool ReportAll(bench::Report& report, ArenaVisit& visit, const std::vector<Opening>& openings)
{
    for (const Opening& opening : openings)
        if (!bench::ReportOpenings(
                report, opening.name, [&] { return visit.OpenAndDraw(opening.id, opening.feed); },
                [&] { visit.Close(opening.id); }))
            return false;
    return true;
}

void OpenWindows(bench::Report& report)
{
    ArenaVisit visit;
    if (!visit.EnterCity())
        return report.Fail("the lord did not reach its city");
    // The city is drawn once beforehand, so that only the window's own pictures are new.
    bench::MeasureDrawnWork([] {});
    // Measured before EnterArena, which takes the lord out of the city scene.
    if (!ReportAll(report, visit, {{WndId::StateBattle, {}, "309 state battle with its sample rows"}}))
        return;

    if (!visit.EnterArena())
        return report.Fail("the lord did not reach the arena and its hero ranking");
    // The scene has changed since the first warm-up, so the arena is drawn once as well before its
    // windows are timed.
    bench::MeasureDrawnWork([] {});
    ReportAll(report, visit,
              {
                  {WndId::Arena, [&](XWindow& w) { return visit.FeedOpponents(w); }, "305 arena with four opponents"},
                  {WndId::Heroes, [&](XWindow& w) { return visit.FeedHeroes(w); }, "306 hero ranking of nine"},
                  {WndId::ArenaAward, [&](XWindow& w) { return visit.FeedAward(w); }, "321 arena award"},
              });
}

const bench::Benchmark kWindows("arena and state battle windows: 305, 306, 309 and 321", OpenWindows);

} // namespace
