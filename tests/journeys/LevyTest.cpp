/*
 * Plays a lord's visit to the levy and governor office through its buttons, against a server whose
 * state the tests can read and change. The fixture walks from the city to the castle's upgrade
 * window and from there to one of the office's two tabs. The tests then tap controls, compare the
 * requests that went out, and wait for the server's answer to show in the window. The sent list is
 * cleared just before the tap under test, so that an exact match on it covers that step alone.
 * Expected sums are worked out from the server's own lord, while labels, ranks and prices are
 * spelled out as shown.
 */
#include "protocol/Levy.h"
#include "SceneTag.h"
#include "core/text/Format.h"
#include "engine/Sprite.h"
#include "protocol/ColdTime.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "server/Lord.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XRadio.h"
#include "ui/widgets/XRadios.h"
#include "windows/city/BuildingUpWnd.h"
#include "windows/city/CityLevyFailGoverWnd.h"
#include "windows/city/MenuWnd.h"
#include "windows/common/PromptWnd.h"
#include "windows/hero/ActorAttrWnd.h"
#include "wndevents/City.h"

#include <chrono>

using namespace ::testing;

namespace {

using Wnd = CCityLevyFailGoverWnd;
constexpr int kWnd = WndId::CityLevyFailGover;

// Levy, Governor and Answer build the tag paths from the window down. A control lies under its
// tab's panel, so the same helpers also tell which tab is up: a path into the hidden panel does
// not count as open.
TagPath Levy(int control)
{
    return {kWnd, Wnd::kLevyPanel, control};
}

TagPath Governor(int control)
{
    return {kWnd, Wnd::kGovernorPanel, control};
}

// One level deeper than the other controls: the radios sit in their own group inside the levy
// panel, and the tag is the DiscussAnswer value itself.
TagPath Answer(int tag)
{
    return {kWnd, Wnd::kLevyPanel, Wnd::kAnswers, tag};
}

/// The veteran lord: rank 3 of twelve, 12000 repute, five discussions and twelve levies a day.
constexpr int kRank = 3;
// The tests also spell these limits out in texts such as "0/5" and "3/12", so a change here has to
// be made there too.
constexpr int kDiscussions = 5;
constexpr int kLevies = 12;

// Each opener returns a Result instead of asserting, so that a failed step on the way is reported
// by the test's own ASSERT_TRUE and stops that test.
class LevyOffice : public CityJourney {
protected:
    // For what no touch can reach: the question's id, and the handlers whose buttons are hidden.
    static Wnd* Window() { return FindWnd<Wnd>(kWnd); }

    /// Enters the city, unless the lord is there, and goes from the main menu, unless the main city is open, to the
    /// castle's upgrade window.
    Result GoToCastle()
    {
        // A second call in one test skips the way in, as when the office is closed and opened
        // again; entering the city and waiting for the welcome gift happen once.
        if (SceneTag() != en_NodeIdentify_GameScene) {
            if (auto entered = EnterCity(); !entered)
                return entered;
            if (auto welcomed = WaitForWelcomeGift(); !welcomed)
                return welcomed;
        }
        if (!IsOpen(WndId::MainCity)) {
            Tap({WndId::Menu, CMenuWnd::kCityWall});
            if (auto city = WaitUntil([this] { return IsOpen(WndId::MainCity); }); !city)
                return city;
        }
        Tap({WndId::MainCity, en_BuildingID_MainCastle});
        // Waits for the levy button and not just for the window, since the button is what the
        // callers tap next.
        return WaitUntil([this] { return IsOpen({WndId::MainCityUp, CMainCityUpWnd::kLevy}); });
    }

    /// The castle's levy button, as a player takes it.
    Result OpenLevy()
    {
        if (auto castle = GoToCastle(); !castle)
            return castle;
        Tap({WndId::MainCityUp, CMainCityUpWnd::kLevy});
        // The figures and the question come in separate records, so both are waited for: the
        // caption stands for the question, value A for the figures. Waiting for one alone would
        // let a test read the other too early.
        return WaitUntil([this] { return IsOpen(Levy(Wnd::kCaption)) && !Text(Levy(Wnd::kValueA)).empty(); });
    }

    /// And its governor button.
    Result OpenGovernor()
    {
        if (auto castle = GoToCastle(); !castle)
            return castle;
        Tap({WndId::MainCityUp, CMainCityUpWnd::kGovernor});
        // No server record is waited for here; once the client has settled, the name must already
        // be on the tab.
        Settle();
        return IsOpen(Governor(Wnd::kName)) ? AssertionSuccess() : AssertionFailure() << "no governor tab";
    }

    // Changes the lord on the server's side and lets the client catch up, so that the next tap
    // meets the new value.
    void SetProp(int id, int value)
    {
        GetLord().SetProp(id, value);
        Settle();
    }

    // Clears the group before the tap, so that exactly one answer is chosen whatever was selected
    // before, even after a test has forced both radios on.
    void Choose(int tag)
    {
        if (auto* radios = Find<XRadios>({kWnd, Wnd::kLevyPanel, Wnd::kAnswers}))
            radios->ResetXRadiosState();
        Tap(Answer(tag));
    }

    // A label that is not found gives the default colour, so a test fails on the comparison
    // instead of on a null pointer.
    engine::Color Colour(int label) const
    {
        const auto* shown = Find<XLabel>(Levy(label));
        return shown ? shown->GetFontColor() : engine::Color{};
    }

    // Read afresh from the server's lord at every call; a test that needs the amount from before a
    // step has to keep it in a variable first.
    int Silver() { return GetLord().Prop(en_Creature_PropID_HoldSilver); }
    int MarketLevel() { return GetLord().buildings.at(en_BuildingID_Mark).context.level; }
};

TEST_F(LevyOffice, TheLevyTabShowsTheServersFiguresAndTheFirstQuestion)
{
    ASSERT_TRUE(OpenLevy());
    Look("levy-tab");
    EXPECT_FALSE(IsOpen(Governor(Wnd::kName)));
    // The veteran's area is a capital, at the ordinary rate; the tax grows with the market.
    EXPECT_EQ(Text(Levy(Wnd::kRateWord)), "普通");
    EXPECT_EQ(Text(Levy(Wnd::kRate)), "100%");
    EXPECT_EQ(Text(Levy(Wnd::kBuildingLevel)), std::to_string(MarketLevel()));
    // With a market of level 3, for example, the tax is 1000 + 300 = 1300.
    EXPECT_EQ(Text(Levy(Wnd::kValueA)), std::to_string(1000 + 100 * MarketLevel()));
    EXPECT_EQ(Text(Levy(Wnd::kValueB)), "200");
    EXPECT_EQ(Text(Levy(Wnd::kPercentC)), "20%");
    EXPECT_EQ(Text(Levy(Wnd::kLevies)), "0/12");
    EXPECT_EQ(Text(Levy(Wnd::kCaption)), "流民入境");
    EXPECT_EQ(Text(Levy(Wnd::kContent)), "邻郡大旱，数千流民聚于城外。");
    // Each answer stands on the radio whose tag it sends.
    EXPECT_EQ(Text(Answer(DiscussAnswer::A)), "开仓放粮");
    EXPECT_EQ(Text(Answer(DiscussAnswer::B)), "编入屯田");
    EXPECT_EQ(Text(Levy(Wnd::kDiscussions)), "0/5");
    EXPECT_EQ(Window()->QuestionId(), 1);
    EXPECT_TRUE(Window()->CanDiscuss());
    // The lord bar that the castle's button raised stands above the office, its button within reach.
    Tap({WndId::ActorAttr, CActorAttrWnd::kBuyArmyOrders});
    EXPECT_TRUE(IsOpen(WndId::BuyArmyOrder));
}

TEST_F(LevyOffice, TheRateWordAndAShortRecordReadAsTheySay)
{
    // The word does not simply rise with the rate: 120 lies between 100 and 150, yet reads like 90
    // and 0.
    const std::pair<int, const char*> rates[] = {
        {90, "贫瘠"}, {120, "贫瘠"}, {100, "普通"}, {150, "富饶"}, {0, "贫瘠"}};
    for (const auto& [rate, word] : rates)
        EXPECT_EQ(ToUtf8(Wnd::RateWord(rate)), word) << rate;

    ASSERT_TRUE(OpenLevy());
    // This record holds two four-byte values, where the full one pushed in the last test holds
    // five. Value A and the rate then read 0, and a rate of 0 gives the poorest word.
    Push(Hex("0b 03  0a000000 05000000"));
    EXPECT_EQ(Text(Levy(Wnd::kValueA)), "0");
    EXPECT_EQ(Text(Levy(Wnd::kRate)), "0%");
    EXPECT_EQ(Text(Levy(Wnd::kRateWord)), "贫瘠");
    // A question id shorter than its four bytes is question 0, which has no row and shows nothing new.
    Push(Hex("0b 04  02 00"));
    EXPECT_EQ(Window()->QuestionId(), 0);
    EXPECT_EQ(Text(Levy(Wnd::kCaption)), "流民入境");
}

TEST_F(LevyOffice, LevyingTakesTheTaxUntilTheCoolDownLocksAndThenAsksToClearIt)
{
    ASSERT_TRUE(OpenLevy());
    const int silver = Silver();
    ClearSent();
    Tap(Levy(Wnd::kLevy));
    EXPECT_THAT(Sent(), ElementsAre(Hex("06 01  0100 3135 00")));
    ASSERT_TRUE(WaitUntil([this] { return Text(Levy(Wnd::kLevies)) == "1/12"; }));
    // Both parts of the levy are paid at once: with a market of level 3, 1300 of tax and 200 more
    // make 1500.
    EXPECT_EQ(Silver(), silver + 1000 + 100 * MarketLevel() + 200);
    // Running, not locked: the time shows in green.
    ASSERT_TRUE(WaitUntil([this] { return Text(Levy(Wnd::kCoolDown)).starts_with("09:"); }));
    EXPECT_EQ(Colour(Wnd::kCoolDown), (engine::Color{63, 232, 18}));

    // Each levy adds to the cool-down: one leaves a little under ten minutes, three a little under
    // thirty. The third one locks it, with nine levies of the day still unused.
    Tap(Levy(Wnd::kLevy));
    Tap(Levy(Wnd::kLevy));
    ASSERT_TRUE(WaitUntil([this] { return Text(Levy(Wnd::kLevies)) == "3/12"; }));
    ASSERT_TRUE(GetLord().IsBlocked(en_ColdID_AssessUpon));
    ASSERT_TRUE(WaitUntil([this] { return Text(Levy(Wnd::kCoolDown)).starts_with("29:"); }));
    Look("levy-locked");
    EXPECT_EQ(Colour(Wnd::kCoolDown), (engine::Color{255, 0, 0}));

    // Locked, the levy button asks for the price of clearing instead of levying.
    ClearSent();
    Tap(Levy(Wnd::kLevy));
    EXPECT_THAT(Requests(), ElementsAre("14?1=1&2=6"));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::Prompt); }));
    EXPECT_EQ(Text({WndId::Prompt, CPromptWnd::kText}), "是否花费30元宝清除冷却时间？");
    Tap({WndId::Prompt, CPromptWnd::kConfirm});
    // Clearing frees the cool-down but gives no levy back, so the counter stays at 3.
    ASSERT_TRUE(WaitUntil([this] { return Text(Levy(Wnd::kCoolDown)) == "待命中"; }));
    EXPECT_EQ(Text(Levy(Wnd::kLevies)), "3/12");

    // Standing by, the clear button asks nothing.
    ClearSent();
    Tap(Levy(Wnd::kClearCoolDown));
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(LevyOffice, WhenTheLeviesAreUsedUpTheButtonOnlySaysSo)
{
    ASSERT_TRUE(OpenLevy());
    // Sets the used count to the day's limit without levying, so no cool-down is running and the
    // refusal can only come from the count.
    SetProp(en_Creature_PropID_AssessUponTimesCur, kLevies);
    ClearSent();
    Tap(Levy(Wnd::kLevy));
    EXPECT_TRUE(WaitForText("今日征收次数已使用完。"));
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(LevyOffice, AnAnswerSendsItsRadiosTagAndTheNextQuestionFollows)
{
    ASSERT_TRUE(OpenLevy());
    ClearSent();
    Tap(Levy(Wnd::kDiscuss));
    EXPECT_TRUE(WaitForText("请选择一个对策"));
    // Two answers chosen at once, as the group's limit cannot make them: still no answer.
    auto* radios = Find<XRadios>({kWnd, Wnd::kLevyPanel, Wnd::kAnswers});
    radios->SetRadioSelect(0, true);
    radios->SetRadioSelect(1, true);
    Tap(Levy(Wnd::kDiscuss));
    EXPECT_THAT(Sent(), IsEmpty());

    const int repute = GetLord().Prop(en_Creature_PropID_ReputeValue);
    Choose(DiscussAnswer::B);
    Tap(Levy(Wnd::kDiscuss));
    // The request is "19" with two parameters, 1=1 and 2=2. The question on show has the id 1.
    EXPECT_THAT(Sent(), ElementsAre(Hex("06 01  0100 3139 00  02 3100 3100 3200 3200")));
    ASSERT_TRUE(WaitUntil([this] { return Text(Levy(Wnd::kCaption)) == "商队遇劫"; }));
    EXPECT_EQ(Text(Levy(Wnd::kDiscussions)), "1/5");
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_ReputeValue), repute + 50);

    // The last discussion of the day turns the counter red and hides the button.
    for (int used = 1; used < kDiscussions; ++used) {
        Choose(DiscussAnswer::A);
        Tap(Levy(Wnd::kDiscuss));
        ASSERT_TRUE(WaitUntil([&] { return Text(Levy(Wnd::kDiscussions)) == Format("%d/5", used + 1); }));
    }
    Look("levy-discussed");
    EXPECT_EQ(Colour(Wnd::kDiscussions), (engine::Color{255, 0, 0}));
    EXPECT_FALSE(IsOpen(Levy(Wnd::kDiscuss)));
    ClearSent();
    // The button is gone, so the handler is called directly: it has to refuse by itself and not
    // rely on being hidden.
    Window()->OnDiscussPolitical();
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(LevyOffice, WithoutAQuestionTheDiscussButtonAsksForOne)
{
    ASSERT_TRUE(EnterCity());
    // Opened directly instead of by the castle's button, the window has no question yet. An answer
    // is chosen all the same, to show that the button then sends "18" for a question and not "19"
    // with an answer.
    ASSERT_TRUE(OpenWnd(kWnd));
    NotifyWnd(kWnd, LevyEvent::ShowLevy);
    EXPECT_FALSE(Window()->CanDiscuss());
    Choose(DiscussAnswer::A);
    ClearSent();
    Tap(Levy(Wnd::kDiscuss));
    EXPECT_THAT(Requests(), ElementsAre("18"));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(Levy(Wnd::kCaption)); }));
    EXPECT_TRUE(Window()->CanDiscuss());
}

TEST_F(LevyOffice, TheGovernorTabShowsTheRankItsSalaryTheNextRankAndTheRobes)
{
    ASSERT_TRUE(OpenGovernor());
    Look("governor-tab");
    EXPECT_FALSE(IsOpen(Levy(Wnd::kValueA)));
    EXPECT_EQ(Text(Governor(Wnd::kName)), ToUtf8(GetLord().Name()));
    EXPECT_EQ(Text(Governor(Wnd::kTitle)), "县令");
    EXPECT_EQ(Text(Governor(Wnd::kRepute)), "12000");
    EXPECT_EQ(Text(Governor(Wnd::kLevel)), "60");
    EXPECT_EQ(Text(Governor(Wnd::kArenaRanking)), "无");
    // Country and area are not pinned to one value; the test asks only for a real country and for
    // an area that is neither empty nor "none".
    EXPECT_THAT(Text(Governor(Wnd::kCountry)), AnyOf("魏国", "蜀国", "吴国"));
    EXPECT_THAT(Text(Governor(Wnd::kArea)), Not(AnyOf("", "无")));
    EXPECT_EQ(Text(Governor(Wnd::kSalarySilver)), "6000");
    EXPECT_EQ(Text(Governor(Wnd::kSalaryGold)), "15");
    EXPECT_EQ(Text(Governor(Wnd::kNextTitle)), "都尉");
    EXPECT_EQ(Text(Governor(Wnd::kNextRepute)), "3000");
    EXPECT_EQ(Text(Governor(Wnd::kNextAnswerTimes)), "+1");
    EXPECT_EQ(Text(Governor(Wnd::kNextAttack)), "3%");
    EXPECT_FALSE(Picture(Governor(Wnd::kHead)).empty());
    // Four robes of the lord's own look, each under its rank's caption.
    for (const char* rank : {"平民", "车骑将军", "大将军", "丞相"})
        EXPECT_TRUE(Shows({kWnd, Wnd::kGovernorPanel}, rank)) << rank;
    // They stand as large as the lord does in the city, each about as tall as its rank's place.
    int robes = 0;
    // The robes are told from the panel's other children by their picture's name. Their height is
    // taken in world coordinates, so the scale of the nodes above them counts too, and the final
    // count keeps the loop from passing with no robe found.
    for (const auto& child : Find({kWnd, Wnd::kGovernorPanel})->children()) {
        const auto* robe = dynamic_cast<const engine::Sprite*>(child.get());
        if (!robe || !robe->pictureName().ends_with("_rest.png"))
            continue;
        ++robes;
        EXPECT_THAT(robe->pictureName(), Not(HasSubstr("fight")));
        EXPECT_GE(robe->worldBoundingBox().size.height, 120) << robe->pictureName();
    }
    EXPECT_EQ(robes, 4);
}

TEST_F(LevyOffice, TheSalaryIsTakenOnceAndPromotionNeedsTheRepute)
{
    ASSERT_TRUE(OpenGovernor());
    const int silver = Silver();
    ClearSent();
    Tap(Governor(Wnd::kReceiveSalary));
    EXPECT_THAT(Requests(), ElementsAre("17"));
    // The button's black picture marks the salary as taken; the silver is compared only after
    // that.
    ASSERT_TRUE(WaitUntil([this] { return Picture(Governor(Wnd::kReceiveSalary)) == "common/btn_black_116.png"; }));
    EXPECT_EQ(Silver(), silver + 6000);

    // The lord's 12000 repute would be enough, so it is lowered to one below the 3000 needed. The
    // client refuses by itself and sends nothing; at exactly 3000 the promotion goes through.
    SetProp(en_Creature_PropID_ReputeValue, 2999);
    ClearSent();
    Tap(Governor(Wnd::kPromotion));
    EXPECT_TRUE(WaitForText("声望不足，无法升官"));
    EXPECT_THAT(Sent(), IsEmpty());

    SetProp(en_Creature_PropID_ReputeValue, 3000);
    Tap(Governor(Wnd::kPromotion));
    EXPECT_THAT(Sent(), ElementsAre(Hex("05 04  35 10")));
    ASSERT_TRUE(WaitUntil([this] { return Text(Governor(Wnd::kTitle)) == "都尉"; }));
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_OfficialTitleID), kRank + 1);
    EXPECT_EQ(Text(Governor(Wnd::kNextTitle)), "校尉");
    EXPECT_EQ(Text(Governor(Wnd::kSalarySilver)), "8000");
}

TEST_F(LevyOffice, AtTheHighestRankThereIsNoPromotion)
{
    ASSERT_TRUE(OpenGovernor());
    // The last of the twelve ranks, set directly. There is no next rank to show, so its repute
    // stays empty and the promotion button is hidden; the handler, called without it, must send
    // nothing either.
    SetProp(en_Creature_PropID_OfficialTitleID, 12);
    Look("governor-highest");
    EXPECT_EQ(Text(Governor(Wnd::kTitle)), "丞相");
    EXPECT_EQ(Text(Governor(Wnd::kNextTitle)), "已达当前最高官职");
    EXPECT_EQ(Text(Governor(Wnd::kNextRepute)), "");
    EXPECT_FALSE(IsOpen(Governor(Wnd::kPromotion)));
    ClearSent();
    Window()->OnPromotion();
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(LevyOffice, TabsSwitchPanelsAndTheLevyTabAsksAgain)
{
    ASSERT_TRUE(OpenLevy());
    Tap({kWnd, Wnd::kTabs, Wnd::kGovernorTab});
    EXPECT_TRUE(IsOpen(Governor(Wnd::kName)));
    EXPECT_FALSE(IsOpen(Levy(Wnd::kValueA)));
    // Cleared after the first switch, so that only what the return to the levy tab sends is
    // compared: it asks the server for the figures again instead of relying on the old ones.
    ClearSent();
    Tap({kWnd, Wnd::kTabs, Wnd::kLevyTab});
    EXPECT_THAT(Requests(), ElementsAre("14?1=3"));
    EXPECT_TRUE(IsOpen(Levy(Wnd::kValueA)));
    EXPECT_FALSE(IsOpen(Governor(Wnd::kName)));
}

TEST_F(LevyOffice, ClosingOrAChangeOfMapLeavesNoWatcherBehind)
{
    ASSERT_TRUE(OpenLevy());
    // The levy starts the cool-down, so the window is closed while its clock is running. The wait
    // afterwards gives a timer left behind the time to fire.
    Tap(Levy(Wnd::kLevy));
    ASSERT_TRUE(WaitUntil([this] { return Text(Levy(Wnd::kLevies)) == "1/12"; }));
    Tap({kWnd, Wnd::kClose});
    EXPECT_FALSE(Find(kWnd));
    Wait(2);

    ASSERT_TRUE(OpenLevy());
    ASSERT_TRUE(ChangeMap());
    // The office closed with the old city, as the lord's parts that it watched were freed; a late record finds no
    // window.
    EXPECT_FALSE(Find(kWnd));
    Push(Hex("0b 03  01000000 02000000 96000000 03000000 04000000"));
    // Nothing is expected after this wait: the test passes if two seconds go by without anything
    // touching the closed window or the freed lord.
    Wait(2);
}

} // namespace
