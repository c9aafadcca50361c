/*
 * Plays server messages into a city world and checks what the lord's bag and task list make of
 * them. Goods arrive in two messages, one for the stack and one for its slot; queries then count
 * by goods id, and requests either go out as bytes or are refused without a message. Tasks are
 * added to their part directly.
 */
#include "IContainer.h"
#include "IContainerHolder.h"
#include "IGoods.h"
#include "ITaskPart.h"
#include "core/GlobalClient.h"
#include "tests/support/CityWorld.h"
#include "tests/support/Hex.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HoldingPartsTest : public testing::Test, public CityWorld {
protected:
    static constexpr int kGoodsId = 500;

    HoldingPartsTest() { AddOwnLord(); }

    /// A stack of `number` of that goods in that slot of the bag.
    void Stack(Uid uid, int slot, int number, bool locked = false, int goodsId = kGoodsId)
    {
        SFragmentContext context{};
        context.head.goodsId = goodsId;
        context.head.kind = GoodsKind::Fragment;
        context.head.number = number;
        ReceiveContext(ThingMsg::PrivateContext, en_ThingGoods, uid, context);
        // The slot refers to the stack by uid, so the message that creates the stack has to come
        // first.
        Receive(MainId::Container, ContainerMsg::SlotUpdate, kBagId, SContainerSlot{uid, slot, locked, 0});
    }

    static IPacketPart& Bag() { return *LordPart<IPacketPart>(); }
};

TEST_F(HoldingPartsTest, StacksOfOneGoodsAddUpAndLockedOnesCannotBeGiven)
{
    Stack(1, 4, 2);
    Stack(2, 7, 3);
    Stack(3, 9, 4, true);
    Stack(4, 1, 8, false, kGoodsId + 1);

    // Stacks 1 to 3 give 2 + 3 + 4 = 9 pieces; without the locked 4, 5 can be removed. Stack 4 is
    // of another goods id and counts in neither sum.
    EXPECT_TRUE(Bag().IsExistByGoodsID(kGoodsId, 9));
    EXPECT_FALSE(Bag().IsExistByGoodsID(kGoodsId, 10));
    EXPECT_EQ(Bag().GetNumByGoodsID(kGoodsId), 9);
    EXPECT_TRUE(Bag().IsRemoveByGoodsID(kGoodsId, 5));
    EXPECT_FALSE(Bag().IsRemoveByGoodsID(kGoodsId, 6)) << "the locked stack is not counted";
    EXPECT_EQ(Bag().GetRemoveNumByGoodsID(kGoodsId), 5);
    EXPECT_FALSE(Bag().IsExistByGoodsID(kGoodsId + 2, 1));
}

TEST_F(HoldingPartsTest, TheBagAsksTheServerOnlyForWhatItCanDo)
{
    Stack(1, 0, 6);
    Stack(2, 1, 1, true);
    TakeSent();

    EXPECT_TRUE(Bag().SplitGoods(1, 2));
    EXPECT_TRUE(Bag().DestroyGoods(0));
    EXPECT_TRUE(Bag().UseGoods(1));
    EXPECT_THAT(TakeSent(),
                ElementsAre(Hex("05 04 2b10  0100000000000000 02000000 02000000"),
                            Hex("09 02  0100000000000000 0a000000 00000000"), Hex("09 07 0a000000 01000000")));

    EXPECT_FALSE(Bag().SplitGoods(1, 0));
    EXPECT_FALSE(Bag().SplitGoods(kNoUid, 1));
    EXPECT_FALSE(Bag().DestroyGoods(1)) << "locked";
    EXPECT_FALSE(Bag().DestroyGoods(2)) << "empty";
    EXPECT_FALSE(Bag().UseGoods(12));
    // Fills the remaining slots, since a split needs an empty one; the uids start at 12 and so
    // miss stacks 1 and 2.
    for (int slot = 2; slot < kBagSize; ++slot)
        Stack(10 + slot, slot, 1);
    TakeSent();
    EXPECT_FALSE(Bag().SplitGoods(1, 2)) << "full";
    EXPECT_THAT(TakeSent(), IsEmpty());
}

TEST_F(HoldingPartsTest, ATaskIsReplacedWholeAndTakesAtMostThreeConditions)
{
    ITaskPart& tasks = *LordPart<ITaskPart>();
    SActorTaskClient task{};
    task.id = 7;
    task.conditions[0] = {3, 5};
    EXPECT_TRUE(tasks.AddTask(task));
    EXPECT_FALSE(tasks.IsFinish(7));
    // A condition of 3 against 5 is open, 5 against 5 is met. Condition 1 stays {0, 0} and does
    // not hold the task back.
    task.conditions[0] = {5, 5};
    task.conditions[2] = {1, 1};
    EXPECT_TRUE(tasks.AddTask(task));
    EXPECT_EQ(tasks.GetTaskNum(), 1);
    EXPECT_TRUE(tasks.IsFinish(7)) << "the second copy";
    task.id = 0;
    EXPECT_FALSE(tasks.AddTask(task));

    const SActorTaskFinishCondition five[5] = {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}};
    // Five conditions are offered and the first three kept; the other two are dropped without
    // failing the call.
    EXPECT_TRUE(tasks.RefreshTaskData(7, five));
    EXPECT_FALSE(tasks.RefreshTaskData(8, five));
    const SActorTaskFinishCondition* held = tasks.GetTask(7)->conditions;
    EXPECT_EQ(Pack(held[0], held[1], held[2]), Pack(1, 2, 3, 4, 5, 6));
    EXPECT_FALSE(tasks.GetTaskByIndex(1));
}

} // namespace
