/*
 * Plays the grant-task board as a user would: the fixture opens it by way of the elder, taps go in
 * by tag path, and the checks read the window, the bytes sent and the server's lord. The tests run
 * against the server's own offers at first, and the later ones push offers by hand to reach cases
 * that those do not contain. Server and client hold separate copies of the lord's state, so a step
 * that changes one is followed by a wait or a settle before the other is read.
 */
#include "ITaskPart.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/Secretary.h"
#include "server/Lord.h"
#include "server/lord/Tasks.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "windows/city/GrantTaskWnd.h"
#include "windows/common/PromptWnd.h"
#include "wndevents/Task.h"
#include "world/Lord.h"

using namespace ::testing;

namespace {

using Wnd = CGrantTaskWnd;
constexpr int kWnd = WndId::GrantTask;

// Panels count from 1, so panel 1 is `kFirstPanel` itself and panel 4 is `kFirstPanel + 3`.
TagPath Panel(int panel, int part)
{
    return {kWnd, Wnd::kFirstPanel + panel - 1, part};
}

// The cast gives null for a missing node as well as for one that is not a window, so both read as
// disabled.
bool Enabled(const engine::Node* node)
{
    const auto* window = dynamic_cast<const XWindow*>(node);
    return window && window->IsEnabled();
}

// Fills the first reward alone; the value-initialised record leaves the other reward slots zero.
// The name is turned into GBK because the window's texts are kept in it, and `Caption` turns them
// back.
SGrantTaskOffered Offered(int id, const char* name, SResItem reward)
{
    SGrantTaskOffered task{};
    task.id = id;
    task.name = ToGbk(name);
    task.quality = 2;
    task.needed = 3;
    task.rewards[0] = reward;
    return task;
}

class GrantTask : public CityJourney {
protected:
    static Wnd* Window() { return FindWnd<Wnd>(kWnd); }

    /// Has the elder, whose first task is done, show the board, and waits for its offer.
    Result Open()
    {
        // Each stage hands its own failure back, so `ASSERT_TRUE(Open())` reports the step that
        // went wrong and not a later timeout.
        if (auto entered = EnterCity(); !entered)
            return entered;
        if (auto welcomed = WaitForWelcomeGift(); !welcomed)
            return welcomed;
        server::AdvanceTask(GetLord(), 1);
        if (auto met = MeetNpc(server::Npc::TaskElder); !met)
            return met;
        // The window alone is not enough: the first panel's name stays empty until an offer has
        // been drawn.
        return WaitUntil([this] { return Window() && !Text(Panel(1, Wnd::kName)).empty(); });
    }

    // Reads the server's lord. A wait on this value shows that the server has acted, while the
    // window may still be behind.
    int Prop(int id) { return GetLord().Prop(id); }

    // Settling lets the new value reach the client, so that the next tap is judged by it.
    void SetProp(int id, int value)
    {
        GetLord().SetProp(id, value);
        Settle();
    }

    bool IsOn(const TagPath& path) const { return Enabled(Find(path)); }

    // A path without a button gives an empty caption, which makes `WaitForCaption` go on waiting
    // and not crash.
    std::string Caption(const TagPath& path) const
    {
        const auto* button = Find<XButton>(path);
        return button ? ToUtf8(button->getString()) : "";
    }

    Result WaitForCaption(const TagPath& path, std::string_view caption)
    {
        return WaitUntil([=, this] { return Caption(path) == caption; });
    }

    void PushOffer(int32_t cost, const std::vector<SGrantTaskOffered>& tasks)
    {
        Push(MainId::Report, ReportMsg::DrawRewardTaskSence, cost, tasks);
    }
};

TEST_F(GrantTask, TheBoardShowsTheServersFourTasks)
{
    ASSERT_TRUE(Open());
    Look("granttask");
    EXPECT_EQ(Text(Panel(1, Wnd::kName)), "剿灭山贼");
    EXPECT_EQ(Find<XLabel>(Panel(1, Wnd::kName))->GetFontColor(), (engine::Color{63, 232, 18}));
    EXPECT_EQ(Text(Panel(2, Wnd::kName)), "护送商队");
    EXPECT_EQ(Find<XLabel>(Panel(2, Wnd::kName))->GetFontColor(), (engine::Color{1, 133, 255}));
    EXPECT_EQ(Text(Panel(1, Wnd::kDescription)), "城北山中有贼寇出没，劫掠过往行人，速去剿灭。");
    EXPECT_EQ(Text(Panel(1, Wnd::kProgress)), "进度: 0/2");
    EXPECT_EQ(Picture(Panel(1, Wnd::kTaskPicture)), "windows/granttask/tasks/task1.png");
    EXPECT_EQ(Picture(Panel(1, Wnd::kRewardPicture)), "common/silvercoin_icon68.png");
    EXPECT_EQ(Text(Panel(1, Wnd::kRewardCount)), "X 2000");
    // Merit, then silver: the last reward that the board shows stays.
    EXPECT_EQ(Picture(Panel(2, Wnd::kRewardPicture)), "common/silvercoin_icon68.png");
    EXPECT_EQ(Text(Panel(2, Wnd::kRewardCount)), "X 3000");
    // With no task held, all four panels offer to accept.
    for (int panel = 1; panel <= 4; ++panel) {
        EXPECT_EQ(Caption(Panel(panel, Wnd::kButton)), "接受");
        EXPECT_TRUE(IsOn(Panel(panel, Wnd::kButton)));
    }
    EXPECT_EQ(Text({kWnd, Wnd::kAcceptsLeft}), "5/5");
    // While free refreshes remain, the button says so and the cost with its mark stays hidden; the
    // refresh test below checks the opposite state.
    EXPECT_EQ(Caption({kWnd, Wnd::kRefresh}), "免费刷新");
    EXPECT_FALSE(IsOpen({kWnd, Wnd::kCost}));
    EXPECT_FALSE(IsOpen({kWnd, Wnd::kCostMark}));
}

// One board goes through accepting, giving up, finishing and claiming, and each part starts from
// the state that the one before left. Giving up does not return the accept: the count goes from
// 5/5 to 4/5 with the first task and ends at 3/5 after the second.
TEST_F(GrantTask, AnAcceptedTaskIsGivenUpOrClaimedWhenItIsDone)
{
    ASSERT_TRUE(Open());
    ClearSent();
    Tap(Panel(1, Wnd::kButton));
    // "66?1=101"
    EXPECT_THAT(Sent(), ElementsAre(Hex("06 01  01 00  36 36 00  01  31 00 31 30 31 00")));
    ASSERT_TRUE(WaitForCaption(Panel(1, Wnd::kButton), "取消"));
    EXPECT_EQ(Window()->State(), Wnd::kAccepted);
    EXPECT_EQ(Window()->CurrentTask(), 101);
    // The held task locks the other panels, which shows both in the disabled button and in its
    // black picture.
    EXPECT_FALSE(IsOn(Panel(2, Wnd::kButton)));
    EXPECT_EQ(Picture(Panel(2, Wnd::kButton)), "common/btn_black_116.png");
    EXPECT_EQ(Text({kWnd, Wnd::kAcceptsLeft}), "4/5");
    Look("granttask-accepted");

    // No refresh while a task is held.
    ClearSent();
    Tap({kWnd, Wnd::kRefresh});
    EXPECT_TRUE(Shows("请先完成或放弃已接的任务"));
    EXPECT_THAT(Sent(), IsEmpty());

    // The same button now gives the task up. The list of sent messages was just found empty, so it
    // needs no clearing for this check.
    Tap(Panel(1, Wnd::kButton));
    EXPECT_THAT(Requests(), ElementsAre("67?1=101"));
    ASSERT_TRUE(WaitUntil([this] { return IsOn(Panel(2, Wnd::kButton)); }));
    EXPECT_EQ(Caption(Panel(1, Wnd::kButton)), "接受");
    EXPECT_FALSE(LordPart<ITaskPart>()->IsExist(101));

    // The third task needs one step, which it makes by itself after a while.
    const int silver = Prop(en_Creature_PropID_HoldSilver);
    Tap(Panel(3, Wnd::kButton));
    ASSERT_TRUE(WaitForCaption(Panel(3, Wnd::kButton), "领取"));
    EXPECT_EQ(Text(Panel(3, Wnd::kProgress)), "进度: 1/1");
    ClearSent();
    Tap(Panel(3, Wnd::kButton));
    EXPECT_THAT(Requests(), ElementsAre("68?1=103"));
    // Checked straight after the tap, before any wait, because the state lasts just until the
    // server's answer. The claimed task is then replaced by another offer in the same panel, hence
    // the wait for a different name.
    EXPECT_EQ(Window()->State(), Wnd::kSent);
    ASSERT_TRUE(WaitUntil([this] { return Text(Panel(3, Wnd::kName)) != "清点粮草"; }));
    EXPECT_EQ(Prop(en_Creature_PropID_HoldSilver), silver + 1500);
    EXPECT_EQ(Caption(Panel(3, Wnd::kButton)), "接受");
    EXPECT_EQ(Text({kWnd, Wnd::kAcceptsLeft}), "3/5");
}

TEST_F(GrantTask, RefreshesAreFreeUntilTheyAreUsedUpAndThenAskForGold)
{
    ASSERT_TRUE(Open());
    // The veteran has three free refreshes.
    for (int refresh = 1; refresh <= 3; ++refresh) {
        // The server's count of used refreshes goes 1, 2, 3, and each round waits for its number
        // before tapping again. A request without parameters ends with the null byte after "69".
        ClearSent();
        Tap({kWnd, Wnd::kRefresh});
        EXPECT_THAT(Sent(), ElementsAre(Hex("06 01  01 00  36 39 00")));
        ASSERT_TRUE(
            WaitUntil([this, refresh] { return Prop(en_Creature_PropID_RefreshRewardTaskListTimes) == refresh; }));
    }
    // The wait above saw the server's count; the redrawn board still has to arrive.
    Settle();
    EXPECT_EQ(Text(Panel(1, Wnd::kName)), "镇守城门") << "the fourth offer, drawn in turn";
    EXPECT_EQ(Caption({kWnd, Wnd::kRefresh}), "刷  新");
    EXPECT_EQ(Picture({kWnd, Wnd::kRefresh}), "common/btn_red_116.png");
    EXPECT_EQ(Text({kWnd, Wnd::kCost}), "20");
    EXPECT_TRUE(IsOpen({kWnd, Wnd::kCostMark}));
    Look("granttask-paid-refresh");

    const int gold = Prop(en_Creature_PropID_HoldGold);
    ClearSent();
    Tap({kWnd, Wnd::kRefresh});
    // Nothing may go out before the question is answered. The request follows the confirmation,
    // and the server then takes the 20 gold.
    EXPECT_THAT(Sent(), IsEmpty());
    ASSERT_TRUE(WaitUntil([this] { return IsOpen({WndId::Prompt, CPromptWnd::kText}); }));
    EXPECT_EQ(Text({WndId::Prompt, CPromptWnd::kText}), "您当天的免费刷新次数已用完，是否需要花费20元宝刷新任务？");
    Tap({WndId::Prompt, CPromptWnd::kConfirm});
    EXPECT_THAT(Requests(), ElementsAre("69"));
    ASSERT_TRUE(WaitUntil([this, gold] { return Prop(en_Creature_PropID_HoldGold) == gold - 20; }));
}

TEST_F(GrantTask, ARefreshPastTheFreeOnesNeverSpendsGoldWithoutAsking)
{
    ASSERT_TRUE(Open());
    // More used than allowed, as after the allowance shrank: still a paid refresh.
    SetProp(en_Creature_PropID_RefreshRewardTaskListTimes, 4);
    ClearSent();
    Tap({kWnd, Wnd::kRefresh});
    EXPECT_THAT(Sent(), IsEmpty());
    ASSERT_TRUE(WaitUntil([this] { return IsOpen({WndId::Prompt, CPromptWnd::kText}); }));
    EXPECT_THAT(Text({WndId::Prompt, CPromptWnd::kText}), HasSubstr("20元宝"));
}

TEST_F(GrantTask, MoreAcceptsCostTenGoldMoreEachTime)
{
    ASSERT_TRUE(Open());
    const int gold = Prop(en_Creature_PropID_HoldGold);
    // The accepts left may exceed the five of the day. The three purchases cost 10 + 20 + 30 = 60
    // gold, which the sum after the loop checks.
    for (const auto& [price, left] : {std::pair{10, "6/5"}, {20, "7/5"}, {30, "8/5"}}) {
        Tap({kWnd, Wnd::kBuyAccepts});
        ASSERT_TRUE(WaitUntil([this] { return IsOpen({WndId::Prompt, CPromptWnd::kText}); }));
        EXPECT_EQ(Text({WndId::Prompt, CPromptWnd::kText}), Format("是否需要花费%d元宝购买今日可接任务次数？", price));
        ClearSent();
        Tap({WndId::Prompt, CPromptWnd::kConfirm});
        EXPECT_THAT(Requests(), ElementsAre("70"));
        // The next price depends on this purchase, so the loop goes on once the label shows it.
        ASSERT_TRUE(WaitUntil([this, left] { return Text({kWnd, Wnd::kAcceptsLeft}) == left; }));
    }
    EXPECT_EQ(Prop(en_Creature_PropID_HoldGold), gold - 60);

    // Without gold the refusal comes from the window itself: no question is opened.
    SetProp(en_Creature_PropID_HoldGold, 0);
    ClearSent();
    Tap({kWnd, Wnd::kBuyAccepts});
    EXPECT_TRUE(Shows("元宝不足"));
    EXPECT_FALSE(IsOpen(WndId::Prompt));
}

TEST_F(GrantTask, ANewOfferClearsWhatTheOldOneShowed)
{
    ASSERT_TRUE(Open());
    MuteServer();
    // Two tasks follow a board of four, so the panels left over must be hidden and not keep their
    // old tasks.
    PushOffer(20, {Offered(104, "巡夜", {en_ResType_Gold, 0, 7}), Offered(105, "送信", {en_ResType_Silver, 0, 900})});
    EXPECT_EQ(Text(Panel(1, Wnd::kName)), "巡夜");
    EXPECT_EQ(Picture(Panel(1, Wnd::kRewardPicture)), "common/gold_icon68.png");
    EXPECT_EQ(Text(Panel(1, Wnd::kRewardCount)), "X 7");
    EXPECT_FALSE(IsOpen(Panel(3, Wnd::kName))) << "an empty slot shows no task";

    // Of silver, merit and gold the last is shown.
    SGrantTaskOffered rich = Offered(107, "巡山", {en_ResType_Silver, 0, 900});
    rich.rewards[1] = {en_ResType_ArmyMerit, 0, 40};
    rich.rewards[2] = {en_ResType_Gold, 0, 20};
    PushOffer(20, {rich});
    EXPECT_EQ(Picture(Panel(1, Wnd::kRewardPicture)), "common/gold_icon68.png");
    EXPECT_EQ(Text(Panel(1, Wnd::kRewardCount)), "X 20");

    // A task whose rewards the board does not show keeps nothing of the one before.
    PushOffer(20, {Offered(106, "练兵", {en_ResType_Repute, 0, 50})});
    EXPECT_EQ(Text(Panel(1, Wnd::kName)), "练兵");
    EXPECT_EQ(Picture(Panel(1, Wnd::kRewardPicture)), "");
    EXPECT_EQ(Text(Panel(1, Wnd::kRewardCount)), "");
    EXPECT_FALSE(IsOpen(Panel(2, Wnd::kName)));

    // Nor does a task that the tables do not describe.
    PushOffer(20, {Offered(104, "巡夜", {en_ResType_Gold, 0, 7})});
    PushOffer(20, {Offered(999, "无名", {en_ResType_Repute, 0, 50})});
    EXPECT_EQ(Text(Panel(1, Wnd::kName)), "无名");
    EXPECT_EQ(Picture(Panel(1, Wnd::kRewardPicture)), "");
    EXPECT_EQ(Text(Panel(1, Wnd::kRewardCount)), "");
}

TEST_F(GrantTask, AHeldTaskThatTheTablesDoNotDescribeStillHoldsTheBoard)
{
    ASSERT_TRUE(Open());
    SActorTaskClient held{};
    held.id = 999;
    held.kind = TaskKind::Grant;
    // One step is required and none is made, so the held task can be given up but not yet claimed.
    held.conditions[0].required = 1;
    server::GiveTask(GetLord(), held);
    // The client must know the held task before the offer is pushed, since the board finds its
    // accepted state by it.
    ASSERT_TRUE(WaitUntil([] { return LordPart<ITaskPart>()->IsExist(999); }));
    MuteServer();
    PushOffer(20, {Offered(999, "无名", {en_ResType_Repute, 0, 50}), Offered(104, "巡夜", {en_ResType_Gold, 0, 7})});
    EXPECT_EQ(Window()->State(), Wnd::kAccepted);
    EXPECT_EQ(Caption(Panel(1, Wnd::kButton)), "取消");
    EXPECT_FALSE(IsOn(Panel(2, Wnd::kButton)));
    ClearSent();
    Tap({kWnd, Wnd::kRefresh});
    EXPECT_THAT(Sent(), IsEmpty());
}

// Calls the window's handler directly, because its return value tells a refused offer (0) from an
// accepted one (1).
TEST_F(GrantTask, AMalformedOfferIsRefusedAndTheBoardKeepsWhatItShowed)
{
    ASSERT_TRUE(Open());
    const SGrantTaskOffered task = Offered(104, "巡夜", {en_ResType_Gold, 0, 7});
    const Buffer whole = Pack(int32_t{30}, task);
    // Sizes 0 and 3 are too short for the four-byte cost; the last size holds the cost but a
    // record that lacks one byte. The cost of 30 differs from the board's 20, so a handler that
    // stored the cost before checking the rest would be caught.
    for (const size_t size : {size_t{0}, size_t{3}, whole.size() - 1})
        EXPECT_EQ(Window()->OnEvent(GrantTaskEvent::Offer, WndArg(Bytes(whole).first(size))), 0);
    EXPECT_EQ(Text(Panel(1, Wnd::kName)), "剿灭山贼");
    EXPECT_EQ(Window()->RefreshCost(), 20);
    // Four bytes are an offer of nothing.
    EXPECT_EQ(Window()->OnEvent(GrantTaskEvent::Offer, WndArg(Bytes(whole).first(4))), 1);
    EXPECT_EQ(Window()->RefreshCost(), 30);
    EXPECT_FALSE(IsOpen(Panel(1, Wnd::kName)));
    // Five tasks: the board shows four.
    const Buffer five = Pack(int32_t{30}, std::vector<SGrantTaskOffered>(5, task));
    EXPECT_EQ(Window()->OnEvent(GrantTaskEvent::Offer, WndArg(Bytes(five))), 1);
    EXPECT_EQ(Text(Panel(4, Wnd::kName)), "巡夜");
}

} // namespace
