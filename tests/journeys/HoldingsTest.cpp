/*
 * Changes the lord's mail, tasks and friends through server calls, and moves a bag item from the
 * client side, then checks the client's parts for the result. Each test enters the city first,
 * because the parts are read only from there. Changes show up with a delay, so a test waits for
 * its condition before it compares values.
 */
#include "IContainer.h"
#include "IContainerHolder.h"
#include "IFriendPart.h"
#include "IMailPart.h"
#include "ITaskPart.h"
#include "server/lord/Friends.h"
#include "server/lord/Mail.h"
#include "server/lord/Tasks.h"
#include "tests/support/CityJourney.h"
#include "tests/support/Hex.h"
#include "world/Lord.h"

using namespace ::testing;

namespace {

/// What the lord holds follows the practice server while the player is in the city.
class Holdings : public CityJourney {
protected:
    static IContainer& Bag() { return *LordPart<IPacketPart>()->GetContainer(); }
};

TEST_F(Holdings, MailArrivesAndOpens)
{
    ASSERT_TRUE(EnterCity());
    // Counted before the delivery, so the check holds however much mail the lord already has.
    const int held = LordPart<IMailPart>()->GetMailNum();

    const int id = server::DeliverSystemMail(GetLord(), "军报"_gbk, "前线大捷"_gbk, {{en_ResType_Gold, 0, 5}});
    ASSERT_TRUE(WaitUntil([&] { return LordPart<IMailPart>()->GetMail(id); }));
    const IMail* mail = LordPart<IMailPart>()->GetMail(id);
    EXPECT_EQ(LordPart<IMailPart>()->GetMailNum(), held + 1);
    EXPECT_EQ(mail->GetClass(), MailClass::SystemRes);
    EXPECT_EQ(mail->GetPropStr(MailProp::Title), "军报"_gbk);
    EXPECT_EQ(mail->GetPropNum(MailProp::HasRes), 1);

    server::SendMailDetail(GetLord(), id);
    ASSERT_TRUE(WaitUntil([&] { return LordPart<IMailPart>()->GetMail(id)->IsDeatailed(); }));
    // Reads through the pointer taken before the details were sent, so they must be filled into
    // the same mail object.
    EXPECT_THAT(std::string(mail->GetPropStr(MailProp::Body)), HasSubstr("前线大捷"_gbk));
}

TEST_F(Holdings, AnItemMovesWhereItIsAskedToGo)
{
    ASSERT_TRUE(EnterCity());
    const IContainerGoods* goods = Bag().GetGoods(0);
    ASSERT_TRUE(goods);
    const Uid uid = goods->GetUID();
    // Slot 0 holds the item itself, so only a slot above 0 makes this a real move.
    const int free = Bag().FindSpareLocation();
    ASSERT_GT(free, 0);

    ClearSent();
    Bag().AddGoods(goods, free, 1);
    ASSERT_TRUE(WaitUntil([&] { return Bag().GetGoods(free) && Bag().GetGoods(free)->GetUID() == uid; }));
    // Target bag and slot come first, then the item and the 1 given to AddGoods, then the bag and
    // slot 0 it left.
    EXPECT_THAT(Sent(), Contains(Pack(Hex("09 00"), Bag().GetID(), free, uid, 1, Bag().GetID(), 0)).Times(1));
    EXPECT_FALSE(Bag().GetGoods(0));
}

TEST_F(Holdings, TaskProgressAndNewFriendsArrive)
{
    ASSERT_TRUE(EnterCity());
    const ITaskPart* tasks = LordPart<ITaskPart>();
    const SActorTaskClient* task = tasks->GetTaskByIndex(0);
    ASSERT_TRUE(task);
    const int id = task->id;
    // A task already finished would let the wait below pass without any progress arriving.
    ASSERT_FALSE(tasks->IsFinish(id));

    server::AdvanceTask(GetLord(), id, 100);
    ASSERT_TRUE(WaitUntil([&] { return tasks->IsFinish(id); }));
    // Progress must equal the task's own requirement, so a count running past it fails.
    EXPECT_EQ(tasks->GetTask(id)->conditions[0].current, tasks->GetTask(id)->conditions[0].required);

    const int friends = LordPart<IFriendPart>()->GetFriendNum(FriendKind::Friend);
    SFriendClientContext entry{};
    entry.id = 4242;
    entry.name = FixedText<33>::Of("赵四"_gbk);
    entry.level = 30;
    ASSERT_TRUE(server::AddFriend(GetLord(), FriendKind::Friend, entry));
    ASSERT_TRUE(WaitUntil([&] { return LordPart<IFriendPart>()->IsExist(FriendKind::Friend, 4242); }));
    EXPECT_EQ(LordPart<IFriendPart>()->GetFriendNum(FriendKind::Friend), friends + 1);

    server::RemoveFriend(GetLord(), FriendKind::Friend, 4242);
    EXPECT_TRUE(WaitUntil([&] { return !LordPart<IFriendPart>()->IsExist(FriendKind::Friend, 4242); }));
}

} // namespace
