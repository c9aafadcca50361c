/*
 * Times the opening of three magic weapon windows and the frames of one carousel turn. OpenWindow
 * and TurnCarousel each build a city of their own, enter it and then stock it, because the windows
 * are shown a weapon out of the lord's bag. Open hands Feed to OpenAndDraw, and Feed sends the
 * events that fill the window, with contexts packed here. A failed step ends the benchmark through
 * the report.
 */
#include "benchmarks/Benchmark.h"
#include "benchmarks/Frames.h"
#include "benchmarks/WindowCity.h"
#include "protocol/Compose.h"
#include "server/lord/Goods.h"
#include "server/lord/GoodsTypes.h"
#include "server/lord/Heroes.h"
#include "server/lord/Holdings.h"
#include "ui/Windows.h"
#include "windows/hero/MagicWeaponWnd.h"
#include "wndevents/MagicWeapon.h"

namespace {

constexpr int kHeroes = 8;
constexpr int kSpareWeapons = 18; ///< three pages of the first kind

/// A veteran with eight heroes and pages of magic weapons, whose three windows open one at a time.
class Armoury : public bench::WindowCity {
public:
    bool Stock()
    {
        server::Lord& lord = GetLord();
        // Heroes the lord already has count toward the eight. If the types run out first, the
        // check at the end returns false.
        for (const server::HeroType& type : server::HeroTypes()) {
            if (static_cast<int>(lord.heroes.size()) >= kHeroes)
                break;
            server::GiveHero(lord, type.id, 30);
        }
        // The second argument cycles through 1 to 5: i = 4 gives 5 and i = 5 gives 1 again.
        for (int i = 0; i < kSpareWeapons; ++i)
            if (!server::GiveGoods(lord, server::GoodsId::MagicWeapon(0, 1 + i % 5)))
                return false;
        Settle();
        return static_cast<int>(lord.heroes.size()) >= kHeroes;
    }

    /// Opens the window with what its opener gives it, runs a frame and draws it; the wall-clock time, or -1.
    double Open(unsigned id)
    {
        // Feed returns nothing, so the comma operator makes the lambda yield true whatever the
        // window answered to its events.
        return OpenAndDraw(id, [this, id](XWindow& window) { return Feed(id, window), true; });
    }

    /// Swipes the carousel round once and measures its frames.
    bench::FrameTimes Turn()
    {
        auto* window = FindWnd<CMagicWeaponWnd>(WndId::MagicWeapon);
        if (!window)
            return {};
        GetPlayer().Down({700, 320});
        GetPlayer().Up({500, 320});
        // The cast drops a part frame and the 2 more than makes up for it: 22.5 frames would
        // become 22, then 24.
        const int frames = static_cast<int>(CMagicWeaponWnd::kTurnSeconds * bench::kFramesPerSecond) + 2;
        return bench::MeasureFrames(frames);
    }

private:
    Uid Weapon() const
    {
        // The cast is there to call GetLord from a const method; the loop only reads. Empty slots
        // are null and are skipped before TypeOf looks at them.
        for (const auto& goods : const_cast<Armoury*>(this)->GetLord().bag.slots)
            if (goods && server::TypeOf(*goods).kind == GoodsKind::MagicWeapon)
                return goods->uid;
        return kNoUid;
    }

    void Feed(unsigned id, XWindow& window)
    {
        const Uid weapon = Weapon();
        if (id == WndId::MagicWeapon) {
            window.OnEvent(MagicWeaponEvent::ShowWeapon, WndArg::OfObject(weapon));
        } else if (id == WndId::MagicWeaponUpgrade) {
            window.OnEvent(MagicWeaponUpgradeEvent::SetWeapon, WndArg::OfObject(weapon));
            SMagicWeaponUpgradeLvContext_SC context{};
            context.weaponUid = weapon;
            context.silverCost = 1000;
            context.nextGoodsId = server::GoodsId::MagicWeapon(0, 2);
            context.materialGoodsId = server::GoodsId::SoulShard(0);
            context.materialNeeded = 3;
            context.goldCost = 30;
            // The kind byte goes in front of the context, so both travel in one buffer.
            window.OnEvent(MagicWeaponUpgradeEvent::Context, WndArg(Pack(uint8_t{ComposeKind::MagicWeapon}, context)));
        } else if (id == WndId::MagicWeaponEquip) {
            const SMagicWeaponEquipContext context{server::OwnHero(GetLord()).DbId(), 0, weapon, 0, {}};
            window.OnEvent(MagicWeaponEquipEvent::Show, WndArg(Pack(context)));
        }
    }
};

template <unsigned kId>
void OpenWindow(bench::Report& report)
{
    Armoury city;
    if (!city.EnterCity() || !city.Stock())
        return report.Fail("the lord did not get eight heroes and the weapons");
    // One drawn pass runs before the openings are timed, and its result is dropped.
    bench::MeasureDrawnWork([&city] { city.Close(0); });
    bench::ReportOpenings(
        report, "", [&city] { return city.Open(kId); }, [&city] { city.Close(kId); });
}

void TurnCarousel(bench::Report& report)
{
    Armoury city;
    // Open returns a negative time on failure. On success the window stays open, which Turn needs
    // to find it.
    if (!city.EnterCity() || !city.Stock() || city.Open(WndId::MagicWeapon) < 0)
        return report.Fail("the magic weapon window did not open");
    const bench::FrameTimes times = city.Turn();
    bench::ReportFrames(report, "a carousel turn", times);
}

const bench::Benchmark kWeapons("hero windows: 313 magic weapons", OpenWindow<WndId::MagicWeapon>);
const bench::Benchmark kUpgrade("hero windows: 314 magic weapon upgrade", OpenWindow<WndId::MagicWeaponUpgrade>);
const bench::Benchmark kEquip("hero windows: 316 magic weapon equip", OpenWindow<WndId::MagicWeaponEquip>);
const bench::Benchmark kTurn("hero windows: 313 carousel turn", TurnCarousel);

} // namespace
