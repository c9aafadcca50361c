#include "SceneTag.h"
#include "benchmarks/Frames.h"
#include "benchmarks/WindowCity.h"
#include "core/text/Gbk.h"
#include "protocol/Arena.h"
#include "server/lord/Profile.h"
#include "ui/Windows.h"
#include "windows/hero/ArenaAwardWnd.h"
#include "windows/hero/ArenaWnd.h"
#include "wndevents/Arena.h"

#include <vector>

namespace {

/// Who stands on the ladder and among the strongest heroes: a name and a figure each.
struct Rival {
    const char* name;
    int cast;
};
constexpr Rival kRivals[] = {
    {"飞将吕布", 19}, {"美髯关羽", 11}, {"常山赵云", 13}, {"魏武曹操", 16}, {"江东孙权", 17},
    {"猛张飞", 12},   {"锦马超", 25},   {"古之恶来", 24}, {"美周郎", 18},
};
constexpr int32_t kOwnRank = 9;

/// The player's rank and the four opponents above it, as the ladder sends them.
Buffer Opponents()
{
    std::vector<SArenaAttackList> list;
    for (int i = 0; i < Arena::kOpponents; ++i) {
        const int rank = kOwnRank - Arena::kOpponents + i;
        const Rival& rival = kRivals[rank];
        SArenaAttackList& entry = list.emplace_back();
        entry.rank = rank;
        entry.actorId = 900 + rank;
        entry.picture = server::kFullBodyPictures + rival.cast;
        entry.name = ToGbk(rival.name);
        entry.level = 60 - 2 * rank;
        entry.country = 1 + rank % 3;
    }
    return Pack(kOwnRank, list);
}

/// Nine heroes: three on their places and a page of six rows.
Buffer Heroes()
{
    std::vector<SArenaHeroEntry> list;
    for (const Rival& rival : kRivals) {
        SArenaHeroEntry& entry = list.emplace_back();
        entry.head = server::kHeadPictures + rival.cast;
        entry.name = ToGbk(rival.name);
        entry.level = 60 - static_cast<int32_t>(list.size());
        entry.power = 100000 - 5000 * static_cast<int32_t>(list.size());
    }
    return Pack(int32_t{0}, list);
}

constexpr SArenaAwardInfo kAwards[Arena::kAwards] = {{Arena::Silver, 0, 16000}, {Arena::Gold, 0, 160}};

/// A veteran who opens the war of the three states in its city, then goes to the arena master and opens the arena's
/// windows there, each with what its opener hands it.
class ArenaVisit : public bench::WindowCity {
public:
    Result EnterArena()
    {
        if (Result gift = WaitForWelcomeGift(); !gift)
            return gift;
        if (Result met = MeetNpc(server::Npc::ArenaMaster); !met)
            return met;
        if (Result scene = WaitForScene(en_NodeIdentify_ArenaScene); !scene)
            return scene;
        return WaitUntil([this] { return IsOpen({WndId::Arena, CArenaWnd::kFirstOpponent}); });
    }
};

struct Opening {
    unsigned id;
    std::function<bool(XWindow&)> feed;
    const char* name;
};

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
    if (!ReportAll(report, visit, {{WndId::StateBattle, {}, "309 state battle with its sample rows"}}))
        return;

    if (!visit.EnterArena())
        return report.Fail("the lord did not reach the arena");
    visit.Close(WndId::Arena);
    bench::MeasureDrawnWork([] {});
    const Buffer opponents = Opponents();
    const Buffer heroes = Heroes();
    const auto answer = [](unsigned event, const Buffer& payload) {
        return [event, &payload](XWindow& window) { return window.OnEvent(event, WndArg(payload)) == 1; };
    };
    ReportAll(report, visit,
              {
                  {WndId::Arena, answer(ArenaEvent::Opponents, opponents), "305 arena with four opponents"},
                  {WndId::Heroes, answer(ArenaHeroesEvent::Ranking, heroes), "306 hero ranking of nine"},
                  {WndId::ArenaAward,
                   [](XWindow& window) {
                       auto* award = dynamic_cast<CArenaAwardWnd*>(&window);
                       if (!award)
                           return false;
                       award->ShowAward(kAwards);
                       award->SetLastDayRanking(kOwnRank + 1);
                       return true;
                   },
                   "321 arena award"},
              });
}

const bench::Benchmark kWindows("arena and state battle windows: 305, 306, 309 and 321", OpenWindows);

} // namespace
