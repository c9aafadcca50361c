/*
 * Checks the board of grant tasks and the handing in of main tasks, each on a new lord.
 * DrawGrantTasks fills the whole board, DrawGrantTask one slot; AdvanceTask has to bring a main
 * task to its goal before SubmitTask takes it.
 */
#include "server/lord/Tasks.h"

#include "protocol/Properties.h"
#include "server/Lord.h"

#include <gmock/gmock.h>

#include <set>

namespace {

using namespace server;

TEST(LordTasks, TheBoardOffersFourDifferentTasksAndARefreshOffersOthers)
{
    Lord lord(Identity{.id = 1, .name = "lord"});
    GrantBoard& board = GrantBoardOf(lord);
    std::set<int> first;
    for (const SGrantTaskOffered& task : board.offered)
        first.insert(int{task.id});
    // A set drops repeats, so a size of 4 means that no two slots offer the same task.
    EXPECT_EQ(first.size(), 4u);
    EXPECT_FALSE(first.contains(0));

    DrawGrantTasks(board);
    for (const SGrantTaskOffered& task : board.offered)
        EXPECT_FALSE(first.contains(int{task.id})) << int{task.id};

    // A claimed slot takes a task that is not on the board already.
    DrawGrantTask(board, 2);
    std::set<int> now;
    for (const SGrantTaskOffered& task : board.offered)
        now.insert(int{task.id});
    EXPECT_EQ(now.size(), 4u);
}

TEST(LordTasks, AMainTaskIsHandedInOnlyWhenDoneAndTheNextFollows)
{
    Lord lord(Identity{.id = 1, .name = "lord"});
    const int silver = lord.Prop(en_Creature_PropID_HoldSilver);
    EXPECT_FALSE(SubmitTask(lord, 1)) << "not done yet";
    EXPECT_FALSE(SubmitTask(lord, 7)) << "not held";
    AdvanceTask(lord, 1);
    ASSERT_TRUE(SubmitTask(lord, 1));
    EXPECT_FALSE(lord.tasks.contains(1));
    EXPECT_TRUE(lord.tasks.contains(2));
    // Finished tasks are kept as bits, counted from the lowest: task 1 sets bit 1 of byte 0, which
    // is 0b10.
    EXPECT_EQ(lord.tasksDone.bytes[0], 0b10);
    EXPECT_EQ(lord.Prop(en_Creature_PropID_HoldSilver), silver + 1000);

    // A grant task is claimed on the board, not handed in.
    GiveTask(lord, {101, TaskKind::Grant, {}, {}, {{1, 1}, {}, {}}});
    EXPECT_FALSE(SubmitTask(lord, 101));
    EXPECT_EQ(int{HeldGrantTask(lord)->id}, 101);
}

} // namespace
