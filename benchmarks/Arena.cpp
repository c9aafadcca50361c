/*
 * Measures how long the arena window, the hero ranking and the daily award take to open. The lord
 * is first led to the arena, where the ladder is read out of the window that opened there; the
 * hero rows and the awards are made up here. These answers are then fed to the windows as they are
 * opened again, so the journey is made once and repeated openings of a window get the same data.
 */
#include "protocol/Arena.h"
#include "SceneTag.h"
#include "benchmarks/Frames.h"
#include "benchmarks/WindowCity.h"
#include "core/text/Gbk.h"
#include "server/Npc.h"
#include "ui/Windows.h"
#include "windows/hero/ArenaAwardWnd.h"
#include "windows/hero/ArenaWnd.h"
#include "wndevents/Arena.h"

#include <vector>

namespace {

/// A veteran in the arena, led there by its master, whose windows open one at a time on the arena's desktop.
class ArenaCity : public bench::WindowCity {
public:
    Result EnterArena()
    {
        if (auto entered = EnterCity(); !entered)
            return entered;
        if (auto met = MeetNpc(server::Npc::ArenaMaster); !met)
            return met;
        if (auto scene = WaitForScene(en_NodeIdentify_ArenaScene); !scene)
            return scene;
        return WaitUntil([] {
            // Finding the window is not enough: the ladder is copied out of it afterwards, so all
            // the opponents and the first award must have arrived as well.
            const auto* arena = FindWnd<CArenaWnd>(WndId::Arena);
            return arena && arena->Opponents().size() == ::Arena::kOpponents && arena->Awards()[0].kind != 0;
        });
    }

    /// The ladder as the server sent it: the lord's rank index and its four opponents.
    static Buffer Ladder()
    {
        // Used without a null check, so call this only after EnterArena has succeeded and before
        // the arena window is closed.
        const auto* arena = FindWnd<CArenaWnd>(WndId::Arena);
        std::vector<SArenaAttackList> opponents;
        for (const auto& [index, entry] : arena->Opponents())
            opponents.push_back(entry);
        return Pack(int32_t{arena->Rank()}, opponents);
    }

    /// Nine of the strongest heroes: three on their places and a page of six rows.
    static Buffer Heroes()
    {
        std::vector<SArenaHeroEntry> heroes(9);
        for (size_t i = 0; i < heroes.size(); ++i) {
            // The rows fall in strength: the last one, i = 8, gets head 1019, level 52 and power
            // 82000.
            heroes[i].head = 1011 + static_cast<int32_t>(i);
            heroes[i].name = ToGbk("猛张飞");
            heroes[i].level = 60 - static_cast<int32_t>(i);
            heroes[i].power = 90000 - 1000 * static_cast<int32_t>(i);
        }
        return Pack(int32_t{0}, heroes);
    }
};

void Openings(bench::Report& report)
{
    ArenaCity city;
    if (!city.EnterArena())
        return report.Fail("the arena master did not lead the lord to the ladder");
    // Must come before the close below, since the ladder is read from the open window. The feeds
    // hold both buffers by reference.
    const Buffer ladder = ArenaCity::Ladder();
    const Buffer heroes = ArenaCity::Heroes();
    const SArenaAwardInfo awards[] = {{::Arena::Silver, 0, 16000}, {::Arena::Gold, 0, 160}};
    city.Close(WndId::Arena);

    struct Row {
        unsigned id;
        std::function<bool(XWindow&)> feed;
        const char* name;
    };
    const Row rows[] = {
        {WndId::Arena, [&](XWindow& window) { return window.OnEvent(ArenaEvent::Opponents, WndArg(ladder)) != 0; },
         "305 arena with four opponents"},
        {WndId::Heroes, [&](XWindow& window) { return window.OnEvent(ArenaHeroesEvent::Ranking, WndArg(heroes)) != 0; },
         "306 hero ranking of nine"},
        {WndId::ArenaAward,
         [&](XWindow& window) {
             // A window of another type gives null here, and the feed then answers false.
             auto* award = dynamic_cast<CArenaAwardWnd*>(&window);
             if (award) {
                 award->ShowAward(awards);
                 award->SetLastDayRanking(3);
             }
             return award != nullptr;
         },
         "321 daily award"},
    };
    for (const Row& row : rows)
        if (!bench::ReportOpenings(
                report, row.name, [&] { return city.OpenAndDraw(row.id, row.feed); }, [&] { city.Close(row.id); }))
            return;
}

const bench::Benchmark kArena("arena: 305 arena, 306 hero ranking and 321 daily award", Openings);

} // namespace
