/*
 * Checks the two cards that describe an item: one shows a prize by its goods id, the other an
 * owned item by its uid, with a button to equip or unload it. The tests open a card, hand it an
 * event directly as its owner would, and read its texts, pictures and buttons. Equipping is
 * followed through to the client's containers, where the item has to leave the bag and appear on
 * the hero, or the other way round. Hero properties are set on the server first and awaited on the
 * client.
 */
#include "IContainer.h"
#include "IContainerHolder.h"
#include "server/lord/GoodsTypes.h"
#include "server/lord/Heroes.h"
#include "server/lord/Holdings.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "windows/hero/AttackLookEquipmentWnd.h"
#include "windows/hero/EquipmentPropToolTipWnd.h"
#include "world/Lord.h"

using namespace ::testing;
using server::GoodsId::Equipment;
using server::GoodsId::Fragment;

namespace {

// In design units, which OnScreen converts before the tap. The point has to lie outside both
// cards, because a touch there is expected to close them.
constexpr engine::Point kBesideTheCard{120, 560};

/// The two goods cards, opened as the windows that own them open them.
class GoodsCard : public CityJourney {
protected:
    // Gives null when the thing has no such part. Bag() and Worn() dereference the result
    // unchecked, so they need a lord in the city and a hero that the client knows.
    static IContainer* ContainerOf(const IThing* thing, unsigned partId)
    {
        const auto* holder = PartOf<IContainerHolder>(thing, partId);
        return holder ? holder->GetContainer() : nullptr;
    }
    static IContainer& Bag() { return *ContainerOf(Lord(), PartId::Packet); }
    IContainer& Worn() { return *ContainerOf(FindHero(OwnHeroId()), PartId::Equipment); }
    int OwnHeroId() { return server::OwnHero(GetLord()).DbId(); }

    // Empty slots give null and are passed over. With several items of one goods id the lowest
    // slot wins. The container owns the result, so tests keep the uid for anything they look up
    // after a move.
    static const IContainerGoods* InBag(int goodsId)
    {
        for (int slot = 0; slot < Bag().GetSize(); ++slot)
            if (const IContainerGoods* goods = Bag().GetGoods(slot); goods && goods->GetGoodsID() == goodsId)
                return goods;
        return nullptr;
    }

    // Sets the property on the server and waits until the client's hero has it. A failed ASSERT
    // here leaves only this helper; the test itself goes on.
    void SetOwnHero(int propertyId, int value)
    {
        server::Hero& hero = server::OwnHero(GetLord());
        server::SetHeroProp(GetLord(), hero, propertyId, value);
        ASSERT_TRUE(WaitUntil([&] { return PropOf(FindHero(hero.DbId()), propertyId) == value; }));
    }

    // Sends the event straight to the window, which must answer 1 for having taken it. The goods
    // id alone is enough, as a prize is not yet an item in a container.
    void ShowPrize(unsigned event, int goodsId)
    {
        auto* card = OpenWnd<CAttackLookEquipmentWnd>(WndId::AttackLookEquipment);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->OnEvent(event, WndArg::Numbers(goodsId)), 1);
        Settle();
    }

    // The record names the hero, the item and the action for the button. It is a temporary that
    // lives until OnEvent has returned.
    void ShowOwned(unsigned event, Uid uid, int action)
    {
        auto* card = OpenWnd<CEquipmentPropToolTipWnd>(WndId::EquipmentPropToolTip);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->OnEvent(event, WndArg::OfObject(SEquipmentPropToolTipContext{OwnHeroId(), uid, action})), 1);
        Settle();
    }
};

TEST_F(GoodsCard, APrizeShowsItsFrameNamePropertiesAndClosesOnATouchBeside)
{
    ASSERT_TRUE(EnterCity());
    ShowPrize(CAttackLookEquipmentWnd::kFromTollGate, Equipment(EquipmentType::Weapon, server::Quality::Purple));
    const TagPath card = WndId::AttackLookEquipment;
    EXPECT_EQ(Text({WndId::AttackLookEquipment, CAttackLookEquipmentWnd::kName}), "百炼刀");
    EXPECT_EQ(Text({WndId::AttackLookEquipment, CAttackLookEquipmentWnd::kNeedLevel}), "40级");
    EXPECT_EQ(Text({WndId::AttackLookEquipment, CAttackLookEquipmentWnd::kType}), "武器");
    EXPECT_THAT(Texts(card), IsSupersetOf({"物攻+120", "武力+15", "暴击+6"}));
    EXPECT_THAT(Pictures({WndId::AttackLookEquipment, CAttackLookEquipmentWnd::kPicture}),
                IsSupersetOf({"staticimg/purple.png"}));

    TapAt(OnScreen(kBesideTheCard));
    // Closing after a touch beside the card is waited for, whereas the close button further down
    // must work at once.
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(card); }));

    // A fragment names itself and shows what the whole item gives.
    ShowPrize(CAttackLookEquipmentWnd::kFromBattleNews, Fragment(EquipmentType::Tally, server::Quality::Orange));
    EXPECT_EQ(Text({WndId::AttackLookEquipment, CAttackLookEquipmentWnd::kType}), "碎片");
    EXPECT_THAT(Pictures({WndId::AttackLookEquipment, CAttackLookEquipmentWnd::kPicture}),
                IsSupersetOf({"staticimg/orange.png"}));
    EXPECT_THAT(Texts(card), IsSupersetOf({"统帅+32", "血量+320", "反击+8"}));

    // A second item takes the place of the first.
    ShowPrize(CAttackLookEquipmentWnd::kFromBattleNews, Equipment(EquipmentType::Horse, server::Quality::Green));
    EXPECT_EQ(Text({WndId::AttackLookEquipment, CAttackLookEquipmentWnd::kType}), "战马");
    EXPECT_THAT(Texts(card), Contains("血量+200"));
    // The card was not closed after the fragment, so a line left over from it would show here.
    // Contains alone would not notice such a leftover.
    EXPECT_THAT(Texts(card), Not(Contains("统帅+32")));
    Tap({WndId::AttackLookEquipment, CAttackLookEquipmentWnd::kClose});
    EXPECT_FALSE(IsOpen(card));
}

TEST_F(GoodsCard, AnItemFromTheBagIsEquippedAndUnloadedAgain)
{
    ASSERT_TRUE(EnterCity());
    // Level 45 is above the 40 that this sword asks for, and occupation 1 suits it, so nothing
    // stands in the way of equipping.
    SetOwnHero(en_Creature_PropID_Level, 45);
    SetOwnHero(en_Creature_PropID_OccupationID, 1);
    const IContainerGoods* sword = InBag(Equipment(EquipmentType::Weapon, server::Quality::Purple));
    ASSERT_TRUE(sword);
    // The uid stays the same when the item changes containers, so it finds the item on the hero
    // and later in the bag again.
    const Uid uid = sword->GetUID();

    ShowOwned(CEquipmentPropToolTipWnd::kShowWithActions, uid, CEquipmentPropToolTipWnd::kEquip);
    const TagPath card = WndId::EquipmentPropToolTip;
    EXPECT_EQ(Text({WndId::EquipmentPropToolTip, CEquipmentPropToolTipWnd::kActionButton}), "装备");
    EXPECT_EQ(Text({WndId::EquipmentPropToolTip, CEquipmentPropToolTipWnd::kName}), "百炼刀");
    EXPECT_EQ(Text({WndId::EquipmentPropToolTip, CEquipmentPropToolTipWnd::kLevel}), "强化+0");
    EXPECT_THAT(Texts(card), IsSupersetOf({"物攻+120", "武力+15", "暴击+6"}));
    // An item at +0 has no section of added properties; the worn items at +5 in a later test do.
    EXPECT_THAT(Texts(card), Not(Contains("附加：")));
    EXPECT_TRUE(IsOpen({WndId::EquipmentPropToolTip, CEquipmentPropToolTipWnd::kStrengthen}));

    Tap({WndId::EquipmentPropToolTip, CEquipmentPropToolTipWnd::kActionButton});
    // The card closes with the tap, before the server has answered; the move itself is awaited
    // below.
    EXPECT_FALSE(IsOpen(card));
    ASSERT_TRUE(WaitUntil([&] { return Worn().GetGoods(uid); }));
    // The item is moved and not copied: once worn, it must be out of the bag.
    EXPECT_FALSE(Bag().GetGoods(uid));

    ShowOwned(CEquipmentPropToolTipWnd::kShowWithActions, uid, CEquipmentPropToolTipWnd::kUnload);
    EXPECT_EQ(Text({WndId::EquipmentPropToolTip, CEquipmentPropToolTipWnd::kActionButton}), "卸下");
    Tap({WndId::EquipmentPropToolTip, CEquipmentPropToolTipWnd::kActionButton});
    ASSERT_TRUE(WaitUntil([&] { return Bag().GetGoods(uid); }));
    EXPECT_FALSE(Worn().GetGoods(uid));
}

TEST_F(GoodsCard, EquippingRefusesTheWrongOccupationBeforeTheLevelAndSendsNothing)
{
    ASSERT_TRUE(EnterCity());
    // Level and occupation are both wrong at first, so the message that appears tells which of
    // them is checked first.
    SetOwnHero(en_Creature_PropID_Level, 10);
    SetOwnHero(en_Creature_PropID_OccupationID, 2);
    // For warriors, from level 60.
    const IContainerGoods* halberd = InBag(Equipment(EquipmentType::Weapon, server::Quality::Orange));
    ASSERT_TRUE(halberd);
    const Uid uid = halberd->GetUID();

    ShowOwned(CEquipmentPropToolTipWnd::kShowWithActions, uid, CEquipmentPropToolTipWnd::kEquip);
    EXPECT_EQ(Text({WndId::EquipmentPropToolTip, CEquipmentPropToolTipWnd::kType}), "武器(猛士)");
    ClearSent();
    Tap({WndId::EquipmentPropToolTip, CEquipmentPropToolTipWnd::kActionButton});
    EXPECT_TRUE(WaitForText("职业不符，无法装备"));
    EXPECT_FALSE(Shows("武将等级不足，无法装备"));

    // Now only the level is wrong, 10 against 60, and the second message has its turn.
    SetOwnHero(en_Creature_PropID_OccupationID, 1);
    ShowOwned(CEquipmentPropToolTipWnd::kShowWithActions, uid, CEquipmentPropToolTipWnd::kEquip);
    Tap({WndId::EquipmentPropToolTip, CEquipmentPropToolTipWnd::kActionButton});
    EXPECT_TRUE(WaitForText("武将等级不足，无法装备"));
    // Nothing was cleared since before the first attempt, so this covers both refusals.
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_TRUE(Bag().GetGoods(uid));
}

TEST_F(GoodsCard, ReadOnlyShowsNoButtonsAndATallyCannotBeStrengthened)
{
    ASSERT_TRUE(EnterCity());
    const IContainer* worn = &Worn();
    ASSERT_GT(worn->GetGoodsNumber(), 0);
    const IContainerGoods* armour = nullptr;
    // Any worn item will do, so the search stops at the first slot that is filled.
    for (int slot = 0; slot < worn->GetSize() && !armour; ++slot)
        armour = worn->GetGoods(slot);
    ASSERT_TRUE(armour);

    // An action is passed along on purpose: the read-only event must hide the buttons whatever the
    // record says.
    ShowOwned(CEquipmentPropToolTipWnd::kShowReadOnly, armour->GetUID(), CEquipmentPropToolTipWnd::kEquip);
    auto* card = FindWnd<CEquipmentPropToolTipWnd>(WndId::EquipmentPropToolTip);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->GetPath(), CEquipmentPropToolTipWnd::kReadOnly);
    EXPECT_FALSE(IsOpen({WndId::EquipmentPropToolTip, CEquipmentPropToolTipWnd::kActionButton}));
    EXPECT_FALSE(IsOpen({WndId::EquipmentPropToolTip, CEquipmentPropToolTipWnd::kStrengthen}));
    // The veteran's worn items are strengthened and carry a critical bonus.
    EXPECT_EQ(Text({WndId::EquipmentPropToolTip, CEquipmentPropToolTipWnd::kLevel}), "强化+5");
    EXPECT_THAT(Texts(WndId::EquipmentPropToolTip), IsSupersetOf({"附加：", "暴击+3"}));

    // Anything but the card's own record is refused and changes nothing.
    EXPECT_EQ(card->OnEvent(CEquipmentPropToolTipWnd::kShowWithActions, WndArg::Numbers(7)), 0);
    EXPECT_EQ(card->GetPath(), CEquipmentPropToolTipWnd::kReadOnly);
    EXPECT_EQ(card->Context().goodsUid, armour->GetUID());
    TapAt(OnScreen(kBesideTheCard));
    ASSERT_TRUE(WaitUntil([&] { return !IsOpen(WndId::EquipmentPropToolTip); }));

    const IContainerGoods* tally = InBag(Equipment(EquipmentType::Tally, server::Quality::Green));
    ASSERT_TRUE(tally);
    ShowOwned(CEquipmentPropToolTipWnd::kShowWithActions, tally->GetUID(), CEquipmentPropToolTipWnd::kEquip);
    EXPECT_FALSE(IsOpen({WndId::EquipmentPropToolTip, CEquipmentPropToolTipWnd::kStrengthen}));
    EXPECT_EQ(Text({WndId::EquipmentPropToolTip, CEquipmentPropToolTipWnd::kLevel}), "1级");
    // With the strengthen button hidden, the action button stands at 572. With both shown it
    // stands at 452, as checked after the refill, so the card has to move it in both directions.
    EXPECT_EQ(InDesign(CenterOf({WndId::EquipmentPropToolTip, CEquipmentPropToolTipWnd::kActionButton})).x, 572);

    // Refilled with a sword, the card has both buttons in their places again, and only the sword's lines.
    auto* refilled = FindWnd<CEquipmentPropToolTipWnd>(WndId::EquipmentPropToolTip);
    const IContainerGoods* sword = InBag(Equipment(EquipmentType::Weapon, server::Quality::Purple));
    ASSERT_TRUE(refilled && sword);
    // Sent to the card that is already open, without OpenWnd, so the layout left by the tally has
    // to be undone by the refill itself.
    refilled->OnEvent(CEquipmentPropToolTipWnd::kShowWithActions,
                      WndArg::OfObject(SEquipmentPropToolTipContext{OwnHeroId(), sword->GetUID(), 0}));
    Settle();
    EXPECT_TRUE(IsOpen({WndId::EquipmentPropToolTip, CEquipmentPropToolTipWnd::kStrengthen}));
    EXPECT_EQ(InDesign(CenterOf({WndId::EquipmentPropToolTip, CEquipmentPropToolTipWnd::kActionButton})).x, 452);
    EXPECT_EQ(Text({WndId::EquipmentPropToolTip, CEquipmentPropToolTipWnd::kLevel}), "强化+0");
    EXPECT_THAT(Texts(WndId::EquipmentPropToolTip), Contains("物攻+120"));
    EXPECT_THAT(Texts(WndId::EquipmentPropToolTip), Not(Contains("附加：")));
}

} // namespace
