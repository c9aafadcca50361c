#include "benchmarks/Frames.h"
#include "benchmarks/WindowCity.h"
#include "protocol/BlackMarket.h"
#include "protocol/Levy.h"
#include "protocol/Prices.h"
#include "ui/Windows.h"
#include "windows/city/BlackMarket.h"
#include "wndevents/City.h"

namespace {

constexpr int kDrawFrames = 90; ///< two seconds: the box's burst and the goods' flight

/// A veteran in its city, who opens the levy office, the black market and the army-order window by their ids, as
/// their openers do, and hands each the record that it shows first.
class Economy : public bench::WindowCity {
public:
    /// Builds the window, hands it its first record and runs a frame; the wall-clock time, or -1 when it failed.
    double Open(unsigned id, unsigned event, const Buffer& record)
    {
        return OpenAndDraw(id, [&](XWindow& window) { return window.OnEvent(event, WndArg(record)), true; });
    }

    static CBlackMarket* Market() { return FindWnd<CBlackMarket>(WndId::BlackMarket); }

    /// Goes to the dealer and opens the first box, keeping what an earlier draw found; true once the draw plays.
    bool Draw()
    {
        if (!Market() && !MeetNpc(server::Npc::Dealer))
            return false;
        if (!WaitUntil([] { return Market() && Market()->BoxMask() >= 0 && !Market()->IsAnimating(); }))
            return false;
        if (Market()->GoodsOnOffer() != CBlackMarket::kNoGoods)
            Tap({WndId::BlackMarket, CBlackMarket::kKeep});
        Wait(CBlackMarket::kClickGapSeconds);
        Tap({WndId::BlackMarket, CBlackMarket::kBoxes, 0});
        return static_cast<bool>(WaitUntil([] { return Market()->IsAnimating(); }));
    }
};

struct SOpening {
    unsigned id;
    unsigned event;
    Buffer record;
    const char* name;
};

void OpenAndDraw(bench::Report& report)
{
    Economy city;
    if (!city.EnterCity())
        return report.Fail("the lord did not reach its city");
    bench::MeasureDrawnWork([] {});
    const SOpening openings[] = {
        {WndId::CityLevyFailGover, LevyEvent::ShowLevy, Pack(SLevyInfo{1000, 10, 100, 200, 20}), "235 levy office"},
        {WndId::BlackMarket, BlackMarketEvent::BoxStates, Pack(int32_t{0b00011}), "312 black market"},
        {WndId::BuyArmyOrder, ArmyOrderEvent::Price, Pack(SArmyOrderQuote{3, 9}), "124 army orders"},
    };
    for (const SOpening& opening : openings) {
        if (!bench::ReportOpenings(
                report, opening.name, [&] { return city.Open(opening.id, opening.event, opening.record); },
                [&] { city.Close(opening.id); }))
            return;
    }

    // The first draw brings its pictures into the caches; the second is measured.
    if (!city.Draw() || !city.Draw())
        return report.Fail("the black market's draw did not start");
    const bench::FrameTimes times = bench::MeasureFrames(kDrawFrames);
    bench::ReportFrames(report, "312 a box's draw", times);
}

const bench::Benchmark kEconomy("city windows: 235 levy office, 312 black market, 124 army orders", OpenAndDraw);

} // namespace
