/*
 * Plays the VIP window in a running client with a practice server behind it: the tests tap its
 * buttons, read its labels and compare them with the lord's properties on the server and the
 * messages that went out. Enter brings the lord into its city, SetVip changes its standing on the
 * server, and Open taps the menu and waits for the window. The head is drawn once when the window
 * opens, so a standing is set before Open, or seen afterwards through Reopen. Tests that replace
 * an asset table do so before Enter.
 */
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "protocol/BlackMarket.h"
#include "protocol/GhostDraw.h"
#include "protocol/MoneyTree.h"
#include "protocol/Payment.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "protocol/TollGates.h"
#include "protocol/Training.h"
#include "server/Lord.h"
#include "server/lord/Goods.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XContainer.h"
#include "ui/widgets/XGrade.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XProgressbar.h"
#include "ui/widgets/XScrollView.h"
#include "windows/city/MenuWnd.h"
#include "windows/city/VipWnd.h"
#include "world/Lord.h"

using namespace ::testing;

namespace {

using Wnd = CVipWnd;
constexpr int kWnd = WndId::Vip;

/// The practice lord's start: a veteran has VIP 5 and 10000 yuan recharged; "scp/vip.xml" puts VIP 6 at 20000.
constexpr int kVeteranTotal = 10000;
constexpr int kTopTotal = 20000;

// The tabs carry the level itself as their tag, counted from 1, whereas ShownIndex counts from 0.
TagPath LevelTab(int level)
{
    return {kWnd, Wnd::kAwardPanel, Wnd::kLevelTabs, level};
}

// The level in the path picks the panel; the button's own id is the same in each panel.
TagPath Claim(int level)
{
    return {kWnd, Wnd::kAwardPanel, level, Wnd::kClaim};
}

TagPath Panel(int level)
{
    return {kWnd, Wnd::kAwardPanel, level};
}

const TagPath kLevelLine{kWnd, Wnd::kLevelLineTag};

class Vip : public CityJourney {
protected:
    static Wnd* Window() { return FindWnd<Wnd>(kWnd); }

    /// The veteran in its city, once the steward's welcome gift and the news of its arrival have gone by.
    Result Enter()
    {
        // A step that fails is returned as it is, so the caller's ASSERT_TRUE reports that step
        // and the later ones are not tried.
        if (auto entered = EnterCity(); !entered)
            return entered;
        if (auto welcomed = WaitForWelcomeGift(); !welcomed)
            return welcomed;
        return WaitUntil([this] { return !IsOpen({WndId::RollMsg}); });
    }

    /// From the main menu's VIP button.
    Result Open()
    {
        // An open menu means that the lord is already in its city. A test can therefore call
        // Enter, prepare the lord and then call Open, and Reopen can use Open too, without a
        // second entry.
        if (!IsOpen(WndId::Menu)) {
            if (auto entered = Enter(); !entered)
                return entered;
        }
        Tap({WndId::Menu, CMenuWnd::kVip});
        return WaitUntil([] { return Window() != nullptr; });
    }

    // Returns void because gtest's ASSERT macros need it. A failure in here leaves just this
    // method, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void Reopen()
    {
        Tap({kWnd, Wnd::kClose});
        ASSERT_FALSE(IsOpen(kWnd));
        ASSERT_TRUE(Open());
    }

    /// Sets the lord's VIP properties on the server, which tells the client.
    void SetVip(int level, int recharged, int taken = 0)
    {
        GetLord().SetProp(en_Creature_PropID_VipLevel, level);
        GetLord().SetProp(en_Creature_PropID_RechargeValue, recharged);
        // The gifts taken are a bit set in which bit n stands for level n: 0b110 has bits 1 and 2,
        // the gifts of VIP 1 and VIP 2.
        GetLord().SetProp(en_Creature_PropID_VipGiftsTaken, taken);
        // The client has to take in the new values before a window is opened on them.
        Settle();
    }

    /// The level line from left to right.
    std::string LevelLine() const
    {
        // Texts yields the pieces of this line from right to left, so they are reversed before
        // they are joined.
        std::vector<std::string> texts = Texts(kLevelLine);
        std::reverse(texts.begin(), texts.end());
        std::string line;
        for (const std::string& text : texts)
            line += text;
        return line;
    }

    // Find's result is dereferenced here, so the window has to be open.
    const XProgressbar& Bar() const { return *Find<XProgressbar>({kWnd, Wnd::kRechargeBar}); }

    // The defaulted comparison lets one EXPECT_EQ check caption and state together, and serves as
    // the condition of a WaitUntil.
    struct ClaimLook {
        std::string caption;
        bool on;
        bool operator==(const ClaimLook&) const = default;
    };
    ClaimLook ClaimButton(int level) const
    {
        // A button that is not there gives a look that no test expects, so the comparison fails
        // instead of reading through null.
        const auto* button = Find<XButton>(Claim(level));
        if (!button)
            return {"(none)", false};
        // A button counts as on when it is enabled and also stands in its Up state; either one
        // alone is not enough.
        return {ToUtf8(button->getString()), button->IsEnabled() && button->getButtonState() == ButtonState::Up};
    }

    bool PanelShown(int level) const { return IsOpen(Panel(level)); }

    /// Where the panel's label of that text stands, or nothing.
    std::optional<engine::Point> LabelAt(int level, std::string_view text) const
    {
        // Searches the panel's direct children and wants the whole text to match, so "1" does not
        // find "10". The first match wins, its position is relative to the panel, and a missing
        // panel reads as no label.
        const engine::Node* panel = Find(Panel(level));
        for (const auto& child : panel ? panel->children() : std::vector<engine::Ref<engine::Node>>{})
            if (const auto* label = dynamic_cast<const XLabel*>(child.get()); label && label->getString() == text)
                return label->position();
        return std::nullopt;
    }
};

TEST_F(Vip, TheMenuOpensTheLordsStandingAndEachLevelShowsItsPrivilegesAndGift)
{
    ASSERT_TRUE(Open());
    // VIP 6 needs 20000, and 10000 of it is already recharged, which leaves 10000 to pay.
    EXPECT_EQ(LevelLine(), "当前等级:VIP5 再充值10000元将成为:VIP6");
    EXPECT_EQ(Bar().GetMaxValue(), kTopTotal);
    EXPECT_EQ(Bar().GetCurValue(), kVeteranTotal);
    EXPECT_EQ(Find<XGrade>({kWnd, Wnd::kGrade})->GetGrade(), 5);
    EXPECT_EQ(Window()->ShownIndex(), 4);
    EXPECT_TRUE(PanelShown(5));
    EXPECT_FALSE(PanelShown(1));
    // The panels of the six levels exist from the start; a tab changes which one is visible.
    ASSERT_EQ(Window()->LevelPanels().size(), 6u);
    Look("vip-veteran");

    // Its privileges below, three to a row, and its gift above: two pieces of equipment with their attributes, gold.
    EXPECT_TRUE(Shows(Panel(5), "至尊培养"));
    EXPECT_TRUE(Shows(Panel(5), "破军戟"));
    EXPECT_TRUE(Shows(Panel(5), "武力:"));
    EXPECT_TRUE(Shows(Panel(5), "160"));
    EXPECT_TRUE(Shows(Panel(5), "×500"));
    EXPECT_THAT(Pictures(Panel(5)), IsSupersetOf({"goods/weapon4.png", "common/gold_icon68.png"}));

    Tap(LevelTab(6));
    EXPECT_TRUE(PanelShown(6));
    EXPECT_FALSE(PanelShown(5)) << "one panel at a time";
    EXPECT_EQ(Window()->ShownIndex(), 5);
    EXPECT_TRUE(Shows(Panel(6), "司马懿"));
    EXPECT_TRUE(Shows(Panel(6), "技能:"));
    EXPECT_TRUE(Shows(Panel(6), "鹰视狼顾"));
    EXPECT_TRUE(Shows(Panel(6), "统帅:"));
    EXPECT_THAT(Pictures(Panel(6)), Contains("cast/simayi_head.png"));
    Look("vip-level6");

    // The comparison, from its top.
    Tap({kWnd, Wnd::kContentTabs, Wnd::kCompareTab});
    EXPECT_FALSE(IsOpen({kWnd, Wnd::kAwardPanel}));
    EXPECT_TRUE(IsOpen({kWnd, Wnd::kComparePanel}));
    // The Hold node is the look of the chosen tab, and the Active node that of the tab which can
    // still be tapped.
    EXPECT_TRUE(IsOpen({kWnd, Wnd::kCompareHold}));
    EXPECT_FALSE(IsOpen({kWnd, Wnd::kAwardHold}));
    const auto* view = Find<XScrollView>({kWnd, Wnd::kComparePanel, Wnd::kCompareView});
    // The offset is measured from the bottom, so the top of the content is the most negative
    // value: content 1000 high in a view of 400 would stand at -600.
    EXPECT_EQ(view->getContentOffset().y, -(view->getContentSize().height - view->getViewSize().height));
    EXPECT_TRUE(Shows({kWnd, Wnd::kComparePanel}, "每日摇钱次数"));
    Look("vip-compare");

    Tap({kWnd, Wnd::kContentTabs, Wnd::kAwardTab});
    EXPECT_TRUE(IsOpen({kWnd, Wnd::kAwardPanel}));
    EXPECT_TRUE(IsOpen({kWnd, Wnd::kAwardHold}));
    EXPECT_TRUE(IsOpen({kWnd, Wnd::kCompareActive}));
    EXPECT_FALSE(IsOpen({kWnd, Wnd::kCompareHold}));
}

// Covers the ends of the level table and a total that has run ahead of its level. VIP 0 has no
// panel of its own and shows the first one; VIP 6 has no next level, so its line ends early and
// the bar keeps the last goal.
TEST_F(Vip, TheHeadFollowsTheLevelAtItsEnds)
{
    ASSERT_TRUE(Enter());
    struct Case {
        int level, recharged;
        const char* line;
        int shownIndex;
        float goal;
    };
    // In the last case VIP 3 needs 500 and 600 is recharged: the rest would be -100 and is shown
    // as 0. The bar does not cut its value to the goal, so 600 of 500 and 25000 of 20000 are read
    // back whole.
    const Case cases[] = {
        {0, 0, "当前等级:VIP0 再充值10元将成为:VIP1", 0, 10},
        {6, 25000, "当前等级:VIP6", 5, kTopTotal},
        // A total past the next level's, which the server has not yet turned into a level, leaves nothing to pay.
        {2, 600, "当前等级:VIP2 再充值0元将成为:VIP3", 1, 500},
    };
    // The window is closed at the end of each round, because the next standing shows in the head
    // of a newly opened one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SetVip(c.level, c.recharged);
        ASSERT_TRUE(Open());
        EXPECT_EQ(LevelLine(), c.line);
        EXPECT_EQ(Window()->ShownIndex(), c.shownIndex);
        EXPECT_TRUE(PanelShown(c.shownIndex + 1));
        EXPECT_EQ(Bar().GetMaxValue(), c.goal);
        EXPECT_EQ(Bar().GetCurValue(), c.recharged);
        Look(Format("vip-head-%d", c.level));
        Tap({kWnd, Wnd::kClose});
    }
}

TEST_F(Vip, PrivilegesRunThreeToARowAndAGiftShowsOnlyWhatItsItemsSay)
{
    // The five lines fill places 0 to 4, in steps of 280 across and 25 down. The third line draws
    // nothing but still uses up place 2, so the fourth begins the second row at (0, 53).
    OverlayAsset("scp/vipperogative.xml", R"(<vips><vip id="1">
        <line text1="甲" text2="1" text3="次"/><line text1="乙"/><line text2="孤"/>
        <line text1="丁" text3="无"/><line text1="戊"/></vip></vips>)");
    OverlayAsset("scp/vipgift.xml", R"(<vips><vip id="1">
        <resource name="银币" src="common/silvercoin_icon68.png"/><note name="略"/><hero name="张辽"/></vip></vips>)");
    ASSERT_TRUE(Enter());
    // VIP 1 is the one level in both overlaid tables, and as the lord's own level its panel is
    // shown on opening.
    SetVip(1, 10);
    ASSERT_TRUE(Open());

    using engine::Point;
    EXPECT_EQ(LabelAt(1, "甲"), (Point{0, 78}));
    EXPECT_EQ(LabelAt(1, "乙"), (Point{280, 78}));
    EXPECT_EQ(LabelAt(1, "孤"), std::nullopt) << "a line without its first text draws nothing";
    EXPECT_EQ(LabelAt(1, "丁"), (Point{0, 53})) << "the fourth line starts the second row";
    EXPECT_EQ(LabelAt(1, "无"), std::nullopt) << "a last text only follows a second";
    EXPECT_EQ(LabelAt(1, "戊"), (Point{280, 53}));
    const auto first = LabelAt(1, "1");
    // The position is dereferenced below, so a missing label has to end the test here. The texts
    // of a line stand one after the other, and just their order from left to right is checked.
    ASSERT_TRUE(first);
    EXPECT_GT(first->x, 0);
    EXPECT_GT(LabelAt(1, "次")->x, first->x);

    EXPECT_FALSE(Shows(Panel(1), "银币")) << "a resource's name shows only with its amount";
    EXPECT_THAT(Pictures(Panel(1)), Contains("common/silvercoin_icon68.png"));
    EXPECT_FALSE(Shows(Panel(1), "略"));
    // The note before the hero draws nothing and takes no place; if it were counted, the hero
    // would stand one step further right.
    EXPECT_EQ(LabelAt(1, "张辽"), (Point{212 + 47, 120})) << "the hero is the second item";
}

TEST_F(Vip, AGiftTableThatDoesNotLoadKeepsTheWindowFromBeingMade)
{
    // The elements are left unclosed, so the text is not well-formed XML and cannot be parsed.
    OverlayAsset("scp/vipgift.xml", "<vips><vip id=\"1\">");
    ASSERT_TRUE(Enter());
    // Open would wait for a window that is not to come, so the button is tapped directly and
    // Settle gives the window its chance to appear.
    Tap({WndId::Menu, CMenuWnd::kVip});
    Settle();
    EXPECT_FALSE(IsOpen(kWnd));
}

TEST_F(Vip, AClaimedGiftIsMarkedAndTheServerGivesItOnce)
{
    ASSERT_TRUE(Enter());
    SetVip(3, 800, 0b110);
    ASSERT_TRUE(Open());
    EXPECT_EQ(ClaimButton(1), (ClaimLook{"已领取", false}));
    EXPECT_EQ(ClaimButton(2), (ClaimLook{"已领取", false}));
    EXPECT_EQ(ClaimButton(3), (ClaimLook{"领取", true}));
    // Gifts above the lord's level have the same caption as one that can be claimed, and differ in
    // being off.
    for (int level = 4; level <= 6; ++level)
        EXPECT_EQ(ClaimButton(level), (ClaimLook{"领取", false})) << level;

    const int souls = GetLord().Prop(en_Creature_PropID_PurpleGhostNum);
    const int books = server::CountGoods(GetLord(), 1043);
    // Drops what entering the city sent, so that ElementsAre can demand the claim as the one
    // message.
    ClearSent();
    Tap(Claim(3));
    EXPECT_THAT(Sent(), ElementsAre(Hex("06 01  0100 3731 00  01 3100 3300")));
    // The mark follows the server's answer and not the tap, so it has to be waited for.
    EXPECT_TRUE(WaitUntil([this] { return ClaimButton(3) == ClaimLook{"已领取", false}; }));
    // Claiming level 3 adds bit 3 to 0b110, which makes 0b1110.
    EXPECT_EQ(LordProp(en_Creature_PropID_VipGiftsTaken), 0b1110);
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_PurpleGhostNum), souls + 100);
    EXPECT_EQ(server::CountGoods(GetLord(), 1043), books + 1);
    Look("vip-claimed");

    // The server answers a second claim, and one above the lord's level, with a refusal and gives nothing.
    SendRequest(Request::ClaimVipGift, 3);
    EXPECT_TRUE(WaitForText("该礼包已经领取过了"));
    SendRequest(Request::ClaimVipGift, 4);
    EXPECT_TRUE(WaitForText("VIP等级不足，无法领取"));
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_VipGiftsTaken), 0b1110);
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_PurpleGhostNum), souls + 100);
}

TEST_F(Vip, AWholeNewContextMarksTheShownLevelsGiftAsClaimed)
{
    ASSERT_TRUE(Enter());
    SetVip(3, 800, 0);
    ASSERT_TRUE(Open());
    ASSERT_EQ(ClaimButton(3), (ClaimLook{"领取", true})) << "the lord's own level is shown";
    // The field is written in the context itself, and SendContext then brings the whole record to
    // the client in place of a single property. Bit 3 is the gift of VIP 3.
    GetLord().context.vipGiftsTaken = 0b1000;
    GetLord().SendContext();
    Settle();
    EXPECT_EQ(ClaimButton(3), (ClaimLook{"已领取", false}));
}

TEST_F(Vip, ARechargeThroughThePlatformRaisesTheTotalThatTheWindowShowsWhenItOpensAgain)
{
    ASSERT_TRUE(Open());
    Tap({kWnd, Wnd::kRecharge});
    EXPECT_TRUE(GetPlayer().HasLogged("sdk: pay(null)"));
    ASSERT_TRUE(WaitUntil([this] { return GetPlayer().HasLogged("call OnThirdPartyPaySuccess"); }));
    // The recharge is worth 1000 yuan, so the server's total is now 11000.
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_RechargeValue), kVeteranTotal + 1000);
    // The platform's payment service tells the server on a link of its own: the account and the sum.
    EXPECT_THAT(Payments(), ElementsAre(Hex("1e 01  706c61796572 000000000000000000000000000000  e8030000")));
    EXPECT_EQ(LevelLine(), "当前等级:VIP5 再充值10000元将成为:VIP6") << "the head is drawn once";

    ASSERT_NO_FATAL_FAILURE(Reopen());
    // With 11000 of 20000 recharged, 9000 are left.
    EXPECT_EQ(LevelLine(), "当前等级:VIP5 再充值9000元将成为:VIP6");
    EXPECT_EQ(Bar().GetCurValue(), kVeteranTotal + 1000);
    Look("vip-recharged");
}

TEST_F(Vip, ANewcomersRechargeBuysGoldAndMakesItAVipWithThePrivilegesOfItsLevelWhoseGiftsWait)
{
    ASSERT_TRUE(Enter());
    // Takes away the privileges the practice lord begins with; otherwise the checks below could
    // pass without the recharge having granted anything.
    GetLord().SetVipTraits(0);
    SetVip(0, 0);
    ASSERT_TRUE(Open());
    EXPECT_EQ(ClaimButton(1), (ClaimLook{"领取", false}));
    // Read before the payment, as the gold is checked by its increase: 1000 yuan at ten each makes
    // 10000.
    const int gold = LordProp(en_Creature_PropID_HoldGold);
    Tap({kWnd, Wnd::kRecharge});
    ASSERT_TRUE(WaitUntil([] { return LordProp(en_Creature_PropID_VipLevel) == 4; }));
    EXPECT_NE(GetLord().vipBag.id, 0u) << "a new VIP has the VIP bag";
    EXPECT_TRUE(WaitUntil([&] { return LordProp(en_Creature_PropID_HoldGold) == gold + 10000; })) << "ten gold a yuan";

    // What the comparison lists up to VIP 4, and nothing of VIP 5.
    EXPECT_TRUE(WaitUntil([] { return LordHasVipTraits(BlackMarketVip::UnlockBox); }));
    // The constants are converted to one type, which a braced list in a range-for needs.
    for (const uint32_t privilege :
         {uint32_t{TollGateVip::OnHook}, uint32_t{MoneyTreeVip::OneKeyWatering}, uint32_t{MoneyTreeVip::BatchShake},
          uint32_t{GhostDrawVip::LuckHammer}, uint32_t{GhostDrawVip::BigJar}, uint32_t{BlackMarketVip::UnlockBox}})
        EXPECT_TRUE(LordHasVipTraits(privilege)) << privilege;
    EXPECT_FALSE(LordHasVipTraits(TrainingVip::SupremeFoster));
    EXPECT_FALSE(LordHasVipTraits(TrainingVip::LastMode));

    ASSERT_NO_FATAL_FAILURE(Reopen());
    // VIP 5 needs 5000, and the 1000 paid leave 4000.
    EXPECT_EQ(LevelLine(), "当前等级:VIP4 再充值4000元将成为:VIP5");
    EXPECT_EQ(Window()->ShownIndex(), 3);
    // The jump from VIP 0 to VIP 4 skips no gift: each level up to the new one can be claimed, and
    // the next one stays off.
    for (int level = 1; level <= 4; ++level)
        EXPECT_EQ(ClaimButton(level), (ClaimLook{"领取", true})) << level;
    EXPECT_EQ(ClaimButton(5), (ClaimLook{"领取", false}));
}

} // namespace
