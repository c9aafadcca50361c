/*
 * Plays the lottery window end to end: taps go in through its controls, and the checks compare the
 * bytes sent, the texts and pictures on screen, and the server's own lord. Open walks the city
 * menus until the goods and the ranking are shown, and Roll then steps a started roll frame by
 * frame. Tests that need answers of their own making call MuteServer first and feed the window
 * through Push or NotifyWnd. ClearSent sets the point from which Sent and Requests are judged, so
 * it has to come before the tap under test.
 */
#include "protocol/Lottery.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "protocol/ActionData.h"
#include "protocol/Actions.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/Things.h"
#include "server/Lord.h"
#include "server/lord/Goods.h"
#include "server/lord/GoodsTypes.h"
#include "tests/driver/Commands.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XViewBoxs.h"
#include "ui/widgets/XViewbox.h"
#include "windows/city/ActivityLotteryWnd.h"
#include "windows/city/DayActivityWnd.h"
#include "windows/city/MenuWnd.h"
#include "windows/common/PromptWnd.h"
#include "wndevents/Activity.h"

using namespace ::testing;

namespace {

using Wnd = CActivityLotteryWnd;
constexpr int kWnd = WndId::ActivityLottery;
const TagPath kStart{kWnd, Wnd::kStart};

// Rows count from 1 while the ranking's records count from 0, so the eighth record, "lord7", is
// read with row 8.
TagPath RankLabel(int row, int label)
{
    return {kWnd, Wnd::kRanking, row, label};
}

// Builds a state with all the boxes filled: silver in the even ones, gold in the odd ones, with
// amounts from 100 up, so box 7 shows "107". A negative target means that no prize waits.
SLuckDrawSenceContext Ring(int32_t target, int32_t countdown = 100)
{
    SLuckDrawSenceContext state{};
    state.refreshCountdown = countdown;
    state.target = target;
    for (uint8_t i = 0; i < kLotteryBoxes; ++i)
        state.boxes[i] = {static_cast<uint8_t>(i % 2 ? en_ResType_Gold : en_ResType_Silver), 0, 100 + i,
                          static_cast<uint16_t>(i + 1)};
    return state;
}

// Window() looks the window up anew on each call and gives null while it is closed. Cover,
// CoverColor, Roll and Frames use it unchecked, so the window has to be open before they are
// called.
class Lottery : public CityJourney {
protected:
    static Wnd* Window() { return FindWnd<Wnd>(kWnd); }

    /// Goes from the menu to the daily activities, to their lottery tab and to the lottery, and waits for the goods.
    Result Open()
    {
        // A failed step hands back its own result, so the ASSERT_TRUE in the test reports where
        // the way to the lottery broke off.
        if (auto entered = EnterCity(); !entered)
            return entered;
        if (auto welcomed = WaitForWelcomeGift(); !welcomed)
            return welcomed;
        Tap({WndId::Menu, CMenuWnd::kDaily, CMenuWnd::kDailyActivity});
        Tap({WndId::DayActivity, CDayActivityWnd::kLotteryTab});
        // Cleared before the last tap, so that after Open the sent messages still include what the
        // window asks for as it opens; the first test checks them.
        ClearSent();
        Tap({WndId::DayActivity, CDayActivityWnd::kLotteryPanel, CDayActivityWnd::kActivityButton});
        // The goods and the ranking are asked for by separate messages, so the end of the busy
        // state does not prove that the ranking is there; the first row's name does. The null
        // check has to stand first.
        return WaitUntil([this] { return Window() && !Window()->IsBusy() && !Text(RankLabel(1, Wnd::kName)).empty(); });
    }

    int Prop(int id) { return GetLord().Prop(id); }

    // Changes the server's lord, then settles, so that the client has taken the new value over
    // before the caller reads or taps anything.
    void SetProp(int id, int value)
    {
        GetLord().SetProp(id, value);
        Settle();
    }

    // An empty string stands for a box without a cover, which the tests on refused and broken
    // states rely on.
    static std::string Cover(int box)
    {
        const engine::Sprite* cover = Window()->Boxes()[static_cast<size_t>(box)].cell->GetCoverPic();
        return cover ? cover->pictureName() : std::string();
    }

    // Unlike Cover, this needs a box that has a cover.
    static engine::Color CoverColor(int box)
    {
        return Window()->Boxes()[static_cast<size_t>(box)].cell->GetCoverPic()->color();
    }

    // The button's caption is a picture, so its file name tells the state: free, receive or
    // charge. A missing child, or one that is no sprite, gives an empty string.
    std::string StartLabel() const
    {
        const auto* label = dynamic_cast<const engine::Sprite*>(Find(kStart)->childByTag(Wnd::kStartPicture));
        return label ? label->pictureName() : std::string();
    }

    bool StartIsOn() const { return Find<XButton>(kStart)->IsEnabled(); }

    /// Runs the roll that has started frame by frame: the game time at which each step ran, with the roll step that
    /// it left, 0 for the last.
    std::vector<std::pair<double, int>> Roll()
    {
        std::vector<std::pair<double, int>> steps;
        // The step already running is not recorded, only the changes after it. With no roll under
        // way the list stays empty, which is why callers assert its size before they index it.
        int last = Window()->RollStep();
        // Gives up after 900 frames, 20 s at 45 frames a second, so a roll that never ends fails
        // the checks on the last entry instead of hanging the test.
        for (int frame = 0; frame < 45 * 20 && last != 0; ++frame) {
            Step();
            if (Window()->RollStep() != last) {
                last = Window()->RollStep();
                steps.emplace_back(engine::director().time(), last);
            }
        }
        return steps;
    }

    /// The selection frames that the ring holds.
    static int Frames()
    {
        int frames = 0;
        // The ring may hold other children too, so frames are recognised by their picture; hidden
        // ones count as well.
        for (const auto& child : Window()->TryFind(Wnd::kRing)->children())
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get()))
                frames += sprite->pictureName() == "windows/lottery/lottery_box_selected.png";
        return frames;
    }
};

TEST_F(Lottery, AFreeDrawRollsRoundTheRingAndStopsOnTheBoxThatTheServerDrew)
{
    ASSERT_TRUE(Open());
    // "41" for the state and main 17, sub 24 for the ranking.
    EXPECT_THAT(Sent(), IsSupersetOf({Hex("06 01  01 00  34 31 00"), Hex("11 18")}));
    Look("lottery");
    EXPECT_EQ(Cover(0), "common/silvercoin_icon68.png");
    EXPECT_EQ(Cover(7), "goods/weapon3.png");
    EXPECT_EQ(Window()->Boxes()[7].cell->GetContextPic()->pictureName(), "staticimg/purple.png")
        << "goods stand in the frame of their quality";
    EXPECT_EQ(Text({kWnd, Wnd::kFirstCount}), "5000");
    EXPECT_EQ(Find({kWnd, Wnd::kFirstCount + 3})->position(), (engine::Point{379 + 0 + 75, 289 + 155 + 5}));
    EXPECT_EQ(Text({kWnd, Wnd::kFreeDraws}), "3");
    EXPECT_EQ(Text({kWnd, Wnd::kPoints}), "我的积分:120");
    EXPECT_EQ(Text(RankLabel(1, Wnd::kPlace)), "1");
    EXPECT_EQ(Text(RankLabel(1, Wnd::kName)), "顾云书");
    EXPECT_EQ(Text(RankLabel(1, Wnd::kRankPoints)), "260");
    // The lord's name is converted first because the screen's texts are compared as UTF-8.
    EXPECT_TRUE(Shows({kWnd, Wnd::kRanking}, ToUtf8(GetLord().Name())));
    EXPECT_EQ(StartLabel(), "windows/lottery/lottery_start_label_free.png");
    EXPECT_EQ(Find<XButton>(kStart)->GetBitmapUp()->pictureName(), "windows/lottery/lottery_start_green.png");
    EXPECT_TRUE(StartIsOn());
    EXPECT_FALSE(IsOpen({kWnd, Wnd::kCheckReward}));
    // The frames all exist from the start. Highlighting a box is a matter of visibility, as the
    // checks on box 4's frame show.
    EXPECT_EQ(Frames(), kLotteryBoxes);
    // A little over a second lets the countdown tick once. The seconds are left out of the
    // comparison because they depend on how long the test took to get here.
    Wait(1.1);
    EXPECT_THAT(Text({kWnd, Wnd::kCountdown}), StartsWith("自动刷新:00:29:"));

    ClearSent();
    Tap(kStart);
    // Bytes 34 32 are "42", and after the 01 come the strings "1" and "0", each closed by a zero
    // byte. Requests() gives the same message as "42?1=0". A draw paid in gold ends in "1"
    // instead.
    EXPECT_THAT(Sent(), ElementsAre(Hex("06 01  01 00  34 32 00  01  31 00 30 00")));
    EXPECT_FALSE(StartIsOn());
    // While the window waits and while it rolls, neither button does anything.
    Tap(kStart);
    Tap({kWnd, Wnd::kRefresh});
    EXPECT_THAT(Sent(), SizeIs(1));
    ASSERT_TRUE(WaitUntil([] { return Window()->IsRolling(); }));
    EXPECT_EQ(Window()->Target(), 4);
    Look("lottery-roll");
    const auto steps = Roll();
    // The first draw lands on box 4: the 21st step, which leaves the roll step at 0.
    ASSERT_GE(steps.size(), 2u);
    EXPECT_EQ(steps.back().second, 0);
    // Step n lights box (n - 1) % 8: step 21 gives 20 % 8 = 4, the box that was drawn.
    EXPECT_EQ(steps[steps.size() - 2].second, 21);
    for (size_t i = 1; i < steps.size(); ++i) {
        // Steps rise by one without a gap, and only the last entry is 0.
        EXPECT_EQ(steps[i].second, i + 1 == steps.size() ? 0 : steps[i - 1].second + 1);
        // Frames are 1/45 s apart.
        EXPECT_NEAR(steps[i].first - steps[i - 1].first, Wnd::StepInterval(steps[i - 1].second), 0.025) << i;
    }
    // Three gaps of 0.3 s, fifteen of 0.05 s, then 0.3 s again until the stop.
    for (int step = 2; step <= 30; ++step)
        EXPECT_EQ(Wnd::StepInterval(step), step <= 4 || step >= 20 ? 0.3f : 0.05f) << step;
    EXPECT_EQ(Window()->HighlightIndex(), 4);
    // Full white leaves the drawn box's picture as it is, while the others are darkened.
    EXPECT_EQ(CoverColor(4), (engine::Color{255, 255, 255}));
    EXPECT_EQ(CoverColor(3), (engine::Color{100, 100, 100}));
    EXPECT_TRUE(Window()->Boxes()[4].frame->isVisible());
    EXPECT_FALSE(StartIsOn()) << "the prize is offered a second after the stop";
    // The extra 0.2 s is slack on the one second between the stop and the offer.
    ASSERT_TRUE(WaitUntil([this] { return StartIsOn(); }, 1.2));
    EXPECT_EQ(StartLabel(), "windows/lottery/lottery_start_label_receive.png");
    Look("lottery-prize");

    // Read before the prize is taken, as the check further down compares against it.
    const int blue = Prop(en_Creature_PropID_BlueGhostNum);
    ClearSent();
    Tap(kStart);
    ASSERT_THAT(Sent(), Not(IsEmpty()));
    // Only the first message is fixed here: the request for the ranking may follow in the same
    // list.
    EXPECT_EQ(Sent()[0], Hex("06 01  01 00  34 33 00"));
    EXPECT_TRUE(Shows("积分+5"));
    EXPECT_EQ(Window()->Target(), -1);
    EXPECT_EQ(StartLabel(), "windows/lottery/lottery_start_label_free.png");
    ASSERT_TRUE(WaitUntil([this] { return Text({kWnd, Wnd::kPoints}) == "我的积分:125"; }));
    EXPECT_EQ(Prop(en_Creature_PropID_BlueGhostNum), blue + 50);
    EXPECT_EQ(Text({kWnd, Wnd::kFreeDraws}), "2");
    EXPECT_THAT(Sent(), Contains(Hex("11 18"))) << "new points ask for the ranking";
    EXPECT_FALSE(Window()->Boxes()[4].frame->isVisible());
}

TEST_F(Lottery, BoughtDrawsAndRefreshesGoThroughTheConfirmWindow)
{
    ASSERT_TRUE(Open());
    // The property counts the draws already used, out of three a day: 0 shows "3", and 5 would
    // come to -2 but shows "0".
    SetProp(en_Creature_PropID_LuckDrawFreeTimes, 5);
    EXPECT_EQ(Text({kWnd, Wnd::kFreeDraws}), "0") << "never below none";
    // One gold short of the price of 50. The client turns this down by itself, with neither a
    // prompt nor a message.
    SetProp(en_Creature_PropID_HoldGold, 49);
    ClearSent();
    Tap(kStart);
    EXPECT_TRUE(WaitForText("元宝不足"));
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_FALSE(IsOpen(WndId::Prompt));

    // Exactly the price is enough, and the draw then leaves 0.
    SetProp(en_Creature_PropID_HoldGold, 50);
    Tap(kStart);
    ASSERT_TRUE(IsOpen(WndId::Prompt));
    EXPECT_EQ(Text({WndId::Prompt, CPromptWnd::kText}), "是否确定花费50元宝进行抽奖？");
    Tap({WndId::Prompt, CPromptWnd::kConfirm});
    EXPECT_THAT(Sent(), Contains(Hex("06 01  01 00  34 32 00  01  31 00 31 00")));
    ASSERT_TRUE(WaitUntil([] { return Window()->IsRolling(); }));
    EXPECT_EQ(Prop(en_Creature_PropID_HoldGold), 0);
    // From step 2 to the latest stop, step 28, a roll takes 3 * 0.3 + 15 * 0.05 + 9 * 0.3 = 4.35
    // s, and the offer comes a second later, so 12 s is ample.
    ASSERT_TRUE(WaitUntil([] { return !Window()->IsRolling() && !Window()->IsBusy(); }, 12));

    // A prize that waits must be taken before the goods are refreshed.
    Tap({kWnd, Wnd::kRefresh});
    EXPECT_TRUE(WaitForText("请先领取抽中的奖品"));
    Tap(kStart);
    ASSERT_TRUE(WaitUntil([] { return Window()->Target() < 0 && !Window()->IsBusy(); }));
    // The free draws are used up, so once the prize is taken the button turns to its paid look.
    EXPECT_EQ(StartLabel(), "windows/lottery/lottery_start_label_charge.png");
    EXPECT_EQ(Find<XButton>(kStart)->GetBitmapUp()->pictureName(), "windows/lottery/lottery_start_red.png");
    Wait(3);
    Look("lottery-charge");

    SetProp(en_Creature_PropID_HoldGold, 100);
    Tap({kWnd, Wnd::kRefresh});
    EXPECT_EQ(Text({WndId::Prompt, CPromptWnd::kText}), "是否花费20元宝刷新抽奖物品？");
    ClearSent();
    Tap({WndId::Prompt, CPromptWnd::kConfirm});
    EXPECT_THAT(Requests(), ElementsAre("44"));
    // A new picture in box 1 is the sign that the refreshed goods have arrived; the gold then
    // stands at 100 - 20 = 80.
    ASSERT_TRUE(WaitUntil([] { return Cover(1) == "common/orangesoul_icon68.png"; }));
    EXPECT_EQ(Prop(en_Creature_PropID_HoldGold), 80);
    EXPECT_EQ(Cover(4), "cast/caocao_head.png") << "a hero shows the picture of its image id";
    Look("lottery-refreshed");
}

TEST_F(Lottery, ADrawThatTheServerRefusesGivesTheStartButtonBack)
{
    ASSERT_TRUE(Open());
    // The server has counted every free draw of the day, while the client still holds the count from before.
    SetProp(en_Creature_PropID_LuckDrawFreeTimes, 3);
    // This message goes to the client alone, which then believes that no draw is used while the
    // server's lord stays at three. It has to come after SetProp has settled, or the server's own
    // update would overwrite it.
    Push(Pack(SMessageHead{MainId::Thing, ThingMsg::Action}, SThingActionHead{GetLord().uid, ::Action::BrushPropData},
              SBrushProp{SBrushProp::kNumber, en_Creature_PropID_LuckDrawFreeTimes, 0}));
    ASSERT_EQ(Text({kWnd, Wnd::kFreeDraws}), "3");
    ClearSent();
    Tap(kStart);
    EXPECT_THAT(Requests(), ElementsAre("42?1=0"));
    EXPECT_TRUE(WaitForText("今天的免费抽奖次数已经用完"));
    ASSERT_TRUE(WaitUntil([this] { return !Window()->IsBusy() && StartIsOn(); }));
    EXPECT_FALSE(Window()->IsRolling());
    EXPECT_LT(Window()->Target(), 0);
}

TEST_F(Lottery, AGoodsPrizeWaitsForRoomInTheBag)
{
    ASSERT_TRUE(Open());
    MuteServer();
    // Box 7 holds goods, as the first test shows, so this prize needs a free bag slot.
    Push(MainId::Report, ReportMsg::LuckDrawResult, int32_t{7});
    ASSERT_TRUE(WaitUntil([this] { return StartIsOn() && !Window()->IsRolling(); }, 12));
    // The assertion also ends the loop should the server fail to give goods; otherwise the count
    // would never reach 0.
    while (server::CountFreeSlots(GetLord()) > 0)
        ASSERT_TRUE(server::GiveGoods(GetLord(), server::GoodsId::Equipment(1, 1)));
    // The client judges the full bag from its own copy, so the goods have to reach it before the
    // tap.
    Settle();
    ClearSent();
    Tap(kStart);
    EXPECT_TRUE(WaitForText("背包已满"));
    EXPECT_THAT(Sent(), IsEmpty());
    // The prize is not lost: the target stays, so it can still be taken later.
    EXPECT_EQ(Window()->Target(), 7);
}

TEST_F(Lottery, FaultyStatesAndResultsAreRefusedAndLeaveTheWindowUsable)
{
    ASSERT_TRUE(EnterCity());
    MuteServer();
    // With the server muted no state arrives, so the window stays busy until the test supplies
    // one.
    ASSERT_TRUE(OpenWnd(kWnd));
    EXPECT_FALSE(OpenWnd(WndId::LotteryAwards)) << "the award list has no window";
    Settle();
    EXPECT_TRUE(Window()->IsBusy());

    // A result before the goods, and a state whose target names no box, are refused.
    EXPECT_EQ(NotifyWnd(kWnd, LotteryEvent::Result, WndArg(AsBytes(int32_t{3}))), 0);
    EXPECT_FALSE(Window()->IsRolling());
    EXPECT_TRUE(Window()->IsBusy());
    // Boxes run from 0 to 7, so 8 is the first target out of range. NotifyWnd gives 0 for a
    // refused event and 1 for an accepted one.
    EXPECT_EQ(NotifyWnd(kWnd, LotteryEvent::State, WndArg(AsBytes(Ring(8)))), 0);
    const Buffer state = Pack(Ring(-5));
    // The same state is accepted further down when it comes whole; here its end is cut off.
    EXPECT_EQ(NotifyWnd(kWnd, LotteryEvent::State, WndArg(Bytes(state).first(91))), 0);
    EXPECT_EQ(Cover(0), "");
    EXPECT_TRUE(Window()->IsBusy());

    // A negative target is none. Shown again, the goods keep one frame a box.
    EXPECT_EQ(NotifyWnd(kWnd, LotteryEvent::State, WndArg(state)), 1);
    EXPECT_EQ(NotifyWnd(kWnd, LotteryEvent::State, WndArg(state)), 1);
    EXPECT_EQ(Frames(), kLotteryBoxes);
    EXPECT_EQ(Window()->Target(), -5);
    EXPECT_EQ(Cover(1), "common/gold_icon68.png");
    EXPECT_EQ(Text({kWnd, Wnd::kFirstCount + 7}), "107");

    // Once the goods are shown, a result that names no box gives the start button back.
    for (const Buffer& result : {Hex("0500"), Hex("08000000"), Hex("ffffffff")}) {
        Window()->OnEvent(LotteryEvent::DrawBought, {});
        EXPECT_EQ(NotifyWnd(kWnd, LotteryEvent::Result, WndArg(result)), 0);
        EXPECT_FALSE(Window()->IsBusy());
        EXPECT_TRUE(StartIsOn());
        EXPECT_FALSE(Window()->IsRolling());
    }

    // A box without a picture ends the showing there; the roll runs over the empty boxes all the same.
    SLuckDrawSenceContext broken = Ring(-1);
    // Type 0 has no picture. Boxes 0 to 2 are shown, those from 3 on stay empty, and no box gets a
    // frame, not even the three shown.
    broken.boxes[3].type = 0;
    EXPECT_EQ(NotifyWnd(kWnd, LotteryEvent::State, WndArg(AsBytes(broken))), 1);
    EXPECT_EQ(Cover(2), "common/silvercoin_icon68.png");
    EXPECT_EQ(Cover(3), "");
    EXPECT_EQ(Cover(4), "");
    EXPECT_EQ(Frames(), 0);
    EXPECT_TRUE(StartIsOn());
    // Box 3 is the last to be reached: the roll stops on its 28th step.
    EXPECT_EQ(NotifyWnd(kWnd, LotteryEvent::Result, WndArg(AsBytes(int32_t{3}))), 1);
    const auto steps = Roll();
    ASSERT_GE(steps.size(), 2u);
    // Step 28 gives 27 % 8 = 3. Stops lie on steps 21 to 28, which covers the boxes in the order
    // 4, 5, 6, 7, 0, 1, 2, 3.
    EXPECT_EQ(steps[steps.size() - 2].second, 28);
    EXPECT_EQ(Window()->HighlightIndex(), 3);
    ASSERT_TRUE(WaitUntil([this] { return StartIsOn(); }, 1.2));

    // A state that says that no prize waits ends a roll, which would find no box to stop on, and offers nothing.
    EXPECT_EQ(NotifyWnd(kWnd, LotteryEvent::State, WndArg(AsBytes(Ring(-1)))), 1);
    EXPECT_EQ(NotifyWnd(kWnd, LotteryEvent::Result, WndArg(AsBytes(int32_t{2}))), 1);
    // One second is well short of the earliest stop, so the roll is still under way when the state
    // arrives.
    Wait(1);
    ASSERT_TRUE(Window()->IsRolling());
    EXPECT_EQ(NotifyWnd(kWnd, LotteryEvent::State, WndArg(AsBytes(Ring(-1)))), 1);
    EXPECT_FALSE(Window()->IsRolling());
    // Leaves time for anything still scheduled by the ended roll to show itself, such as the prize
    // offered after a stop.
    Wait(2);
    EXPECT_FALSE(Window()->IsRolling());
    EXPECT_EQ(StartLabel(), "windows/lottery/lottery_start_label_free.png");
    EXPECT_TRUE(StartIsOn());

    // A countdown of one runs out without writing the label.
    NotifyWnd(kWnd, LotteryEvent::State, WndArg(AsBytes(Ring(-1, 3))));
    Wait(1.05);
    EXPECT_EQ(Text({kWnd, Wnd::kCountdown}), "自动刷新:00:00:02");
    NotifyWnd(kWnd, LotteryEvent::State, WndArg(AsBytes(Ring(-1, 1))));
    Wait(1.05);
    EXPECT_EQ(Window()->Countdown(), 0);
    EXPECT_EQ(Text({kWnd, Wnd::kCountdown}), "自动刷新:00:00:02");
}

TEST_F(Lottery, TheRankingFillsTheRowsThatTheListHas)
{
    ASSERT_TRUE(EnterCity());
    MuteServer();
    ASSERT_TRUE(OpenWnd(kWnd));
    Settle();
    // Builds a ranking message: two id bytes, a count byte, then the rows. Points fall by one a
    // row, so record 7 has 1000 - 7 = 993.
    const auto ranking = [](int rows) {
        Buffer message = Hex("11 19");
        message.push_back(static_cast<uint8_t>(rows));
        for (int r = 0; r < rows; ++r)
            Append(message, AsBytes(SLuckDrawRankRow{
                                static_cast<uint8_t>(r), {}, FixedText<33>::Of("lord" + std::to_string(r)), 1000 - r}));
        return message;
    };
    // Twelve rows, of which the list has room for eight.
    Push(ranking(12));
    // All twelve records are kept, although only eight have labels to show them.
    EXPECT_THAT(Window()->Ranking(), SizeIs(12));
    EXPECT_EQ(Text(RankLabel(8, Wnd::kName)), "lord7");
    EXPECT_EQ(Text(RankLabel(8, Wnd::kPlace)), "8");
    EXPECT_EQ(Text(RankLabel(8, Wnd::kRankPoints)), "993");
    // Fewer rows empty the others; a count of 0 is refused and the rows stay; a count beyond the rows reads those.
    Push(ranking(2));
    EXPECT_EQ(Text(RankLabel(3, Wnd::kName)), "");
    Push(Hex("11 19 00"));
    EXPECT_EQ(Text(RankLabel(2, Wnd::kName)), "lord1");
    Buffer cut = ranking(3);
    // Byte 2 is the count. It now claims nine rows, while the missing last byte leaves two whole
    // ones and part of a third, so two are read.
    cut[2] = 9;
    cut.resize(cut.size() - 1);
    Push(cut);
    EXPECT_THAT(Window()->Ranking(), SizeIs(2));

    // The award list keeps two whole records at most.
    Buffer awards = Hex("11 1b 03");
    awards.resize(awards.size() + 3 * sizeof(SLuckDrawAward));
    Push(awards);
    EXPECT_EQ(Window()->AwardCount(), Wnd::kMostAwards);
    // Without even a count byte the message empties the list, unlike the ranking, where a count of
    // 0 leaves the rows alone.
    Push(Hex("11 1b"));
    EXPECT_EQ(Window()->AwardCount(), 0);
}

TEST_F(Lottery, AScriptOpensTheLotteryAndHearsWhenItIsReady)
{
    ASSERT_TRUE(EnterCity());
    const auto lua = [this](std::string_view code) { return RunCommand(GetPlayer(), "lua " + std::string(code)); };
    lua("ready = 0; function OnLotteryReady() ready = ready + 1 end");
    // The trigger has to be in place before the window opens, or the script would miss the first
    // of the two events that it counts.
    lua("A_CreateResponseTrigger(en_Src_Type_ID_Wnd, MAINACTION_MSGID_WND_DEAL, 'OnLotteryReady')");
    ClearSent();
    EXPECT_EQ(lua("return A_SendMsgCallActivityLotteryWnd()"), R"({"ok":true,"value":"1"})");
    Settle();
    EXPECT_THAT(Requests(), Contains("41"));
    ASSERT_TRUE(WaitUntil([] { return Window() && !Window()->IsBusy(); }));
    EXPECT_EQ(lua("return ready"), R"({"ok":true,"value":"1"})") << "the goods are shown";
    Tap(kStart);
    // Tapping makes the window busy and the target is set by the result, so both conditions
    // together hold only once the prize is on offer.
    ASSERT_TRUE(WaitUntil([] { return Window()->Target() >= 0 && !Window()->IsBusy(); }, 12));
    EXPECT_EQ(lua("return ready"), R"({"ok":true,"value":"2"})") << "the prize may be taken";
}

} // namespace
