/*
 * Measures how long eight hero windows take to open and draw for a lord with a full bag and eight
 * heroes. Each benchmark is one instance of a template that enters its own city, fills it up,
 * draws it once and then hands the opening and closing to ReportOpenings. Windows that show a
 * particular item are sent it by an event right after they are built, inside the timed part.
 */
#include "IContainer.h"
#include "IContainerHolder.h"
#include "benchmarks/Benchmark.h"
#include "benchmarks/Frames.h"
#include "benchmarks/WindowCity.h"
#include "server/lord/Goods.h"
#include "server/lord/GoodsTypes.h"
#include "server/lord/Heroes.h"
#include "server/lord/Holdings.h"
#include "ui/Windows.h"
#include "windows/hero/EquipmentPropToolTipWnd.h"
#include "world/Lord.h"

namespace {

constexpr int kHeroes = 8;

/// A veteran with a full bag and eight heroes, whose windows open one at a time.
class FullHands : public bench::WindowCity {
public:
    // Tops up the heroes, then the bag; false unless the server's lord has the heroes and the
    // client's bag has no free slot left.
    bool FillUp()
    {
        server::Lord& lord = GetLord();
        for (const server::HeroType& type : server::HeroTypes()) {
            // The list is counted afresh before each gift, so heroes already in service count
            // towards the eight.
            if (static_cast<int>(lord.heroes.size()) >= kHeroes)
                break;
            server::GiveHero(lord, type.id, 30);
        }
        const int tally = server::GoodsId::Equipment(EquipmentType::Tally, server::Quality::Blue);
        // Ends when the slots run out or a gift is refused, so a refusal cannot keep it looping.
        while (server::CountFreeSlots(lord) > 0 && server::GiveGoods(lord, tally)) {
        }
        Settle();
        const IContainer* bag = Bag();
        return static_cast<int>(lord.heroes.size()) >= kHeroes && bag && bag->GetSpareLocationNum() == 0;
    }

    /// Opens the window as its usual opener does, runs a frame and draws it; the wall-clock time, or -1 when it or
    /// the drawing failed.
    double Open(unsigned id)
    {
        // The comma drops the event's result and answers true, so a window that ignores its event
        // still counts as opened.
        return OpenAndDraw(id, [this, id](XWindow& window) { return GiveWhatOpensIt(id, window), true; });
    }

private:
    static IContainer* Bag()
    {
        const auto* bag = LordPart<IPacketPart>();
        return bag ? bag->GetContainer() : nullptr;
    }

    void GiveWhatOpensIt(unsigned id, XWindow& window)
    {
        // Null when the client has no bag or nothing lies in the first slot; the two windows that
        // need an item then open without their event.
        const IContainerGoods* goods = Bag() ? Bag()->GetGoods(0) : nullptr;
        const int hero = server::OwnHero(GetLord()).DbId();
        switch (id) {
        // This card is given the number of a kind of weapon, so it needs nothing from the bag.
        case WndId::AttackLookEquipment:
            window.OnEvent(13,
                           WndArg::Numbers(server::GoodsId::Equipment(EquipmentType::Weapon, server::Quality::Purple)));
            break;
        case WndId::EquipmentPropToolTip:
            if (goods)
                window.OnEvent(14, WndArg::OfObject(SEquipmentPropToolTipContext{hero, goods->GetUID(), 0}));
            break;
        case WndId::Strengthen:
            if (goods)
                window.OnEvent(23, WndArg::OfObject<IContainerGoods>(*goods));
            break;
        // The remaining windows are opened without an event.
        default:
            break;
        }
    }
};

// With the window's id as a template argument, each instance is a plain function taking just the
// report, as a benchmark expects.
template <unsigned kId>
void OpenWindow(bench::Report& report)
{
    FullHands city;
    if (!city.EnterCity() || !city.FillUp())
        return report.Fail("the lord did not get eight heroes and a full bag");
    // The city itself is drawn once beforehand, so that only the window's own pictures are new.
    bench::MeasureDrawnWork([&city] { city.Close(0); });
    // The empty name leaves the figures without a prefix, as each benchmark covers a single window
    // named in its own title.
    bench::ReportOpenings(
        report, "", [&city] { return city.Open(kId); }, [&city] { city.Close(kId); });
}

const bench::Benchmark kHeroAttr("hero windows: 103 heroes", OpenWindow<WndId::HeroAttr>);
const bench::Benchmark kPackSack("hero windows: 108 bag", OpenWindow<WndId::PackSack>);
const bench::Benchmark kScience("hero windows: 109 science", OpenWindow<WndId::Science>);
const bench::Benchmark kFormation("hero windows: 110 formation", OpenWindow<WndId::Formation>);
const bench::Benchmark kStrengthen("hero windows: 111 strengthening", OpenWindow<WndId::Strengthen>);
const bench::Benchmark kOtherLord("hero windows: 116 another lord", OpenWindow<WndId::OtherActorAttr>);
const bench::Benchmark kPrize("hero windows: 129 prize card", OpenWindow<WndId::AttackLookEquipment>);
const bench::Benchmark kOwned("hero windows: 233 item card", OpenWindow<WndId::EquipmentPropToolTip>);

} // namespace
