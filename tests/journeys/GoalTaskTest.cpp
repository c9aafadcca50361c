/*
 * Runs the goal-task window against the practice server: a test enters the city, opens the window
 * from the menu and compares its title, button caption and rewards with the lord's tasks.
 * GetLord() is the server's lord, where tests set tasks and properties, while LordPart and
 * LordFigure read what the client has learnt. A change on the server therefore needs a WaitUntil
 * or Settle before the client is checked. Guiding or handing in closes the window, so tests open
 * it again to see the next state.
 */
#include "ITaskPart.h"
#include "IThing.h"
#include "core/net/Send.h"
#include "protocol/Actions.h"
#include "protocol/Properties.h"
#include "protocol/Tasks.h"
#include "server/Lord.h"
#include "server/features/City.h"
#include "server/lord/Tasks.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "ui/widgets/XButton.h"
#include "windows/city/GoalTaskWnd.h"
#include "windows/city/MenuWnd.h"
#include "world/Lord.h"
#include "world/city/CreatureMapItem.h"

#include <algorithm>

using namespace ::testing;

namespace {

using Wnd = CGoalTaskWnd;
constexpr int kWnd = WndId::GoalTask;
const TagPath kMenuTask{WndId::Menu, CMenuWnd::kTask, CMenuWnd::kTaskPanel, CMenuWnd::kTaskButton};

class GoalTask : public CityJourney {
protected:
    // Looked up afresh on each call and null once the window is gone, which is how the tests
    // notice that it has closed.
    static Wnd* Window() { return FindWnd<Wnd>(kWnd); }

    // Waits only until the window exists. The menu must be on the screen, so Enter() comes first.
    Result Open()
    {
        Tap(kMenuTask);
        return WaitUntil([] { return Window() != nullptr; });
    }

    Result Enter()
    {
        if (auto entered = EnterCity(); !entered)
            return entered;
        return WaitForWelcomeGift();
    }

    // A missing button gives an empty caption, so a comparison fails with a readable message and
    // no null is dereferenced.
    std::string Caption() const
    {
        const auto* button = Find<XButton>({kWnd, Wnd::kGuide});
        return button ? ToUtf8(button->getString()) : "";
    }

    /// The pictures that a reward holder holds.
    size_t Held(int holder) const
    {
        // A missing holder and an empty one both count as 0.
        const engine::Node* node = Find({kWnd, holder});
        return node ? node->children().size() : 0;
    }

    // Reads the server's value, which may be ahead of what the client shows.
    int Prop(int id) { return GetLord().Prop(id); }
};

TEST_F(GoalTask, TheMenuShowsTheGoalTaskAndItsGuideLeadsToTheElder)
{
    ASSERT_TRUE(Enter());
    ASSERT_TRUE(Open());
    Look("goaltask");
    EXPECT_EQ(Text({kWnd, Wnd::kTitle}), "初入洛阳   0/1");
    EXPECT_EQ(Text({kWnd, Wnd::kDescription}), "城中百事待兴。去城东拜见乡老，听听百姓的难处。");
    EXPECT_EQ(Caption(), "前往");
    EXPECT_EQ(Picture({kWnd, Wnd::kFirstReward}), "common/silvercoin_icon68.png");
    EXPECT_EQ(Text({kWnd, Wnd::kFirstCount}), "1000");
    // The tags of the reward holders run on from the first, and so do those of the counts: +1 is
    // the second reward in both.
    EXPECT_EQ(Picture({kWnd, Wnd::kFirstReward + 1}), "common/flag_icon68.png");
    EXPECT_EQ(Text({kWnd, Wnd::kFirstCount + 1}), "200");

    // The guide walks the lord towards the elder, and the window closes.
    ClearSent();
    Tap({kWnd, Wnd::kGuide});
    ASSERT_TRUE(WaitUntil([] { return Window() == nullptr; }));
    ASSERT_TRUE(WaitUntil([] { return LordFigure()->GetState() != MapItemState::Standing; }));
    // The walk goes out as the move command, 4099.
    const Buffer move = Hex("05 04  03 10");
    // Only the first four bytes are compared, as the rest depends on the walk. The size test comes
    // first so that std::equal never reads past a shorter payload. The command number has its low
    // byte first: 03 10 is 0x1003, which is 4099.
    EXPECT_TRUE(std::ranges::any_of(Sent(), [&](const Buffer& sent) {
        return sent.size() > move.size() && std::equal(move.begin(), move.end(), sent.begin());
    }));

    // The elder marks the first task done.
    ASSERT_TRUE(WaitUntilLordStands());
    ASSERT_TRUE(MeetNpc(server::Npc::TaskElder));
    // The client must have heard of the finished task before the window is opened, or the caption
    // could still be the guide's.
    ASSERT_TRUE(WaitUntil([] { return LordPart<ITaskPart>()->IsFinish(1); }));
    ASSERT_TRUE(Open());
    EXPECT_EQ(Caption(), "提交");
}

TEST_F(GoalTask, AFinishedTaskIsHandedInAndTheNextOneFollows)
{
    ASSERT_TRUE(Enter());
    ASSERT_TRUE(Open());
    // The task moves on while the window is open; it shows so at once.
    server::AdvanceTask(GetLord(), 1);
    ASSERT_TRUE(WaitUntil([this] { return Text({kWnd, Wnd::kTitle}) == "初入洛阳   1/1"; }));
    EXPECT_EQ(Caption(), "提交");
    Look("goaltask-done");

    // Taken before the hand-in, so that the reward can be checked as an exact difference of 1000,
    // the count shown for this task.
    const int silver = Prop(en_Creature_PropID_HoldSilver);
    ClearSent();
    Tap({kWnd, Wnd::kGuide});
    // The task-option command: submit (3), task 1.
    EXPECT_THAT(Sent(), ElementsAre(Hex("05 04  59 10  03 00 01 00")));
    ASSERT_TRUE(WaitUntil([] { return Window() == nullptr; }));
    // Once the client has task 2, task 1 must already be gone; the next check does not wait for
    // it.
    ASSERT_TRUE(WaitUntil([] { return LordPart<ITaskPart>()->IsExist(2); }));
    EXPECT_FALSE(LordPart<ITaskPart>()->IsExist(1));
    EXPECT_EQ(Prop(en_Creature_PropID_HoldSilver), silver + 1000);

    ASSERT_TRUE(Open());
    EXPECT_EQ(Text({kWnd, Wnd::kTitle}), "招兵买马   0/1");
    EXPECT_EQ(Caption(), "前往");
    EXPECT_EQ(Picture({kWnd, Wnd::kFirstReward}), "common/gold_icon68.png");
    EXPECT_EQ(Picture({kWnd, Wnd::kFirstReward + 1}), "common/armyorder_icon68.png");
    EXPECT_EQ(Text({kWnd, Wnd::kFirstCount + 1}), "5");

    // The guide sends the lord to the tavern, where recruiting a hero (刘备, for blue souls) is what the task asks.
    Tap({kWnd, Wnd::kGuide});
    ASSERT_TRUE(WaitUntil([] { return Window() == nullptr; }));
    const tagPOINTS inn = FindThing<ITaskNpc>(server::NpcUid(server::Npc::Innkeeper))->GetLoc();
    // The lord stops beside the innkeeper, at one less in x and the same y: for an innkeeper at x
    // 30 that is 29. The subtraction yields an int, and the braces would refuse to narrow it
    // without the cast.
    ASSERT_TRUE(WaitUntil([inn] { return Lord()->GetLoc() == tagPOINTS{static_cast<int16_t>(inn.x - 1), inn.y}; }));
    GetLord().SetProp(en_Creature_PropID_BlueGhostNum, 300);
    ASSERT_TRUE(SendCommand(Command::BuyHero, int32_t{15}));
    ASSERT_TRUE(WaitUntil([] { return LordPart<ITaskPart>()->IsFinish(server::kRecruitTask); }));
    ASSERT_TRUE(Open());
    EXPECT_EQ(Text({kWnd, Wnd::kTitle}), "招兵买马   1/1");
    EXPECT_EQ(Caption(), "提交");
}

TEST_F(GoalTask, OfTwoGoalTasksTheLaterIsShownWithOnlyItsOwnRewards)
{
    ASSERT_TRUE(Enter());
    // Given beside task 1, which the lord still holds. The progress pair {0, 1} appears in the
    // title as 0/1, and the second reward is left blank.
    server::GiveTask(GetLord(), {2, TaskKind::Main, {{en_ResType_Gold, 0, 20}, {}}, {}, {{0, 1}, {}, {}}});
    // A grant task is not a goal task.
    server::GiveTask(GetLord(), {101, TaskKind::Grant, {{en_ResType_Silver, 0, 5}, {}}, {}, {{0, 2}, {}, {}}});
    // Both tasks have to reach the client before the window opens, since the title is read without
    // waiting.
    Settle();
    ASSERT_TRUE(Open());
    EXPECT_EQ(Text({kWnd, Wnd::kTitle}), "招兵买马   0/1");
    EXPECT_EQ(Window()->CurrentTask(), 2);
    EXPECT_EQ(Held(Wnd::kFirstReward), 1u);
    EXPECT_EQ(Picture({kWnd, Wnd::kFirstReward}), "common/gold_icon68.png");
    // The second task has no second reward: the first task's merit is not left there.
    EXPECT_EQ(Held(Wnd::kFirstReward + 1), 0u);
    EXPECT_EQ(Text({kWnd, Wnd::kFirstCount + 1}), "");
}

TEST_F(GoalTask, WithoutATaskTheWindowShowsNone)
{
    ASSERT_TRUE(Enter());
    // Task 1 is what the lord starts with, so removing it leaves the window nothing to show; it
    // must still open.
    server::RemoveTask(GetLord(), 1);
    Settle();
    ASSERT_TRUE(Open());
    EXPECT_EQ(Text({kWnd, Wnd::kTitle}), "");
    EXPECT_EQ(Held(Wnd::kFirstReward), 0u);
}

} // namespace
