/*
 * Plays the magic weapon window with its equip and upgrade windows, from the hero window, from the
 * bag and by direct events. A test usually turns the carousel to a kind, taps a box and starts the
 * action, then checks three sides: the bytes sent, what the windows show, and the server's lord.
 * The client turns down some actions by itself, and those tests expect nothing to be sent; the
 * server's own refusals are reached by sending it the request directly. Selection, mode and page
 * live in the window, while the weapons are named by uid, which stays the same when an upgrade
 * changes the goods id.
 */
#include "wndevents/MagicWeapon.h"
#include "IContainerHolder.h"
#include "IHeroPart.h"
#include "core/GlobalClient.h"
#include "core/text/Gbk.h"
#include "protocol/Compose.h"
#include "protocol/Properties.h"
#include "server/Lord.h"
#include "server/lord/Goods.h"
#include "server/lord/GoodsTypes.h"
#include "server/lord/Heroes.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XViewBoxs.h"
#include "windows/city/MenuWnd.h"
#include "windows/common/PromptWnd.h"
#include "windows/hero/BagCards.h"
#include "windows/hero/HeroAttrWnd.h"
#include "windows/hero/MagicWeaponEquipWnd.h"
#include "windows/hero/MagicWeaponUpgradeWnd.h"
#include "windows/hero/MagicWeaponWnd.h"
#include "windows/hero/PackSackWnd.h"
#include "world/Lord.h"

using namespace ::testing;

namespace {

using Wnd = CMagicWeaponWnd;
using Upgrade = CMagicWeaponUpgradeWnd;
using Equip = CMagicWeaponEquipWnd;
using server::GoodsId::MagicWeapon;
using server::GoodsId::SoulShard;

/// Main 16, the sub id, kind 3 and the weapon.
Buffer ComposeOf(const char* head, Uid weapon)
{
    Buffer bytes = Hex(head);
    Append(bytes, weapon);
    return bytes;
}
// Sub id 1 asks for the context of the next level: its goods, its cost and the shards held. The
// window sends it on entering upgrade mode and again after a success.
Buffer AskFor(Uid weapon)
{
    return ComposeOf("10 01 03", weapon);
}
// Sub id 0 carries out the upgrade. On success the window follows it with AskFor for the same
// weapon, so tests expect the two as a pair.
Buffer UpgradeOf(Uid weapon)
{
    return ComposeOf("10 00 03", weapon);
}

/// The veteran's own hero wears the second level of the first kind; the bag holds one weapon of each kind, of
/// levels 1, 1, 3 and 5, and twelve shards of each of the first two kinds.
class MagicWeapons : public CityJourney {
protected:
    static Wnd* Window() { return FindWnd<Wnd>(WndId::MagicWeapon); }
    static Upgrade* UpgradeWindow() { return FindWnd<Upgrade>(WndId::MagicWeaponUpgrade); }

    /// In the city, once the steward's welcome gift has floated by.
    Result EnterQuietCity()
    {
        if (auto entered = EnterCity(); !entered)
            return entered;
        return WaitForWelcomeGift();
    }

    Result OpenFromHeroWindow()
    {
        if (auto entered = EnterQuietCity(); !entered)
            return entered;
        Tap({WndId::Menu, CMenuWnd::kHero});
        // Waits for the button rather than only for the hero window, as the button is what the
        // next tap needs.
        if (auto hero = WaitUntil([this] { return IsOpen({WndId::HeroAttr, CHeroAttrWnd::kMagicWeapons}); }); !hero)
            return hero;
        Tap({WndId::HeroAttr, CHeroAttrWnd::kMagicWeapons});
        return WaitUntil([] { return Window() != nullptr; });
    }

    /// The server's weapon of that goods id, wherever it lies.
    Uid WeaponUid(int goodsId)
    {
        server::Lord& lord = GetLord();
        std::vector<server::Container*> containers{&lord.bag, &lord.vipBag, &server::OwnHero(lord).magicWeapons};
        for (const server::Container* container : containers)
            for (const auto& goods : container->slots)
                if (goods && goods->id == goodsId)
                    return goods->uid;
        // No such weapon gives kNoUid, the value that the window also uses for having nothing
        // selected.
        return kNoUid;
    }

    /// The box of that index of the shown list.
    static TagPath Box(int index)
    {
        // Pages count from 1, while box tags run on from 0 across the pages: with eight boxes a
        // page, index 8 is on page 2 and still has tag 8.
        return {WndId::MagicWeapon, Wnd::kBoxArea, index / Wnd::kBoxesPerPage + 1, Wnd::kGrid, index};
    }

    // Shown reads the main window, Shown314 the upgrade window and Shown316 the equip window; all
    // three take a control of that window.
    std::string Shown(int control) const { return Text({WndId::MagicWeapon, control}); }
    std::string Shown314(int control) const { return Text({WndId::MagicWeaponUpgrade, control}); }
    std::string Shown316(int control) const { return Text({WndId::MagicWeaponEquip, control}); }

    /// Swipes across the carousel, right to left for a positive distance in design points.
    Result Turn(float distance)
    {
        const int slot = Window()->CurrentSlot();
        Drag(OnScreen({700, 320}), OnScreen({700 - distance, 320}));
        // Waits for the motion to end as well as for the new slot, so that the next tap or swipe
        // does not fall into a running turn.
        return WaitUntil([slot] { return Window()->CurrentSlot() != slot && !Window()->IsTurning(); });
    }

    Result EnterUpgradeMode(int box)
    {
        Tap(Box(box));
        Tap({WndId::MagicWeapon, Wnd::kUpgradeMode});
        // The next level's text is filled from the server's answer, so waiting for it means that
        // the costs can be read too. The window is tested first because the text is looked up
        // inside it.
        return WaitUntil([this] { return UpgradeWindow() && !Shown314(Upgrade::kNextLevel).empty(); });
    }

    engine::Color ColorOf(const TagPath& path) const { return Find<XLabel>(path)->GetTrueTypeLabel()->color(); }
};

TEST_F(MagicWeapons, TheHeroWindowOpensTheOwnHerosSoulsAndTheCarouselTurnsBothWays)
{
    ASSERT_TRUE(OpenFromHeroWindow());
    // Both are of the first kind, so they share slot 1: level 2 is worn, level 1 lies in the bag.
    const Uid worn = WeaponUid(MagicWeapon(0, 2));
    const Uid spare = WeaponUid(MagicWeapon(0, 1));
    EXPECT_EQ(Text({WndId::MagicWeapon, Wnd::kTabs, 1}), "主角");
    EXPECT_EQ(Window()->CurrentSlot(), 1);
    EXPECT_THAT(Window()->ShownList(), ElementsAre(worn, spare)) << "the worn weapon first";
    EXPECT_THAT(Pictures(Box(0)), Contains("windows/arms/arma_equipment_mark.png"));
    EXPECT_THAT(Pictures(Box(1)), Not(Contains("windows/arms/arma_equipment_mark.png")));
    // The worn weapon is selected on opening without a tap, which is why the action already offers
    // to take it off.
    EXPECT_EQ(Window()->SelectedWeapon(), worn);
    EXPECT_TRUE(Window()->IsEquipped());
    EXPECT_EQ(Shown(Wnd::kAction), "卸下");
    EXPECT_EQ(Shown(Wnd::kName), "青龙精魂 二\n级");
    EXPECT_EQ(Shown(Wnd::kFirstProp), "物攻+60");
    EXPECT_EQ(Shown(Wnd::kSecondProp), "命中+2");
    EXPECT_EQ(Text(Box(1)), "1级");
    // Two weapons fit on one page, so neither arrow has anywhere to go.
    EXPECT_EQ(Window()->PageCount(), 1);
    EXPECT_FALSE(Find<XButton>({WndId::MagicWeapon, Wnd::kNext})->IsEnabled());
    EXPECT_FALSE(Find<XButton>({WndId::MagicWeapon, Wnd::kPrevious})->IsEnabled());
    // Each slot shows its kind's soul: the worn one, the empty ones as the first soul of their kind.
    EXPECT_EQ(Picture({WndId::MagicWeapon, Wnd::kCarousel, 1, Wnd::kSoul}), "windows/arms/soul_dragon2.png");
    EXPECT_EQ(Picture({WndId::MagicWeapon, Wnd::kCarousel, 2, Wnd::kSoul}), "windows/arms/soul_tiger1.png");
    Look("magicweapon-opened");

    // A swipe of 100 exactly is no turn; 101 to the left brings the next slot forward.
    Drag(OnScreen({700, 320}), OnScreen({600, 320}));
    // Long enough for a turn to have shown itself, had the swipe been taken as one.
    Wait(0.7);
    EXPECT_EQ(Window()->CurrentSlot(), 1);
    ASSERT_TRUE(Turn(101));
    EXPECT_EQ(Window()->CurrentSlot(), 2);
    // The order starts with the slot in front and goes round from there.
    EXPECT_THAT(Window()->SlotOrder(), ElementsAre(2, 3, 4, 1));
    EXPECT_THAT(Window()->ShownList(), ElementsAre(WeaponUid(MagicWeapon(1, 1))));
    EXPECT_EQ(Window()->SelectedWeapon(), kNoUid) << "nothing of this kind is worn";
    EXPECT_EQ(Shown(Wnd::kAction), "装备");
    // Dots count from 0 and slots from 1, so slot 2 lights kDot + 1.
    EXPECT_EQ(Picture({WndId::MagicWeapon, Wnd::kDot + 1}), "common/point_white.png");
    EXPECT_EQ(Picture({WndId::MagicWeapon, Wnd::kDot}), "common/point_black.png");

    // Back to the first, and on round to the last.
    ASSERT_TRUE(Turn(-150));
    ASSERT_TRUE(Turn(-150));
    EXPECT_EQ(Window()->CurrentSlot(), 4);
    EXPECT_THAT(Window()->SlotOrder(), ElementsAre(4, 1, 2, 3));
    // Four turns forward make a full round: 4, 1, 2, 3 and 4 again.
    ASSERT_TRUE(Turn(150));
    ASSERT_TRUE(Turn(150));
    ASSERT_TRUE(Turn(150));
    ASSERT_TRUE(Turn(150));
    EXPECT_EQ(Window()->CurrentSlot(), 4) << "4 wraps to 1 and on";

    // Without a selection the action asks for one.
    Tap({WndId::MagicWeapon, Wnd::kAction});
    EXPECT_TRUE(WaitForText("请先选择法宝"));
    EXPECT_FALSE(IsOpen(WndId::MagicWeaponEquip));

    // Another hero wears nothing: the bag's weapons only, and nothing chosen.
    ASSERT_TRUE(Turn(150));
    Tap({WndId::MagicWeapon, Wnd::kTabs, 2});
    EXPECT_THAT(Window()->ShownList(), ElementsAre(WeaponUid(MagicWeapon(0, 1))));
    EXPECT_EQ(Window()->SelectedWeapon(), kNoUid);
    EXPECT_EQ(Shown(Wnd::kAction), "装备");
    EXPECT_EQ(Shown(Wnd::kName), "");
    EXPECT_THAT(Pictures(Box(0)), Not(Contains("windows/arms/arma_equipment_mark.png")));
    // The slot still shows a soul for its kind, but painted black because this hero wears none.
    EXPECT_EQ(Find<XWindow>({WndId::MagicWeapon, Wnd::kCarousel, 1, Wnd::kSoul})->GetBackGroundBitmap()->color(),
              (engine::Color{0, 0, 0}))
        << "an empty slot";

    Tap({WndId::MagicWeapon, Wnd::kClose});
    EXPECT_TRUE(WaitUntil([] { return !Window(); }));
}

TEST_F(MagicWeapons, AWeaponIsEquippedFromTheBagAndUnloadedBack)
{
    ASSERT_TRUE(OpenFromHeroWindow());
    ASSERT_TRUE(Turn(150));
    const Uid tiger = WeaponUid(MagicWeapon(1, 1));
    Tap(Box(0));
    EXPECT_EQ(Window()->SelectedWeapon(), tiger);
    EXPECT_EQ(Shown(Wnd::kName), "白虎之魂 一\n级");

    Tap({WndId::MagicWeapon, Wnd::kAction});
    // The equip window is filled after it opens, so the test waits for its text and not just for
    // the window.
    ASSERT_TRUE(WaitUntil([this] { return !Shown316(Equip::kName).empty(); }));
    EXPECT_EQ(Shown316(Equip::kName), "白虎之魂");
    EXPECT_EQ(Shown316(Equip::kLevel), "1级");
    EXPECT_EQ(Shown316(Equip::kRequirement), "等级1");
    // Green means that the hero's level is high enough; the test on full bags sees the red of a
    // hero too low.
    EXPECT_EQ(ColorOf({WndId::MagicWeaponEquip, Equip::kRequirement}), (engine::Color{63, 232, 18}));
    EXPECT_EQ(Shown316(Equip::kState), "未装备");
    EXPECT_EQ(Shown316(Equip::kAction), "装备");
    EXPECT_EQ(Shown316(Equip::kDescription), "寄有白虎之力的法器，佩之可壮军威。");
    Look("magicweapon-equip");

    const uint32_t bag = GetLord().bag.id;
    const uint32_t worn = server::OwnHero(GetLord()).magicWeapons.id;
    // The slot in the bag is read before the tap, because the expected message names the place
    // that the weapon leaves.
    const int bagSlot = FindContainer(bag)->GetGoods(tiger)->GetLocation();
    ClearSent();
    Tap({WndId::MagicWeaponEquip, Equip::kAction});
    Buffer move = Hex("09 00");
    // The move names the container to go to and the weapon, then the container and slot that it
    // comes from. Unloading goes the other way.
    Append(move, SContainerMove{worn, 1, tiger, 1, bag, bagSlot});
    EXPECT_THAT(Sent(), ElementsAre(move));
    EXPECT_TRUE(WaitUntil([] { return !FindWnd(WndId::MagicWeaponEquip); }));
    // The list holds this one weapon both before and after; what changes is that it now counts as
    // worn.
    ASSERT_TRUE(WaitUntil([&] { return Window()->ShownList() == std::vector<Uid>{tiger} && Window()->IsEquipped(); }));
    EXPECT_EQ(Shown(Wnd::kAction), "卸下");
    EXPECT_THAT(Pictures(Box(0)), Contains("windows/arms/arma_equipment_mark.png"));
    EXPECT_EQ(Picture({WndId::MagicWeapon, Wnd::kCarousel, 2, Wnd::kSoul}), "windows/arms/soul_tiger1.png");

    // And off again, into the bag.
    Tap(Box(0));
    Tap({WndId::MagicWeapon, Wnd::kAction});
    ASSERT_TRUE(WaitUntil([this] { return Shown316(Equip::kState) == "已装备"; }));
    EXPECT_EQ(Shown316(Equip::kAction), "卸下");
    Tap({WndId::MagicWeaponEquip, Equip::kAction});
    ASSERT_TRUE(WaitUntil([&] { return !Window()->IsEquipped(); }));
    EXPECT_EQ(Shown(Wnd::kAction), "装备");
    // The container's address is compared, so this shows that the server itself has the weapon
    // back in the bag.
    EXPECT_TRUE(server::FindGoods(GetLord(), tiger).container == &GetLord().bag);
}

TEST_F(MagicWeapons, UnloadingIntoFullBagsSaysSoAndAHeroTooLowCannotEquip)
{
    ASSERT_TRUE(OpenFromHeroWindow());
    const Uid worn = WeaponUid(MagicWeapon(0, 2));
    // The filler is ordinary equipment, so it takes up room without adding to the weapons listed.
    const int blue = server::GoodsId::Equipment(EquipmentType::Tally, server::Quality::Blue);
    // The condition does the work: it gives one piece at a time until no slot is free or the
    // server gives no more.
    while (server::CountFreeSlots(GetLord()) > 0 && server::GiveGoods(GetLord(), blue)) {
    }
    // The client has to know that the bags are full, because it is the client that refuses and
    // sends nothing.
    Settle();
    Tap({WndId::MagicWeapon, Wnd::kAction});
    ASSERT_TRUE(WaitUntil([this] { return Shown316(Equip::kState) == "已装备"; }));
    ClearSent();
    Tap({WndId::MagicWeaponEquip, Equip::kAction});
    EXPECT_TRUE(WaitForText("背包已满"));
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_TRUE(server::FindGoods(GetLord(), worn).container == &server::OwnHero(GetLord()).magicWeapons);

    // A touch on the window behind closes it.
    Tap({WndId::MagicWeapon, Wnd::kTabs, 2});
    EXPECT_TRUE(WaitUntil([] { return !FindWnd(WndId::MagicWeaponEquip); }));

    // The second hero, brought down to level 1, cannot wear the bird of level 3.
    const IHero* second = LordPart<IHeroPart>()->GetRecruitHeroByIndex(1, RecruitKind::All);
    ASSERT_TRUE(second);
    // The client's hero only supplies the database id; the level is changed on the server's hero
    // with that id and settles back to the client.
    server::SetHeroProp(GetLord(), *server::FindHero(GetLord(), second->GetHeroDBID()), en_Creature_PropID_Level, 1);
    Settle();
    // Two turns from slot 1 reach slot 3, where the third kind is.
    ASSERT_TRUE(Turn(150));
    ASSERT_TRUE(Turn(150));
    const Uid bird = WeaponUid(MagicWeapon(2, 3));
    Tap(Box(0));
    ASSERT_EQ(Window()->SelectedWeapon(), bird);
    Tap({WndId::MagicWeapon, Wnd::kAction});
    ASSERT_TRUE(WaitUntil([this] { return Shown316(Equip::kState) == "未装备"; }));
    EXPECT_EQ(ColorOf({WndId::MagicWeaponEquip, Equip::kRequirement}), (engine::Color{255, 0, 0}));
    ClearSent();
    Tap({WndId::MagicWeaponEquip, Equip::kAction});
    EXPECT_TRUE(WaitForText("武将等级不足，无法装备此法宝"));
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_TRUE(server::FindGoods(GetLord(), bird).container == &GetLord().bag);
}

TEST_F(MagicWeapons, AWeaponIsUpgradedWithItsShards)
{
    ASSERT_TRUE(OpenFromHeroWindow());
    const Uid spare = WeaponUid(MagicWeapon(0, 1));
    ClearSent();
    // Box 1 is the spare, since the worn weapon comes first in box 0.
    ASSERT_TRUE(EnterUpgradeMode(1));
    EXPECT_THAT(Sent(), ElementsAre(AskFor(spare)));
    EXPECT_EQ(Window()->GetMode(), Wnd::kUpgradeModeOn);
    EXPECT_FALSE(IsOpen({WndId::MagicWeapon, Wnd::kCarousel}));
    EXPECT_EQ(Shown(Wnd::kAction), "升级");
    EXPECT_FALSE(IsOpen({WndId::MagicWeaponUpgrade, Upgrade::kNoWeapon}));
    EXPECT_EQ(Shown314(Upgrade::kWeaponName), "青龙之魂 1级");
    EXPECT_EQ(Shown314(Upgrade::kFirstProp), "物攻+30");
    EXPECT_EQ(Shown314(Upgrade::kNextLevel), "下一级青龙精魂 2级");
    EXPECT_EQ(Shown314(Upgrade::kNextFirstProp), "物攻+60");
    EXPECT_EQ(Shown314(Upgrade::kNextSecondProp), "命中+2") << "the next level's, not the current";
    EXPECT_EQ(Shown314(Upgrade::kMaterialName), "青龙魂片 1级");
    // Held and needed: twelve shards in the bag, three of which this level takes.
    EXPECT_EQ(Shown314(Upgrade::kMaterialCount), " (12/3)");
    EXPECT_EQ(Shown314(Upgrade::kSilver), "1000");
    EXPECT_FALSE(IsOpen({WndId::MagicWeaponUpgrade, Upgrade::kGold})) << "nothing is missing";
    EXPECT_FALSE(IsOpen({WndId::MagicWeaponUpgrade, Upgrade::kUseGold}));
    EXPECT_EQ(Picture({WndId::MagicWeaponUpgrade, Upgrade::kNextSoul}), "windows/arms/soul_dragon2.png");
    Look("magicweapon-upgrade");

    // Read before the upgrade, to check afterwards that exactly 1000 was taken.
    const int silver = GetLord().Prop(en_Creature_PropID_HoldSilver);
    ClearSent();
    Tap({WndId::MagicWeapon, Wnd::kAction});
    EXPECT_TRUE(WaitForText("法宝升级成功"));
    EXPECT_THAT(Sent(), ElementsAre(UpgradeOf(spare), AskFor(spare))) << "the new level's context is asked for";
    ASSERT_TRUE(WaitUntil([this] { return Shown314(Upgrade::kWeaponName) == "青龙精魂 2级"; }));
    EXPECT_EQ(server::FindGoods(GetLord(), spare)->id, MagicWeapon(0, 2));
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_HoldSilver), silver - 1000);
    // 12 - 3 = 9 shards remain, and the count for the next level, which needs six, is shown as
    // 9/6.
    EXPECT_EQ(server::CountGoods(GetLord(), SoulShard(0)), 9);
    EXPECT_EQ(Shown314(Upgrade::kMaterialCount), " (9/6)");
    // The upgrade keeps the weapon's uid, so the selection still holds although the goods id has
    // changed.
    EXPECT_EQ(Window()->SelectedWeapon(), spare);

    // Closing the upgrade window goes back to equipping.
    Tap({WndId::MagicWeaponUpgrade, Upgrade::kClose});
    EXPECT_TRUE(WaitUntil([] { return !UpgradeWindow() && Window()->GetMode() == Wnd::kEquipMode; }));
    EXPECT_TRUE(IsOpen({WndId::MagicWeapon, Wnd::kCarousel}));
    EXPECT_EQ(Shown(Wnd::kAction), "装备");

    // A result that comes only now neither reopens it nor asks for more.
    ClearSent();
    // The message text still appears, but with the upgrade window closed a success must not change
    // the mode or send another request.
    Push(MainId::Compose, ComposeMsg::Result,
         SMagicWeaponUpgradeResult{ComposeKind::MagicWeapon, MagicWeaponCode::Done, spare});
    EXPECT_TRUE(WaitForText("法宝升级成功"));
    Settle();
    EXPECT_FALSE(UpgradeWindow());
    EXPECT_EQ(Window()->GetMode(), Wnd::kEquipMode);
    EXPECT_EQ(Window()->SelectedWeapon(), spare);
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(MagicWeapons, MissingShardsArePaidInGoldAfterOnePrompt)
{
    ASSERT_TRUE(OpenFromHeroWindow());
    ASSERT_TRUE(Turn(150));
    ASSERT_TRUE(Turn(150));
    const Uid bird = WeaponUid(MagicWeapon(2, 3));
    ASSERT_TRUE(EnterUpgradeMode(0));
    // The lord has no shards of this kind, so all nine are missing, at 90 gold in total.
    EXPECT_EQ(Shown314(Upgrade::kMaterialCount), " (0/9)");
    EXPECT_EQ(ColorOf({WndId::MagicWeaponUpgrade, Upgrade::kMaterialCount}), (engine::Color{255, 0, 0}));
    EXPECT_EQ(Shown314(Upgrade::kGold), "90");
    EXPECT_TRUE(IsOpen({WndId::MagicWeaponUpgrade, Upgrade::kUseGold}));
    // The button's state serves as the tick: Disabled means that gold is not chosen, Up means that
    // it is.
    EXPECT_EQ(Find<XButton>({WndId::MagicWeaponUpgrade, Upgrade::kUseGold})->getButtonState(), ButtonState::Disabled);

    // Without gold the missing shards stop it.
    ClearSent();
    Tap({WndId::MagicWeapon, Wnd::kAction});
    EXPECT_TRUE(WaitForText("材料不足"));
    EXPECT_THAT(Sent(), IsEmpty());

    // With gold, the prompt asks once; ticked, it asks no more.
    Tap({WndId::MagicWeaponUpgrade, Upgrade::kUseGold});
    EXPECT_TRUE(UpgradeWindow()->UsesGold());
    EXPECT_EQ(Find<XButton>({WndId::MagicWeaponUpgrade, Upgrade::kUseGold})->getButtonState(), ButtonState::Up);
    Tap({WndId::MagicWeapon, Wnd::kAction});
    ASSERT_TRUE(WaitUntil([this] { return IsOpen({WndId::Prompt, CPromptWnd::kDontAsk}); }));
    EXPECT_EQ(Text({WndId::Prompt, CPromptWnd::kText}), "是否确定花费90元宝替换材料？");
    // Nothing goes out until the prompt is confirmed, as gold would be spent.
    EXPECT_THAT(Sent(), IsEmpty());
    Look("magicweapon-gold-prompt");
    const int gold = GetLord().Prop(en_Creature_PropID_HoldGold);
    // Ticked before confirming, so that the answer carries the choice; GetPromptChoice reads it
    // back below.
    Tap({WndId::Prompt, CPromptWnd::kDontAsk});
    Tap({WndId::Prompt, CPromptWnd::kConfirm});
    EXPECT_THAT(Sent(), ElementsAre(UpgradeOf(bird), AskFor(bird)));
    ASSERT_TRUE(WaitUntil([this] { return Shown314(Upgrade::kWeaponName) == "朱雀真魂 4级"; }));
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_HoldGold), gold - 90);
    EXPECT_EQ(UpgradeWindow()->GetPromptChoice(), Upgrade::kDontAsk);

    ClearSent();
    Tap({WndId::MagicWeapon, Wnd::kAction});
    // The choice outlives the first upgrade, so going from level 4 to 5 sends the request at once.
    EXPECT_THAT(Sent(), ElementsAre(UpgradeOf(bird), AskFor(bird))) << "no second prompt";
    ASSERT_TRUE(WaitUntil([this] { return Shown314(Upgrade::kWeaponName) == "朱雀神魂 5级"; }));

    // At the top level the cost is gone, and starting says so.
    EXPECT_EQ(Shown314(Upgrade::kNextLevel), "当前法器为最大等级!");
    EXPECT_EQ(ColorOf({WndId::MagicWeaponUpgrade, Upgrade::kNextLevel}), (engine::Color{255, 0, 0}));
    // With no next level there is nothing to pay, so the costs are hidden, not shown as 0.
    EXPECT_FALSE(IsOpen({WndId::MagicWeaponUpgrade, Upgrade::kSilver}));
    EXPECT_FALSE(IsOpen({WndId::MagicWeaponUpgrade, Upgrade::kGold}));
    ClearSent();
    Tap({WndId::MagicWeapon, Wnd::kAction});
    EXPECT_TRUE(WaitForText("法宝已达最高等级"));
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(MagicWeapons, TheBagsCardOpensTheWindowOnItsWeapon)
{
    ASSERT_TRUE(EnterCity());
    const Uid bird = WeaponUid(MagicWeapon(2, 3));
    XWindow* window = OpenWnd(WndId::MagicWeapon);
    ASSERT_TRUE(window);
    // Sends the event directly first, apart from the bag's card, so that its return value and the
    // immediate jump can be checked.
    EXPECT_EQ(window->OnEvent(MagicWeaponEvent::ShowWeapon, WndArg::OfObject(bird)), 1);
    EXPECT_EQ(Window()->CurrentSlot(), 3) << "at once, without a turn";
    EXPECT_FALSE(Window()->IsTurning());
    EXPECT_THAT(Window()->SlotOrder(), ElementsAre(3, 4, 1, 2));
    EXPECT_EQ(Find(TagPath{WndId::MagicWeapon, Wnd::kCarousel, 3})->position(), (engine::Point{451, 182}));
    EXPECT_EQ(Window()->SelectedWeapon(), bird);
    EXPECT_EQ(Text({WndId::MagicWeapon, Wnd::kName}), "朱雀玄魂 三\n级");
    EXPECT_EQ(Text({WndId::MagicWeapon, Wnd::kAction}), "装备");
    EXPECT_EQ(Picture({WndId::MagicWeapon, Wnd::kDot + 2}), "common/point_white.png");
    // Goods that are no magic weapon leave it as it is.
    const Uid sword = GetLord().bag.slots.at(0)->uid;
    window->OnEvent(MagicWeaponEvent::ShowWeapon, WndArg::OfObject(sword));
    EXPECT_EQ(Window()->CurrentSlot(), 3);
    EXPECT_EQ(Window()->SelectedWeapon(), bird);
    CloseWnd(WndId::MagicWeapon);
    Settle();

    // The same through the bag's card.
    Tap({WndId::Menu, CMenuWnd::kBag});
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::PackSack); }));
    // The bag lists by kind: the best magic weapon comes first on the second page.
    Drag(TagPath{WndId::PackSack, CPackSackWnd::kGrid, 9}, engine::Point{-200, 0});
    Tap({WndId::PackSack, CPackSackWnd::kGrid, 1});
    ASSERT_TRUE(WaitUntil([this] { return Find<CMagicWeaponContainer>({WndId::PackSack, CPackSackWnd::kCard}); }));
    // The name is read while the card is still there, because using the weapon closes the bag.
    const std::string name = Text({WndId::PackSack, CPackSackWnd::kCard, CBagCard::kName});
    Tap({WndId::PackSack, CPackSackWnd::kCard, CBagCard::kUse});
    ASSERT_TRUE(WaitUntil([] { return Window() != nullptr; }));
    EXPECT_FALSE(IsOpen(WndId::PackSack));
    const IGoods* shown = FindGoods(Window()->SelectedWeapon());
    ASSERT_TRUE(shown);
    EXPECT_EQ(ToUtf8(shown->GetName()), name);
    // The goods' type counts from 0 and the slots from 1: a weapon of type 2 belongs in slot 3.
    EXPECT_EQ(Window()->CurrentSlot(), shown->GetPropNum(GoodsProp::Type) + 1);

    // A magic weapon of a kind that no slot shows is neither listed nor turned to.
    const int slot = Window()->CurrentSlot();
    // Overwrites the client's record of the bird, under the same uid, with type 6, which lies
    // beyond the slots of the carousel.
    SMAGICWEAPON_PROPERTY_PRIVATE stray{};
    stray.head.goodsId = MagicWeapon(2, 3);
    stray.head.kind = GoodsKind::MagicWeapon;
    stray.head.type = 6;
    stray.head.quality = GoodsQuality::Purple;
    stray.level = 3;
    Push(MainId::Thing, ThingMsg::PrivateContext, SThingContextHead{en_ThingGoods, bird}, stray);
    // The event has to wait for the new record; before that the client would still find the old
    // type and show slot 3.
    ASSERT_TRUE(WaitUntil([bird] { return FindGoods(bird) && FindGoods(bird)->GetPropNum(GoodsProp::Type) == 6; }));
    EXPECT_EQ(Window()->OnEvent(MagicWeaponEvent::ShowWeapon, WndArg::OfObject(bird)), 1);
    EXPECT_EQ(Window()->CurrentSlot(), slot);
    // Opened afresh, the window builds its lists from the changed goods.
    CloseWnd(WndId::MagicWeapon);
    Settle();
    ASSERT_TRUE(OpenWnd(WndId::MagicWeapon));
    // One turn for each kind brings every slot to the front once.
    for (int turn = 0; turn < Wnd::kKinds; ++turn) {
        EXPECT_THAT(Window()->ShownList(), Not(Contains(bird))) << "slot " << Window()->CurrentSlot();
        ASSERT_TRUE(Turn(150));
    }
}

TEST_F(MagicWeapons, StartingWeighsTheTopLevelFirstAndOnlyTheLatestContext)
{
    ASSERT_TRUE(OpenFromHeroWindow());
    const Uid spare = WeaponUid(MagicWeapon(0, 1));
    ASSERT_TRUE(EnterUpgradeMode(1));
    // Hands a context straight to the upgrade window, with the kind byte in front as in the
    // server's message, so the costs can be set freely.
    const auto show = [](const SMagicWeaponUpgradeLvContext_SC& context) {
        UpgradeWindow()->OnEvent(MagicWeaponUpgradeEvent::Context,
                                 WndArg(Pack(uint8_t{ComposeKind::MagicWeapon}, context)));
    };
    // Enough shards, and gold on offer: the player chooses gold.
    SMagicWeaponUpgradeLvContext_SC context{};
    context.weaponUid = spare;
    context.silverCost = 1000;
    context.nextGoodsId = MagicWeapon(0, 2);
    context.materialGoodsId = SoulShard(0);
    context.materialNeeded = 3;
    context.materialHeld = 12;
    context.goldCost = 30;
    show(context);
    // Gold can be ticked because the context names a gold cost, even though no shard is missing
    // yet.
    Tap({WndId::MagicWeaponUpgrade, Upgrade::kUseGold});
    ASSERT_TRUE(UpgradeWindow()->UsesGold());
    // A later context that the panel cannot show whole still says that shards are missing: gold is asked for.
    context.nextGoodsId = 99999;
    // Judged by the earlier counts, 12 held of 3 needed, the start would go through at once with
    // gold still ticked. By the new ones five shards are missing, so the prompt has to come first.
    context.materialNeeded = 5;
    context.materialHeld = 0;
    show(context);
    ClearSent();
    Tap({WndId::MagicWeapon, Wnd::kAction});
    EXPECT_TRUE(WaitUntil([this] { return IsOpen({WndId::Prompt, CPromptWnd::kDontAsk}); }));
    EXPECT_THAT(Sent(), IsEmpty()) << "no gold is spent unasked";
    // Closed without confirming, so the gold is not agreed to.
    Tap({WndId::Prompt, CPromptWnd::kClose});

    // At its top level a weapon says so, whatever else it would lack.
    Tap({WndId::MagicWeaponUpgrade, Upgrade::kClose});
    ASSERT_TRUE(WaitUntil([] { return !UpgradeWindow(); }));
    // One turn back from slot 1 wraps to slot 4, where the weapon of level 5 is.
    ASSERT_TRUE(Turn(-150));
    ASSERT_TRUE(EnterUpgradeMode(0));
    const Uid top = WeaponUid(MagicWeapon(3, 5));
    ASSERT_EQ(UpgradeWindow()->Weapon(), top);
    // Clearing the context leaves it without a next goods id. Silver and shards are then set out
    // of reach as well, so three reasons to refuse hold at once and only the top level may be
    // named.
    context = {};
    context.weaponUid = top;
    context.silverCost = 1'000'000;
    context.materialNeeded = 5;
    show(context);
    ClearSent();
    Tap({WndId::MagicWeapon, Wnd::kAction});
    EXPECT_TRUE(WaitForText("法宝已达最高等级"));
    EXPECT_FALSE(Shows("材料不足"));
    EXPECT_FALSE(Shows("银币不足"));
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(MagicWeapons, NineWeaponsOfAKindMakeTwoPagesThatSwipe)
{
    ASSERT_TRUE(EnterCity());
    // With the one already in the bag this makes nine. The levels given are 1, 2, 3, 4, 5, 1, 2
    // and 3.
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(server::GiveGoods(GetLord(), MagicWeapon(1, 1 + i % 5)));
    Settle();
    ASSERT_TRUE(OpenWnd(WndId::MagicWeapon));
    ASSERT_TRUE(Turn(150));
    ASSERT_EQ(Window()->ShownList().size(), 9u);
    EXPECT_EQ(Window()->PageCount(), 2);
    // By the server's sort key: the better quality first.
    const auto level = [](Uid uid) { return FindGoods(uid)->GetPropNum(GoodsProp::Level); };
    EXPECT_EQ(level(Window()->ShownList().front()), 5);
    EXPECT_EQ(level(Window()->ShownList().back()), 1);
    EXPECT_TRUE(Find<XButton>({WndId::MagicWeapon, Wnd::kNext})->IsEnabled());
    const XViewBoxs* second = Window()->PageGrid(2);
    ASSERT_TRUE(second);
    // The second page has all its eight boxes although only one is filled; the empty ones are
    // disabled.
    EXPECT_EQ(second->GetViewBoxNum(), 8);
    EXPECT_TRUE(second->GetViewBoxsArray()[0]->IsEnabled());
    EXPECT_FALSE(second->GetViewBoxsArray()[1]->IsEnabled());

    // 100 exactly is no swipe; 101 is.
    Drag(OnScreen({500, 70}), OnScreen({400, 70}));
    Wait(0.7);
    EXPECT_EQ(Window()->CurrentPage(), 1);
    Drag(OnScreen({500, 70}), OnScreen({399, 70}));
    ASSERT_TRUE(WaitUntil([] { return Window()->CurrentPage() == 2 && !Window()->IsPaging(); }));
    EXPECT_FALSE(Find<XButton>({WndId::MagicWeapon, Wnd::kNext})->IsEnabled());
    EXPECT_TRUE(Find<XButton>({WndId::MagicWeapon, Wnd::kPrevious})->IsEnabled());
    EXPECT_EQ(Window()->CurrentSlot(), 2) << "a swipe on the boxes leaves the carousel";
    Look("magicweapon-page2");

    // A successful upgrade of the ninth weapon selects its box and goes to its page.
    Tap({WndId::MagicWeapon, Wnd::kPrevious});
    ASSERT_TRUE(WaitUntil([] { return Window()->CurrentPage() == 1 && !Window()->IsPaging(); }));
    const Uid ninth = Window()->ShownList().back();
    // The result is made up and the server's weapon stays as it was; only the window's reaction to
    // a success is under test.
    Push(MainId::Compose, ComposeMsg::Result,
         SMagicWeaponUpgradeResult{ComposeKind::MagicWeapon, MagicWeaponCode::Done, ninth});
    EXPECT_TRUE(WaitUntil([] { return Window()->CurrentPage() == 2; }));
    // Tags run on across pages, so the ninth weapon has tag 8 on page 2.
    EXPECT_EQ(Window()->PageGrid(2)->GetSelected()->tag(), 8);
    EXPECT_EQ(Window()->SelectedWeapon(), ninth);
}

TEST_F(MagicWeapons, TheServerAnswersWhatCannotBeUpgradedOrPaidFor)
{
    ASSERT_TRUE(OpenFromHeroWindow());
    const Uid top = WeaponUid(MagicWeapon(3, 5));
    const Uid spare = WeaponUid(MagicWeapon(0, 1));
    ClearSent();
    // Sent past the window, whose own checks would stop it, so that the refusal comes from the
    // server.
    g_GlobalClient.SendDataToScene(UpgradeOf(top));
    EXPECT_TRUE(WaitForText("法宝已达最高等级"));
    // The list holds just the test's own request; after a success a request for the new context
    // would follow it.
    EXPECT_THAT(Sent(), ElementsAre(UpgradeOf(top))) << "a refusal asks nothing more";

    // One silver short of the 1000 that this level costs.
    GetLord().SetProp(en_Creature_PropID_HoldSilver, 999);
    g_GlobalClient.SendDataToScene(UpgradeOf(spare));
    EXPECT_TRUE(WaitForText("银币不足"));
    EXPECT_EQ(server::FindGoods(GetLord(), spare)->id, MagicWeapon(0, 1));
    EXPECT_EQ(server::CountGoods(GetLord(), SoulShard(0)), 12) << "nothing is taken";

    // Gold pays for missing shards only when the lord has it.
    GetLord().SetProp(en_Creature_PropID_HoldSilver, 100000);
    // One gold short of the 90 for the nine missing shards. The silver would be enough and still
    // must not be taken.
    GetLord().SetProp(en_Creature_PropID_HoldGold, 89);
    g_GlobalClient.SendDataToScene(UpgradeOf(WeaponUid(MagicWeapon(2, 3))));
    EXPECT_TRUE(WaitForText("元宝不足"));
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_HoldSilver), 100000);

    // The answers that this server never gives have their messages too, and none of them counts as done.
    ClearSent();
    // Upgraded has the same text as a success, yet it is not Done, so it must not ask for a new
    // context either.
    const std::pair<uint16_t, const char*> others[] = {
        {MagicWeaponCode::BagFull, "背包已满"},
        {MagicWeaponCode::Upgraded, "法宝升级成功"},
        {MagicWeaponCode::NotEnoughMaterial, "材料不足"},
    };
    for (const auto& [code, text] : others) {
        Push(MainId::Compose, ComposeMsg::Result, SMagicWeaponUpgradeResult{ComposeKind::MagicWeapon, code, spare});
        EXPECT_TRUE(WaitForText(text)) << code;
    }
    EXPECT_THAT(Sent(), IsEmpty());
    // The results name the spare, but only a success moves the selection.
    EXPECT_EQ(Window()->SelectedWeapon(), WeaponUid(MagicWeapon(0, 2))) << "the worn one stays chosen";
}

TEST_F(MagicWeapons, MalformedOrStrayAnswersChangeNothing)
{
    ASSERT_TRUE(OpenFromHeroWindow());
    const Uid worn = WeaponUid(MagicWeapon(0, 2));
    // Box 0 is the worn weapon of level 2, whose next level costs 2000 silver; that figure shows
    // below whether the panel was touched.
    ASSERT_TRUE(EnterUpgradeMode(0));
    ClearSent();
    // Results: empty, of another kind, a success cut short, an unknown code.
    Push(MainId::Compose, ComposeMsg::Result);
    Push(MainId::Compose, ComposeMsg::Result, SMagicWeaponUpgradeResult{ComposeKind::Equipment, 1, worn});
    // The message is packed whole and then cut to its two head bytes and ten of the result, so it
    // claims a success without being complete.
    Push(Bytes(Pack(SMessageHead{MainId::Compose, ComposeMsg::Result},
                    SMagicWeaponUpgradeResult{ComposeKind::MagicWeapon, MagicWeaponCode::Done, worn}))
             .first(2 + 10));
    Push(MainId::Compose, ComposeMsg::Result, SMagicWeaponUpgradeResult{ComposeKind::MagicWeapon, uint16_t{77}, worn});
    Settle();
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_EQ(Window()->OnEvent(MagicWeaponEvent::UpgradeResult, WndArg(Bytes())), 0);

    // A context one byte short, or for another weapon, leaves the panel as it is.
    SMagicWeaponUpgradeLvContext_SC context{};
    context.weaponUid = worn;
    context.silverCost = 7;
    context.nextGoodsId = MagicWeapon(0, 3);
    context.materialGoodsId = SoulShard(0);
    // Packed before the uid is changed below, so this copy still names the right weapon and serves
    // as the valid context at the end.
    const Buffer whole = Pack(uint8_t{ComposeKind::MagicWeapon}, context);
    // Cut to 37 bytes the context is refused, while the same buffer whole is accepted below.
    EXPECT_EQ(UpgradeWindow()->OnEvent(MagicWeaponUpgradeEvent::Context, WndArg(Bytes(whole).first(37))), 0);
    context.weaponUid = worn + 1;
    UpgradeWindow()->OnEvent(MagicWeaponUpgradeEvent::Context, WndArg(Pack(uint8_t{3}, context)));
    // Still the server's figure, so neither the short context nor the one for another weapon was
    // shown; both carried 7.
    EXPECT_EQ(Shown314(Upgrade::kSilver), "2000");
    EXPECT_EQ(UpgradeWindow()->OnEvent(MagicWeaponUpgradeEvent::Context, WndArg(whole)), 1);
    EXPECT_EQ(Shown314(Upgrade::kSilver), "7");

    // The equip window takes 24 bytes only.
    XWindow* equip = OpenWnd(WndId::MagicWeaponEquip);
    ASSERT_TRUE(equip);
    // The record is cut by one byte below and must be refused without leaving a weapon behind in
    // the window.
    const Buffer record = Pack(SMagicWeaponEquipContext{-1, 0, worn, 1, {}});
    EXPECT_EQ(equip->OnEvent(MagicWeaponEquipEvent::Show, WndArg(Bytes(record).first(23))), 0);
    EXPECT_EQ(FindWnd<Equip>(WndId::MagicWeaponEquip)->Weapon(), kNoUid);
    CloseWnd(WndId::MagicWeaponEquip);

    // Closing in the middle of a turn, then a change of map, leave nothing behind.
    Tap({WndId::MagicWeaponUpgrade, Upgrade::kClose});
    Settle();
    // Starts a turn and closes the window at once, without Turn's wait, so that the close falls
    // into the motion.
    Drag(OnScreen({700, 320}), OnScreen({500, 320}));
    Tap({WndId::MagicWeapon, Wnd::kClose});
    EXPECT_FALSE(IsOpen(WndId::MagicWeaponUpgrade));
    ASSERT_TRUE(ChangeMap());
    // The windows are gone by now, so this success has nothing to select and nothing to ask for.
    Push(MainId::Compose, ComposeMsg::Result,
         SMagicWeaponUpgradeResult{ComposeKind::MagicWeapon, MagicWeaponCode::Done, worn});
    // Gives anything left over from the turn or the late result a second to run before the test
    // ends.
    Wait(1);
}

} // namespace
