#include "SceneTag.h"
#include "core/net/Send.h"
#include "engine/Director.h"
#include "hunting/HWThingFactory.h"
#include "hunting/HunterWnd.h"
#include "hunting/HunterWorldLayer.h"
#include "hunting/HunterWorldMenuLayer.h"
#include "hunting/HunterWorldScene.h"
#include "protocol/Messages.h"
#include "protocol/Prices.h"
#include "protocol/Properties.h"
#include "protocol/Rankings.h"
#include "protocol/Request.h"
#include "server/Lord.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "windows/city/DayActivityWnd.h"
#include "windows/city/MenuWnd.h"
#include "windows/common/PromptWnd.h"

using namespace ::testing;

namespace {

using Wnd = CHunterWnd;
constexpr int kWnd = WndId::Hunter;
constexpr int kFirstRow = 100;
/// One seed gives one hunt, however many frames the way to the field took: in this one the hunter's arrows bring
/// down game before an animal reaches him.
constexpr int32_t kHuntSeed = 8511;

TagPath Row(int row, int label)
{
    return {kWnd, Wnd::kRows, kFirstRow + row, label};
}

SHuntingSortItem Hunter(int32_t place, const char* name, int32_t country, int32_t score)
{
    return {place, 0, FixedText<33>::Of(ToGbk(name)), country, score};
}

/// A ranking as the server sends it: the own place, then the rows.
Buffer Ranking(int32_t ownPlace, int rows)
{
    Buffer message = Pack(SMessageHead{MainId::Sort, SortMsg::Hunting}, ownPlace);
    for (int i = 0; i < rows; ++i)
        Append(message, AsBytes(Hunter(i, "猎手", 1 + i % 3, 1000 - i)));
    return message;
}

class Hunting : public CityJourney {
protected:
    void TearDown() override
    {
        // A hunt that never started leaves its seed to no other.
        CHWThingFactory::SeedNextHunt(std::nullopt);
        CityJourney::TearDown();
    }

    static Wnd* Window() { return FindWnd<Wnd>(kWnd); }
    static CHunterWorldLayer* Field() { return CHunterWorldScene::RunningPlayLayer(); }
    static engine::Node* OverButton(int button)
    {
        auto* over = engine::director().runningScene()->childByTag(CHunterWorldMenuLayer::kLayerTag);
        return over ? over->childByTag(CHunterWorldMenuLayer::kMenu)->childByTag(button) : nullptr;
    }

    /// Goes from the menu to the hunting tab of the daily activities and taps its button.
    Result TapHuntingButton()
    {
        if (auto entered = EnterCity(); !entered)
            return entered;
        if (auto welcomed = WaitForWelcomeGift(); !welcomed)
            return welcomed;
        Tap({WndId::Menu, CMenuWnd::kDaily, CMenuWnd::kDailyActivity});
        Tap({WndId::DayActivity, CDayActivityWnd::kHuntingTab});
        ClearSent();
        Tap({WndId::DayActivity, CDayActivityWnd::kHuntingPanel, CDayActivityWnd::kActivityButton});
        return AssertionSuccess();
    }

    /// The same, and waits for the window to show its ranking and the cost.
    Result Open()
    {
        if (auto tapped = TapHuntingButton(); !tapped)
            return tapped;
        return WaitUntil([this] { return IsOpen(kWnd) && !Text({kWnd, Wnd::kCost}).empty(); });
    }

    void SetProp(int id, int value)
    {
        GetLord().SetProp(id, value);
        Settle();
    }

    void UseUpFreeHunts()
    {
        SetProp(en_Creature_PropID_HuntTimes, GetLord().Prop(en_Creature_PropID_HuntFreeTimesMax));
    }
};

TEST_F(Hunting, AFreeHuntFromTheDailyActivitiesLoadsTheHuntingSceneAndItsScoreComesBackAsMerit)
{
    ASSERT_TRUE(TapHuntingButton());
    // Main 17, sub 34 for the ranking and "14?1=34" for the cost; the window waits hidden for them.
    EXPECT_THAT(Sent(), ElementsAre(Hex("11 22"), Hex("06 01  01 00  31 34 00  01  31 00 33 34 00")));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(kWnd); }));
    Settle();
    Look("hunter-free");

    EXPECT_EQ(Text({kWnd, Wnd::kOwnPlace}), "无");
    EXPECT_EQ(Text({kWnd, Wnd::kCost}), "免费");
    EXPECT_FALSE(IsOpen({kWnd, Wnd::kCurrency}));
    EXPECT_EQ(Text(Row(0, Wnd::kPlace)), "1");
    EXPECT_EQ(Text(Row(0, Wnd::kName)), "猎户老张");
    EXPECT_EQ(Text(Row(0, Wnd::kCountry)), "魏国");
    EXPECT_EQ(Text(Row(0, Wnd::kScore)), "4200");
    EXPECT_EQ(Text(Row(1, Wnd::kCountry)), "蜀国");
    EXPECT_EQ(Text(Row(2, Wnd::kCountry)), "吴国");
    EXPECT_TRUE(IsOpen(Row(7, Wnd::kName)));
    EXPECT_FALSE(Find(Row(8, Wnd::kName)));
    // Rows run down from the top of the panel, 27 apart.
    const float top = Find({kWnd, Wnd::kRows})->contentSize().height;
    ASSERT_TRUE(Find({kWnd, Wnd::kRows, kFirstRow}) && Find({kWnd, Wnd::kRows, kFirstRow + 3}));
    EXPECT_EQ(Find({kWnd, Wnd::kRows, kFirstRow})->position(), (engine::Point{0, top - 27}));
    EXPECT_EQ(Find({kWnd, Wnd::kRows, kFirstRow + 3})->position(), (engine::Point{0, top - 4 * 27}));

    const int hunts = GetLord().Prop(en_Creature_PropID_HuntTimes);
    const int merit = GetLord().Prop(en_Creature_PropID_ArmyMerit);
    ClearSent();
    CHWThingFactory::SeedNextHunt(kHuntSeed);
    Tap({kWnd, Wnd::kHunt});
    EXPECT_THAT(Sent(), ElementsAre(Hex("06 01  01 00  31 31 31 00")));
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_HunterScene));
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_HuntTimes), hunts + 1);
    ClearSent();

    // The hunt runs until an animal reaches the hunter: the score is sent once and comes back as merit.
    ASSERT_TRUE(WaitUntil([] { return Field() && Field()->IsOver(); }, 120));
    Settle();
    const int points = Field()->GetPoints();
    ASSERT_GT(points, 0);
    EXPECT_THAT(Requests(), ElementsAre("112?1=" + std::to_string(points)));
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_ArmyMerit), merit + points / 10);
    EXPECT_TRUE(WaitForText("军功+" + std::to_string(points / 10)));
    Look("hunter-over");
    SendRequest(Request::ReportHuntScore, 5000);
    Settle();
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_ArmyMerit), merit + points / 10) << "a second score is refused";

    // Another player's hunting window now has the lord in the ranking, with that score.
    DriverProcess& other = StartOtherPlayer("guest");
    ASSERT_TRUE(other.EnterCity());
    ASSERT_TRUE(other.Do("lua A_SendMsgCallHunterWnd()"));
    ASSERT_TRUE(other.WaitForState(R"("text":")" + ToUtf8(GetLord().Name()) + R"(")"));
    EXPECT_TRUE(other.WaitForState(R"("text":")" + std::to_string(points) + R"(")"));

    // The game-over layer's way back takes the lord to the city, and no score counts without a hunt.
    ClearSent();
    Tap(OverButton(CHunterWorldMenuLayer::kReturn));
    EXPECT_THAT(Requests(), ElementsAre("36"));
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_GameScene));
    Look("hunter-back-in-city");
    EXPECT_EQ(GetSession().GetSceneLoad(), LoadKind::BackCity);
    EXPECT_FALSE(Field());
    SendRequest(Request::ReportHuntScore, 100);
    Settle();
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_ArmyMerit), merit + points / 10);
}

TEST_F(Hunting, WithoutAFreeHuntTheWindowShowsTheCostAndTheConfirmPaysForTheHunt)
{
    ASSERT_TRUE(EnterCity());
    UseUpFreeHunts();
    ASSERT_TRUE(Open());
    Look("hunter-paid");
    EXPECT_EQ(Text({kWnd, Wnd::kCost}), "20");
    EXPECT_TRUE(IsOpen({kWnd, Wnd::kCurrency}));
    EXPECT_EQ(Window()->GetCost(), 20);

    // Too little gold: the confirm sends nothing.
    SetProp(en_Creature_PropID_HoldGold, 19);
    ClearSent();
    Tap({kWnd, Wnd::kHunt});
    ASSERT_TRUE(IsOpen({WndId::Prompt, CPromptWnd::kText}));
    EXPECT_EQ(Text({WndId::Prompt, CPromptWnd::kText}), "是否确定花费20元宝开始狩猎？");
    Tap({WndId::Prompt, CPromptWnd::kConfirm});
    EXPECT_THAT(Requests(), Not(Contains("111")));
    EXPECT_EQ(SceneTag(), en_NodeIdentify_GameScene);

    SetProp(en_Creature_PropID_HoldGold, 100);
    Tap({kWnd, Wnd::kHunt});
    Look("hunter-confirm");
    Tap({WndId::Prompt, CPromptWnd::kConfirm});
    EXPECT_THAT(Requests(), Contains("111"));
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_HunterScene));
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_HoldGold), 80);
}

TEST_F(Hunting, TheWindowTakesOnlyWholeRankingsAndCosts)
{
    ASSERT_TRUE(EnterCity());
    UseUpFreeHunts();
    MuteServer();
    ASSERT_TRUE(TapHuntingButton());
    Settle();
    ASSERT_TRUE(Window());
    EXPECT_FALSE(IsOpen(kWnd)) << "hidden until the ranking comes";

    // Ten rows show eight; a later ranking takes the place of the earlier rows.
    Push(Ranking(-1, 10));
    EXPECT_TRUE(IsOpen(kWnd));
    // No cost known yet: the hunt button does nothing.
    ClearSent();
    Tap({kWnd, Wnd::kHunt});
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_FALSE(FindWnd<CPromptWnd>(WndId::Prompt));
    EXPECT_EQ(Text({kWnd, Wnd::kOwnPlace}), "无");
    EXPECT_TRUE(IsOpen(Row(7, Wnd::kName)));
    EXPECT_FALSE(Find(Row(8, Wnd::kName)));
    Push(Ranking(0, 3));
    EXPECT_EQ(Text({kWnd, Wnd::kOwnPlace}), "1");
    EXPECT_TRUE(IsOpen(Row(2, Wnd::kName)));
    EXPECT_FALSE(Find(Row(3, Wnd::kName)));
    EXPECT_EQ(Texts({kWnd, Wnd::kRows}).size(), 3u * 4);

    // Part of a row: the own place is taken, the rows stay; fewer than four bytes change nothing.
    Buffer broken = Ranking(4, 1);
    broken.resize(2 + 4 + 50);
    Push(broken);
    EXPECT_EQ(Text({kWnd, Wnd::kOwnPlace}), "5");
    EXPECT_TRUE(IsOpen(Row(2, Wnd::kName)));
    Push(Hex("11 23  07 00"));
    EXPECT_EQ(Text({kWnd, Wnd::kOwnPlace}), "5");

    // The row's layout: place from 0, four bytes not read, the GBK name in 33 bytes, country, score.
    Push(Hex("11 23  00 00 00 00"
             "  02 00 00 00  07 00 00 00"
             "  d5 c5 c8 fd 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"
             "  03 00 00 00  39 30 00 00"));
    EXPECT_EQ(Text({kWnd, Wnd::kOwnPlace}), "1");
    EXPECT_EQ(Text(Row(0, Wnd::kPlace)), "3");
    EXPECT_EQ(Text(Row(0, Wnd::kName)), "张三");
    EXPECT_EQ(Text(Row(0, Wnd::kCountry)), "吴国");
    EXPECT_EQ(Text(Row(0, Wnd::kScore)), "12345");

    // A country without a name shows none.
    Buffer strange = Pack(SMessageHead{MainId::Sort, SortMsg::Hunting}, int32_t{-1}, Hunter(0, "无名", 4, 7));
    Push(strange);
    EXPECT_EQ(Text(Row(0, Wnd::kCountry)), "");
    EXPECT_EQ(Text(Row(0, Wnd::kScore)), "7");

    // Costs: only eight bytes; no cost empties the label; a price shows with the gold mark.
    Push(Hex("0b 22  00 00 00 00  14 00 00"));
    EXPECT_EQ(Window()->GetCost(), 0);
    Push(MainId::Report, ReportMsg::BuyHuntTimesNeedGold, SSubjectPrice{0, 30});
    EXPECT_EQ(Text({kWnd, Wnd::kCost}), "30");
    EXPECT_TRUE(IsOpen({kWnd, Wnd::kCurrency}));
    Push(MainId::Report, ReportMsg::BuyHuntTimesNeedGold, SSubjectPrice{0, 0});
    EXPECT_EQ(Text({kWnd, Wnd::kCost}), "");
    EXPECT_TRUE(IsOpen({kWnd, Wnd::kCurrency})) << "the mark keeps its state";
    ClearSent();
    Tap({kWnd, Wnd::kHunt});
    EXPECT_FALSE(FindWnd<CPromptWnd>(WndId::Prompt));

    // With a free hunt left, the cost is "free" whatever the price, and the button asks at once.
    SetProp(en_Creature_PropID_HuntTimes, 0);
    Push(MainId::Report, ReportMsg::BuyHuntTimesNeedGold, SSubjectPrice{0, 30});
    EXPECT_EQ(Text({kWnd, Wnd::kCost}), "免费");
    EXPECT_FALSE(IsOpen({kWnd, Wnd::kCurrency}));
    ClearSent();
    Tap({kWnd, Wnd::kHunt});
    EXPECT_THAT(Requests(), ElementsAre("111"));

    Tap({kWnd, Wnd::kClose});
    EXPECT_FALSE(Window());
}

} // namespace
