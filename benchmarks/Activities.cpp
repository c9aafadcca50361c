/*
 * Measures how long three city windows take to open, and then the frames of one lottery roll. The
 * builder functions pack sample payloads, and Open passes them to the window as events.
 * OpenAndRoll needs the city entered first, reports each opening under its own name, and gives up
 * at the first step that fails.
 */
#include "benchmarks/Frames.h"
#include "benchmarks/WindowCity.h"
#include "protocol/DayActivity.h"
#include "protocol/Lottery.h"
#include "protocol/OnlineGift.h"
#include "protocol/Properties.h"
#include "ui/Windows.h"
#include "windows/city/ActivityLotteryWnd.h"
#include "wndevents/Activity.h"

namespace {

constexpr int kRollFrames = 200; ///< the whole roll onto the last box of the ring, and the second before the prize

/// A veteran in its city, who opens the daily activities, the online gift and the lottery by their ids, as the menu
/// and the daily activities do, and hands each what the server sends it first.
class Activities : public bench::WindowCity {
public:
    double Open(unsigned id, std::vector<std::pair<unsigned, Buffer>> events)
    {
        // Events reach the window in list order. OpenAndRoll reads a negative result as a failed
        // opening.
        return OpenAndDraw(id, [&](XWindow& window) {
            for (const auto& [event, payload] : events)
                window.OnEvent(event, WndArg(payload));
            return true;
        });
    }
};

Buffer PrizeTable()
{
    Buffer table;
    // The prizes go in day by day, all alike within a day: day 0 has silver with 1000, day 1 gold
    // with 2000.
    for (int day = 0; day < kCheckInDays; ++day)
        for (int i = 0; i < kCheckInPrizesPerDay; ++i)
            Append(table, AsBytes(SEveryDayPrize{day % 2 ? en_ResType_Gold : en_ResType_Silver, 0, 1000 * (day + 1)}));
    return table;
}

Buffer Gift()
{
    SOnlineGiftContext gift{1, 90, 90, 0, {}};
    // Goods and gold alternate, starting with goods, so the window has both kinds to show.
    for (uint16_t i = 0; i < 6; ++i)
        gift.prizes[i] = {static_cast<uint16_t>(i % 2 ? en_ResType_Gold : en_ResType_Goods), 1001, 10500};
    return Pack(gift);
}

Buffer LotteryState(int32_t target)
{
    SLuckDrawSenceContext state{};
    state.refreshCountdown = 1800;
    // Callers here pass -1, as the box to stop on comes later with the Result event.
    state.target = target;
    for (uint8_t i = 0; i < kLotteryBoxes; ++i)
        state.boxes[i] = {static_cast<uint8_t>(i % 2 ? en_ResType_Goods : en_ResType_Silver), 1003, 5000, 5};
    return Pack(state);
}

Buffer Ranking()
{
    Buffer ranking{10};
    // The last field falls from 1000 to 991, so the rows are already in ranking order.
    for (uint8_t r = 0; r < 10; ++r)
        Append(ranking, AsBytes(SLuckDrawRankRow{r, {}, FixedText<33>::Of("lord"), 1000 - r}));
    return ranking;
}

void OpenAndRoll(bench::Report& report)
{
    Activities city;
    if (!city.EnterCity())
        return report.Fail("the lord did not reach its city");
    // Runs an empty piece of work and drops the result before anything is reported.
    bench::MeasureDrawnWork([] {});
    // The payloads are built once, with this table, so building them is not part of an opening.
    const struct {
        unsigned id;
        std::vector<std::pair<unsigned, Buffer>> events;
        const char* name;
    } openings[] = {
        {WndId::DayActivity,
         {{DayActivityEvent::CheckInPrizes, PrizeTable()}, {DayActivityEvent::CheckInState, Pack(int32_t{0x25})}},
         "117 daily activities"},
        {WndId::OnlineGiftBag, {{OnlineGiftEvent::Gift, Gift()}}, "126 online gift"},
        {WndId::ActivityLottery,
         {{LotteryEvent::State, LotteryState(-1)}, {LotteryEvent::PointsRanking, Ranking()}},
         "318 lottery"},
    };
    for (const auto& opening : openings) {
        // Each opening is paired with a close of the same window. A false answer ends the whole
        // run, the roll included.
        if (!bench::ReportOpenings(
                report, opening.name, [&] { return city.Open(opening.id, opening.events); },
                [&] { city.Close(opening.id); }))
            return;
    }

    // The roll onto box 3, the longest: 28 steps with the sound of each.
    if (city.Open(WndId::ActivityLottery, {{LotteryEvent::State, LotteryState(-1)}}) < 0)
        return report.Fail("the lottery did not open");
    // Open has succeeded by now, so the window is used without a null test.
    auto* lottery = FindWnd<CActivityLotteryWnd>(WndId::ActivityLottery);
    // This event starts the roll, so it has to come before the frames are measured.
    if (!lottery->OnEvent(LotteryEvent::Result, WndArg(Pack(int32_t{3}))))
        return report.Fail("the roll did not start");
    const bench::FrameTimes times = bench::MeasureFrames(kRollFrames);
    bench::ReportFrames(report, "318 the roll", times);
}

// Nothing here calls OpenAndRoll directly; this object hands it over together with its title.
const bench::Benchmark kActivities("city windows: 117 daily activities, 126 online gift, 318 lottery and its roll",
                                   OpenAndRoll);

} // namespace
