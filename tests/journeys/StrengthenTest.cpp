/*
 * Drives the strengthening window against the practice server, comparing what the panel shows with
 * the messages sent and with the goods and silver the server keeps. Choosing a row asks the server
 * for that item's odds and cost, and the answer fills the panel; the strengthen button sends a
 * second kind of request, whose result plays an animation and, on success, leads to a new
 * question. Other tests push hand-made answers or change the map in the middle of this exchange.
 * The server's state can be edited directly, but the client learns of it only through messages.
 */
#include "protocol/ColdTime.h"
#include "protocol/Compose.h"
#include "protocol/Properties.h"
#include "server/Lord.h"
#include "server/lord/Goods.h"
#include "server/lord/Heroes.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XProgressbar.h"
#include "ui/widgets/XScrollView.h"
#include "ui/widgets/XTapMenu.h"
#include "ui/widgets/XViewBoxs.h"
#include "windows/city/MenuWnd.h"
#include "windows/hero/EquipmentPropToolTipWnd.h"
#include "windows/hero/StrengthenWnd.h"
#include "wndevents/Forge.h"
#include "world/Lord.h"

using namespace ::testing;

namespace {

using Wnd = CStrengthenWnd;

/// The wire form of a request: main 16, the sub id, kind 1, the goods UID and the gold byte.
Buffer Request(const char* head, Uid goods, const char* gold)
{
    Buffer bytes = Hex(head);
    Append(bytes, goods);
    Append(bytes, Hex(gold));
    return bytes;
}

// Sub id 1 asks for an item's odds and cost and spends nothing. The gold byte is "01" while the
// gold toggle is on, since gold changes the odds in the answer.
Buffer AskFor(Uid goods, const char* gold = "00")
{
    return Request("10 01 01", goods, gold);
}

// Sub id 0 is the attempt itself, which is paid for whether it succeeds or not.
Buffer StrengthenOf(Uid goods, const char* gold = "00")
{
    return Request("10 00 01", goods, gold);
}

/// Strengthening against the practice server; the veteran's own hero wears four pieces at level 5.
class Strengthening : public CityJourney {
protected:
    static Wnd* Window() { return FindWnd<Wnd>(WndId::Strengthen); }

    Result OpenFromMenu()
    {
        if (auto entered = EnterCity(); !entered)
            return entered;
        // The city can be entered before the menu button is there to be touched, so the tap waits
        // for it.
        if (auto menu = WaitUntil([this] { return IsOpen({WndId::Menu, CMenuWnd::kStrengthen}); }); !menu)
            return menu;
        Tap({WndId::Menu, CMenuWnd::kStrengthen});
        // The grid is part of the condition because Row() uses it without a null check.
        return WaitUntil([] { return Window() && Window()->Grid(); });
    }

    /// The goods that the own hero wears, in slot order, as the server keeps them.
    std::vector<Uid> Worn()
    {
        std::vector<Uid> uids;
        // Empty slots and goods of other kinds are skipped, so an index here is a place in the
        // list and not a slot number. It matches the window's rows: 0 is the weapon and 1 the
        // armour. The list is built anew on each call.
        for (const auto& goods : server::OwnHero(GetLord()).equipment.slots)
            if (goods && server::TypeOf(*goods).kind == GoodsKind::Equipment)
                uids.push_back(goods->uid);
        return uids;
    }

    // Rows count from 0. The window and its grid must exist, and at() throws for a row past the
    // end, or for a negative one, which the cast turns into a huge number.
    const engine::Node* Row(int row) const
    {
        return Window()->Grid()->GetViewBoxsArray().at(static_cast<size_t>(row)).get();
    }

    /// The level label of a row.
    std::string RowLevel(int row) const { return Text(Row(row)->childByTag(Wnd::kRowLevel)); }

    // A missing node, a node that is no label and a hidden label all read as empty, so an expected
    // "" does not tell these cases apart.
    std::string Text(const engine::Node* node) const
    {
        const auto* label = dynamic_cast<const XLabel*>(node);
        return label && label->isVisible() ? label->getString() : std::string();
    }
    // The overload above hides the base class's Text in this class, so this one passes paths on to
    // it.
    std::string Text(const TagPath& path) const { return Journey::Text(path); }

    std::string Shown(int control) const { return Text({WndId::Strengthen, control}); }

    // Being enabled is not enough: the button must also be in its Up state. A missing button
    // counts as off.
    bool StrengthenOn() const
    {
        const auto* button = Find<XButton>({WndId::Strengthen, Wnd::kStrengthen});
        return button && button->IsEnabled() && button->getButtonState() == ButtonState::Up;
    }

    int CountSent(const Buffer& message) const { return static_cast<int>(std::ranges::count(Sent(), message)); }

    // A cool-down of zero length replaces the running one, so the test can try again without
    // waiting it out.
    void EndCoolDown() { GetLord().StartColdTime(en_ColdID_Strengthen, server::Time::zero()); }

    /// The goods of the hero's weapon slot, found anew.
    server::GoodsPlace Weapon() { return server::FindGoods(GetLord(), Worn().at(0)); }

    // The tap sends the question, and the rate label stays empty until the server's answer
    // arrives, so text there means that the panel is filled.
    Result ChooseWeapon()
    {
        Tap(Row(0));
        return WaitForTextIn(Wnd::kRate);
    }

    // Any text ends this wait, including what an earlier item left behind. When the control
    // already shows something, wait for the expected value instead, as the tests do with the cost
    // and the gold odds.
    Result WaitForTextIn(int control)
    {
        return WaitUntil([this, control] { return !Shown(control).empty(); });
    }
};

TEST_F(Strengthening, TheMenuShowsTheOwnHerosEquipmentInFiveRows)
{
    ASSERT_TRUE(OpenFromMenu());
    EXPECT_EQ(Text({WndId::Strengthen, Wnd::kTabs, 1}), "主角");
    EXPECT_FALSE(IsOpen({WndId::Strengthen, Wnd::kTabs, 8})) << "a tab for each recruited hero only";
    EXPECT_EQ(Window()->ListedGoods(), Worn()) << "the magic weapon stays out";
    EXPECT_EQ(Window()->Grid()->GetViewBoxNum(), Wnd::kHeroRows);
    EXPECT_EQ(RowLevel(0), "强化+5");
    EXPECT_EQ(Window()->SelectedGoods(), kNoUid);
    EXPECT_EQ(Shown(Wnd::kName), "") << "nothing is chosen yet";

    // An empty row asks nothing and leaves the panel empty.
    ClearSent();
    // Four worn pieces fill rows 0 to 3, so row 4 is the empty fifth.
    Tap(Row(4));
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_EQ(Shown(Wnd::kRate), "");
}

TEST_F(Strengthening, AnItemIsStrengthenedThroughFailureCoolDownAndSuccess)
{
    ASSERT_TRUE(OpenFromMenu());
    const Uid weapon = Worn().at(0);
    ClearSent();
    ASSERT_TRUE(ChooseWeapon());
    EXPECT_THAT(Sent(), ElementsAre(AskFor(weapon)));
    // Level 5: 62.5% for 12000 silver.
    EXPECT_EQ(Shown(Wnd::kRate), "62%");
    // The odds of 62.5% are cut down to a whole number, not rounded up, and the bar shows the same
    // 62 as the label.
    EXPECT_EQ(Find<XProgressbar>({WndId::Strengthen, Wnd::kRateBar})->GetCurValue(), 62);
    EXPECT_EQ(Shown(Wnd::kLevel), "强化+5");
    EXPECT_EQ(Shown(Wnd::kNextLevel), "强化+6");
    EXPECT_EQ(Shown(Wnd::kCost), "12000");
    EXPECT_TRUE(IsOpen({WndId::Strengthen, Wnd::kBaseMarker}));
    EXPECT_EQ(Shown(Wnd::kAppendName), "暴击:");
    EXPECT_EQ(Shown(Wnd::kAppendValue), "3");
    EXPECT_TRUE(StrengthenOn());
    // Read before the attempt, so that the price of 12000 shows as a difference.
    const int silver = GetLord().Prop(en_Creature_PropID_HoldSilver);

    // The first try at these odds fails: silver is paid and the level stays.
    ClearSent();
    Tap({WndId::Strengthen, Wnd::kStrengthen});
    EXPECT_THAT(Sent(), ElementsAre(StrengthenOf(weapon)));
    ASSERT_TRUE(WaitUntil([this] { return Pictures(WndId::Animation).size() > 0; }));
    EXPECT_THAT(Pictures(WndId::Animation), Contains("windows/animation/strengthen_fail.png"));
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_HoldSilver), silver - 12000);
    EXPECT_EQ(RowLevel(0), "强化+5");

    // While the forge cools, the server refuses.
    // (After the city's welcome gift, which takes the floating line for itself.)
    const char* gift = "初到洛阳，总管奉上薄礼一份";
    ASSERT_TRUE(WaitForText(gift));
    // The gift line must first have been seen and then have gone. Waiting just for its absence
    // would succeed at once if it had not come yet.
    ASSERT_TRUE(WaitUntil([&] { return !Shows(gift); }));
    Tap({WndId::Strengthen, Wnd::kStrengthen});
    EXPECT_TRUE(WaitForText("强化冷却中"));
    EndCoolDown();

    // Gold raises the odds of the next try, and the panel shows the odds that will be paid for.
    ClearSent();
    // Touching the toggle sends a question of its own with the gold byte set. The odds rise by 20
    // points, so the label goes from 62% to 82%, and no gold has been spent so far.
    Tap({WndId::Strengthen, Wnd::kUseGold});
    EXPECT_THAT(Sent(), ElementsAre(AskFor(weapon, "01")));
    EXPECT_TRUE(WaitUntil([this] { return Shown(Wnd::kRate) == "82%"; }));
    EXPECT_EQ(Find<XButton>({WndId::Strengthen, Wnd::kUseGold})->GetBitmapUp()->pictureName(),
              "common/radiocheck_btn_65.png");
    const int gold = GetLord().Prop(en_Creature_PropID_HoldGold);

    ClearSent();
    Tap({WndId::Strengthen, Wnd::kStrengthen});
    // Contains is used because a success makes the window ask again, so the attempt need not be
    // the sole message. The follow-up question is counted further down.
    EXPECT_THAT(Sent(), Contains(StrengthenOf(weapon, "01")));
    ASSERT_TRUE(WaitUntil([this] { return Shown(Wnd::kLevel) == "强化+6"; }));
    EXPECT_EQ(Weapon()->strengthening, 6);
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_HoldGold), gold - 5);
    EXPECT_EQ(RowLevel(0), "强化+6");
    EXPECT_THAT(Pictures(WndId::Animation), Contains("windows/animation/strength_success1.png"));
    EXPECT_EQ(CountSent(AskFor(weapon, "01")), 1) << "asked again, with the toggle's state";

    // The cool-down counts down on the panel; its end asks once.
    ASSERT_TRUE(WaitUntil([this] { return Shown(Wnd::kCoolDown) == "00:00:09"; }));
    EXPECT_TRUE(IsOpen({WndId::Strengthen, Wnd::kCoolDownMark}));
    // Touching the shown row again keeps the count.
    Tap(Row(0));
    // The count was at 9 seconds before the touch. A value still above 5 shows that neither the
    // touch nor its answer threw the count away.
    EXPECT_GT(Window()->CoolDownSeconds(), 5);
    EXPECT_TRUE(WaitUntil([this] { return Shown(Wnd::kCoolDown) == "00:00:01"; }));
    ClearSent();
    ASSERT_TRUE(WaitUntil([this] { return !IsOpen({WndId::Strengthen, Wnd::kCoolDown}); }));
    // The wait spans several one-second ticks. A window that asked on each tick after reaching
    // zero would have sent more than one question by now.
    Wait(3.5);
    EXPECT_THAT(Sent(), ElementsAre(AskFor(weapon, "01"))) << "once, not every second";
    EXPECT_FALSE(IsOpen({WndId::Strengthen, Wnd::kCoolDownMark}));
}

TEST_F(Strengthening, AnItemAtTheTopLevelOrBeyondThePurseIsShownSo)
{
    ASSERT_TRUE(OpenFromMenu());
    // The level is written straight into the server's goods. RefreshGoods then sends the change to
    // the client, without which the row would go on showing the old level.
    Weapon()->strengthening = 20;
    server::RefreshGoods(GetLord(), Weapon());
    GetLord().SetProp(en_Creature_PropID_HoldSilver, 100);
    ASSERT_TRUE(ChooseWeapon());
    EXPECT_EQ(Shown(Wnd::kLevel), "强化+20");
    EXPECT_EQ(RowLevel(0), "强化+20");
    EXPECT_EQ(Shown(Wnd::kNextLevel), "(满级)");
    EXPECT_EQ(Find<XLabel>({WndId::Strengthen, Wnd::kNextLevel})->GetTrueTypeLabel()->color(),
              (engine::Color{255, 0, 0}));
    // With no next level, its value and the markers that point to it are hidden, and the button
    // goes off.
    EXPECT_FALSE(IsOpen({WndId::Strengthen, Wnd::kBaseNext}));
    EXPECT_FALSE(IsOpen({WndId::Strengthen, Wnd::kBaseMarker}));
    EXPECT_FALSE(IsOpen({WndId::Strengthen, Wnd::kLevelMarker}));
    EXPECT_FALSE(StrengthenOn());
    EXPECT_TRUE(WaitForText("该装备已强化到最高等级"));
    EXPECT_EQ(Shown(Wnd::kCost), "0") << "nothing more to pay for";

    // The armour's next step costs more than the lord has.
    Tap(Row(1));
    // The panel still shows the weapon's cost of "0", so the wait names the armour's 12000 and not
    // just any text.
    ASSERT_TRUE(WaitUntil([this] { return Shown(Wnd::kCost) == "12000"; }));
    // Too little silver does not turn the button off. With 100 silver against 12000, the red,
    // strokeless cost label is the sign the player gets.
    EXPECT_TRUE(StrengthenOn());
    const auto* cost = Find<XLabel>({WndId::Strengthen, Wnd::kCost});
    EXPECT_EQ(cost->GetTrueTypeLabel()->color(), (engine::Color{255, 0, 0}));
    EXPECT_FALSE(cost->isStroke());
}

TEST_F(Strengthening, AnItemOfTheBagsIsShownUnderTheBagTab)
{
    ASSERT_TRUE(OpenFromMenu());
    // The last piece of the VIP bag: the list is scrolled to put its row on top.
    const Uid cloak = GetLord().vipBag.slots.at(1)->uid;
    // The server's bag and the client's container share an id. The event below needs the client's
    // own goods object, so it is looked up there by its UID.
    const IContainerGoods* goods = FindContainer(static_cast<uint32_t>(GetLord().vipBag.id))->GetGoods(cloak);
    ASSERT_TRUE(goods);
    ClearSent();
    FindWnd<Wnd>(WndId::Strengthen)->OnEvent(StrengthenEvent::ShowItem, WndArg::OfObject<IContainerGoods>(*goods));
    Settle();
    EXPECT_EQ(Find<XTapMenu>({WndId::Strengthen, Wnd::kTabs})->GetHoldTap()->tag(), Wnd::kBagTab);
    EXPECT_EQ(Window()->SelectedGoods(), cloak);
    EXPECT_THAT(Sent(), ElementsAre(AskFor(cloak)));
    const std::vector<Uid> listed = Window()->ListedGoods();
    EXPECT_EQ(listed.back(), cloak);
    // Each listed UID is looked up on the server's side, because the kind and type of goods are
    // checked against the server's data.
    for (const Uid uid : listed) {
        const server::GoodsPlace place = server::FindGoods(GetLord(), uid);
        ASSERT_TRUE(place);
        EXPECT_NE(server::TypeOf(*place).type, EquipmentType::Tally) << "tallies are never strengthened";
        EXPECT_EQ(server::TypeOf(*place).kind, GoodsKind::Equipment);
    }
    const float height = static_cast<float>(listed.size()) * Wnd::kRowHeight;
    const auto* list = Find<XScrollView>({WndId::Strengthen, Wnd::kList});
    // An offset of kListHeight - height puts the first row on top, and each row further down adds
    // one kRowHeight. The last of n rows therefore adds n - 1 of them, which comes to kListHeight
    // - kRowHeight whatever n is.
    EXPECT_EQ(list->getContentOffset().y,
              static_cast<float>(listed.size() - 1) * Wnd::kRowHeight + Wnd::kListHeight - height);
    EXPECT_TRUE(WaitForTextIn(Wnd::kRate));

    // Back to the hero by its tab, which also turns the gold off, in look as in state.
    Tap({WndId::Strengthen, Wnd::kUseGold});
    // The toggle has to be on here, or finding it off after the change of tab would prove nothing.
    ASSERT_TRUE(Window()->UsesGold());
    Tap({WndId::Strengthen, Wnd::kTabs, 1});
    EXPECT_EQ(Window()->ListedGoods(), Worn());
    EXPECT_EQ(Shown(Wnd::kRate), "");
    EXPECT_FALSE(Window()->UsesGold());
    EXPECT_EQ(Find<XButton>({WndId::Strengthen, Wnd::kUseGold})->GetBitmapUp()->pictureName(),
              "common/radio_btn_65.png");
}

TEST_F(Strengthening, StrayOrMalformedAnswersChangeNothing)
{
    ASSERT_TRUE(OpenFromMenu());
    const Uid weapon = Worn().at(0);
    const Uid armour = Worn().at(1);
    ASSERT_TRUE(ChooseWeapon());
    const XWindow* picture = Find<XWindow>({WndId::Strengthen, Wnd::kPicture});
    // Two children, counted before any answer is pushed, are the mark to compare with: a panel
    // that added pictures without removing the old ones would have more after the next answer.
    EXPECT_EQ(picture->children().size(), 2u) << "frame and icon";

    SEquipUpgradeLvContext_SC context{};
    context.goodsUid = weapon;
    context.canStrengthen = 1;
    // The rate is in hundredths of a percent: 755 means 7.55%, shown as 7%. It differs from the
    // 62% on the panel, so an answer that slips through would be seen.
    context.successRate = 755;
    context.silverCost = 3;
    const uint8_t kind = ComposeKind::Equipment;
    // Too short, too long, or of another kind.
    Push(Bytes(Pack(SMessageHead{MainId::Compose, ComposeMsg::Context}, kind, context)).first(2 + 43));
    // The extra zero byte makes this answer one byte too long.
    Push(MainId::Compose, ComposeMsg::Context, kind, context, uint8_t{0});
    Push(MainId::Compose, ComposeMsg::Context, uint8_t{3}, context);
    // The old rate after three pushes shows that none of them was taken.
    EXPECT_EQ(Shown(Wnd::kRate), "62%");

    // A whole one is taken, and the pictures are not stacked.
    Push(MainId::Compose, ComposeMsg::Context, kind, context);
    EXPECT_EQ(Shown(Wnd::kRate), "7%");
    EXPECT_EQ(Find<XProgressbar>({WndId::Strengthen, Wnd::kRateBar})->GetCurValue(), 7);
    EXPECT_EQ(picture->children().size(), 2u);

    // The top level of another item leaves this one's button alone.
    context.goodsUid = armour;
    context.canStrengthen = 0;
    Push(MainId::Compose, ComposeMsg::Context, kind, context);
    EXPECT_TRUE(StrengthenOn());
    EXPECT_EQ(Shown(Wnd::kNextLevel), "强化+6");

    // A success of 11 bytes is cut short; a failure only plays.
    ClearSent();
    const SStrengthenResult rose{kind, StrengthenCode::Done, weapon, StrengthenOutcome::Rose};
    Push(Bytes(Pack(SMessageHead{MainId::Compose, ComposeMsg::Result}, rose)).first(2 + 11));
    // This result is complete but reports a failure. A success would have made the window ask
    // again, so the empty Sent() below shows that neither push was taken for one.
    Push(MainId::Compose, ComposeMsg::Result, SStrengthenResult{kind, StrengthenCode::Done, weapon, 0});
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_THAT(Pictures(WndId::Animation), Contains("windows/animation/strengthen_fail.png"));
    EXPECT_EQ(Shown(Wnd::kLevel), "强化+5");
}

TEST_F(Strengthening, TheItemCardsButtonOpensTheWindowOnItsItem)
{
    ASSERT_TRUE(EnterCity());
    // The armour is the second piece, so finding it selected cannot be the result of a window that
    // just picks its first row.
    const Uid armour = Worn().at(1);
    using Card = CEquipmentPropToolTipWnd;
    auto* card = OpenWnd<Card>(WndId::EquipmentPropToolTip);
    ASSERT_TRUE(card);
    // The card gets the hero's id, the goods and the action to offer. The strengthen button then
    // has to carry that item over to the other window.
    card->OnEvent(Card::kShowWithActions, WndArg::OfObject(SEquipmentPropToolTipContext{
                                              server::OwnHero(GetLord()).DbId(), armour, Card::kUnload}));
    Settle();
    ClearSent();
    Tap({WndId::EquipmentPropToolTip, Card::kStrengthen});
    ASSERT_TRUE(Window());
    EXPECT_FALSE(IsOpen(WndId::EquipmentPropToolTip));
    // Tab 1 is the own hero, whose equipment the list then shows.
    EXPECT_EQ(Find<XTapMenu>({WndId::Strengthen, Wnd::kTabs})->GetHoldTap()->tag(), 1);
    EXPECT_EQ(Window()->ListedGoods(), Worn());
    EXPECT_EQ(Window()->SelectedGoods(), armour);
    // Opening the window on an item asks about it by itself, once, with no touch on a row.
    EXPECT_THAT(Sent(), ElementsAre(AskFor(armour)));
    EXPECT_TRUE(WaitForTextIn(Wnd::kRate));
    EXPECT_EQ(Shown(Wnd::kLevel), "强化+5");

    // Closing leaves the city as it was.
    Tap({WndId::Strengthen, Wnd::kClose});
    EXPECT_FALSE(IsOpen(WndId::Strengthen));
    EXPECT_TRUE(IsOpen(WndId::ActorAttr));
}

TEST_F(Strengthening, AChangeOfMapWhileTheWindowCountsDownIsSurvived)
{
    ASSERT_TRUE(OpenFromMenu());
    const Uid weapon = Worn().at(0);
    ASSERT_TRUE(ChooseWeapon());
    // The attempt is sent just before the map change is ordered, so its real answer may also come
    // in during the change.
    Tap({WndId::Strengthen, Wnd::kStrengthen});
    OrderChangeOfMap();
    // Answers for the freed goods arrive while the map changes.
    SEquipUpgradeLvContext_SC context{};
    context.goodsUid = weapon;
    context.canStrengthen = 1;
    // Two seconds is less than the wait of 3 below, so a countdown started by this answer would
    // run out before ChangeMap is called.
    context.coolDownSeconds = 2;
    Push(MainId::Compose, ComposeMsg::Context, uint8_t{ComposeKind::Equipment}, context);
    Push(MainId::Compose, ComposeMsg::Result,
         SStrengthenResult{ComposeKind::Equipment, StrengthenCode::Done, weapon, StrengthenOutcome::Rose});
    Wait(3);
    ASSERT_TRUE(ChangeMap());
    // The window may or may not outlive the change, and both are accepted. If it is still there,
    // its button has to stand being touched.
    if (Window())
        Tap({WndId::Strengthen, Wnd::kStrengthen});
    // Nothing is compared at the end: the test passes by running through, and this wait leaves
    // time for late answers and ticks to arrive.
    Wait(2);
}

} // namespace
