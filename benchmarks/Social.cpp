/*
 * Times the friends window and the rankings window, first their openings and then twenty page or
 * country changes in each. One city serves both: the friend list is filled before anything is
 * timed, and the rankings come from packed buffers given straight to the window. SlowestTurn draws
 * every change and keeps the worst time, which must fit within one frame. A step that fails ends
 * the benchmark, so the rankings are reached only when the friends went through.
 */
#include "wndevents/Social.h"
#include "benchmarks/Frames.h"
#include "benchmarks/WindowCity.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "protocol/Friends.h"
#include "protocol/Rankings.h"
#include "server/lord/Friends.h"
#include "ui/Windows.h"
#include "windows/city/FriendsWnd.h"
#include "windows/city/RankListWnd.h"

#include <algorithm>

namespace {

constexpr int kFriends = 100;
constexpr int kTurns = 20;

/// A veteran with a hundred friends, who opens its friends and the rankings and turns their pages.
class SocialCity : public bench::WindowCity {
public:
    void Frame() { GetPlayer().Step(); }

    /// Fills the friend list up to a hundred, as the server sends them.
    void MakeFriends()
    {
        server::Lord& lord = GetLord();
        // The loop watches the length of the list, not the id, so friends already there count
        // toward the hundred. Ids start at 50001 and rise on each pass, which keeps the new
        // entries distinct.
        for (int id = 1; static_cast<int>(lord.friends[FriendKind::Friend].size()) < kFriends; ++id) {
            SFriendClientContext entry{};
            entry.id = 50000 + id;
            entry.head = 1001 + id % 4;
            entry.name = Format("好友%d"_gbk, id);
            // Levels run from 20 to 59. The entry with id 1 gets head 1002, level 21 and sex 2,
            // and is offline, as only multiples of three are online.
            entry.level = 20 + id % 40;
            entry.sex = 1 + id % 2;
            entry.occupation = 1 + id % 2;
            entry.officialTitle = 1 + id % 5;
            entry.online = id % 3 == 0;
            server::AddFriend(lord, FriendKind::Friend, entry);
        }
        Settle();
    }

    /// The slowest of a number of drawn page turns, in milliseconds; -1 when one failed.
    static double SlowestTurn(const std::function<bool()>& turn)
    {
        // The first turn that fails ends the run with -1, which no measured time can be mistaken
        // for.
        double slowest = 0;
        for (int round = 0; round < kTurns; ++round) {
            bool turned = false;
            const double ms = bench::MeasureDrawnWork([&] { turned = turn(); });
            if (!turned || ms < 0)
                return -1;
            slowest = std::max(slowest, ms);
        }
        return slowest;
    }
};

Buffer FullRanking(int32_t country)
{
    std::vector<SSortItemContext> rows;
    for (int place = 0; place < static_cast<int>(kMostRankRows); ++place) {
        SSortItemContext& row = rows.emplace_back();
        row.place = place;
        row.name = Format("名将%d"_gbk, place);
        row.level = 80 - place;
        row.head = 1001 + place % 4;
        // A country above zero is given to every row; otherwise the rows cycle through 1, 2 and 3,
        // so place 4 gets 2.
        row.country = country > 0 ? country : 1 + place % 3;
        row.occupation = 1 + place % 2;
        // Values fall as places rise, so the rows are already in rank order: place 0 has 100000
        // and place 3 has 97000.
        row.value = 100000 - place * 1000;
    }
    return Pack(SRankListHead{country, 12}, rows);
}

void OpenFriends(bench::Report& report)
{
    SocialCity city;
    if (!city.EnterCity())
        return report.Fail("the lord did not reach its city");
    city.MakeFriends();
    bench::MeasureDrawnWork([] {});
    if (!bench::ReportOpenings(
            report, "207 friends with 100 friends", [&] { return city.OpenAndDraw(WndId::Friends); },
            [&] { city.Close(WndId::Friends); }))
        return;

    if (city.OpenAndDraw(WndId::Friends) < 0)
        return report.Fail("the friends window did not open");
    // The turns below use this pointer, so the window must stay open until they are done.
    auto* friends = FindWnd<CFriendsWnd>(WndId::Friends);
    const double turn = SocialCity::SlowestTurn([&] {
        // Pages count from 0: with ten pages, page 9 has no next one, and the turn selects
        // relation type 1 instead.
        if (friends->GetPage() + 1 >= friends->GetPageCount())
            friends->OnSelectRelationType(1);
        else
            friends->OnNext();
        city.Frame();
        // The ids given above are all positive, so a first row without one means that the page did
        // not show.
        return friends->RowFriendId(CFriendsWnd::kFirstRow) > 0;
    });
    if (turn < 0)
        return report.Fail("a page of friends did not show");
    report.AtMost("207 friends: a page turn of 100 friends, drawn, slowest of 20", turn, bench::kFrameMilliseconds,
                  "ms");
    city.Close(WndId::Friends);

    // Both rankings are packed ahead, so that building them is not part of any measured time.
    const Buffer all = FullRanking(kAllCountries);
    const Buffer shu = FullRanking(2);
    if (!bench::ReportOpenings(
            report, "107 rankings with 30 rows",
            [&] {
                return city.OpenAndDraw(WndId::RankList, [&](XWindow& window) {
                    // A zero answer from the window makes the opening count as failed.
                    return window.OnEvent(RankListEvent::Ranking, WndArg(all)) != 0;
                });
            },
            [&] { city.Close(WndId::RankList); }))
        return;

    city.OpenAndDraw(WndId::RankList,
                     [&](XWindow& window) { return window.OnEvent(RankListEvent::Ranking, WndArg(all)) != 0; });
    auto* rankings = FindWnd<CRankListWnd>(WndId::RankList);
    // Country 2 is selected before its ranking arrives. With the full ranking given at the
    // opening, the window has then received both lists that the turns switch between.
    rankings->OnSelectCountry(2);
    rankings->OnEvent(RankListEvent::Ranking, WndArg(shu));
    int index = 0;
    const double change = SocialCity::SlowestTurn([&] {
        // Between two lists that the window has kept: each shows its thirty rows anew.
        index = index == 0 ? 2 : 0;
        rankings->OnSelectCountry(index);
        city.Frame();
        // Index 0 stands for all countries here. A null from Cached means the window has not kept
        // that list, and the turn fails.
        return rankings->Cached(1, index == 0 ? kAllCountries : 2) != nullptr;
    });
    if (change < 0)
        return report.Fail("a kept ranking did not show");
    report.AtMost("107 rankings: another country's kept 30 rows, drawn, slowest of 20", change,
                  bench::kFrameMilliseconds, "ms");
}

const bench::Benchmark kSocial("city windows: 207 friends and 107 rankings", OpenFriends);

} // namespace
