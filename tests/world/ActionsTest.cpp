/*
 * Feeds packed server messages to a simulated city world and checks both what the lord's parts
 * then hold and which responses the windows hear. The fixture enters the city and adds the lord; a
 * test then registers the responses it listens to, sends actions through Act and compares the
 * collected payloads with expected bytes. Those collections keep growing until a test clears them,
 * so later expectations build on earlier sends. Two closing tests send pseudo-random payloads of
 * many lengths instead and check that the lord is still the same object afterwards.
 */
#include "IColdTimePart.h"
#include "IFriendPart.h"
#include "IHeroPart.h"
#include "IMailPart.h"
#include "IStatusPart.h"
#include "ITaskPart.h"
#include "ITollGatePart.h"
#include "protocol/ActionData.h"
#include "protocol/Friends.h"
#include "protocol/Mail.h"
#include "protocol/Tasks.h"
#include "protocol/TollGates.h"
#include "tests/support/CityWorld.h"
#include "tests/support/Hex.h"

#include <gmock/gmock.h>

#include <random>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// The server's actions for the own lord and what they leave in its parts and tell the windows.
class ActionsTest : public testing::Test, public CityWorld {
protected:
    ActionsTest()
    {
        EnterCity();
        m_lord = AddOwnLord();
    }

    // The part is looked up by the interface's own kPartId and then cast, so a missing part or one
    // of another type comes back as null. Most tests dereference the result at once and rely on
    // the lord having that part.
    template <class Part>
    Part* LordPart() const
    {
        return dynamic_cast<Part*>(m_lord->GetPart(Part::kPartId));
    }

    // Fields become the payload in the order given, and their C++ types decide its length:
    // int32_t{3} takes four bytes where a uint16_t takes two. Spell the type out at the call,
    // since many actions are told apart or refused by length alone.
    template <class... Fields>
    void Act(uint16_t action, Fields... fields)
    {
        ReceiveAction(kLordUid, action, fields...);
    }

    // Container ids are derived from the uid so that heroes do not share them: hero 21 gets 2100
    // and 2101, hero 22 gets 2200 and 2201. A fatal assertion here leaves only this helper, and
    // the calling test runs on.
    void AddHero(Uid uid)
    {
        SHeroPrivateContext context{};
        context.shown.heroDbId = static_cast<int32_t>(uid);
        context.shown.equipContainerId = static_cast<int32_t>(uid * 100);
        context.shown.magicWeaponContainerId = static_cast<int32_t>(uid * 100 + 1);
        ASSERT_TRUE(ReceiveContext(ThingMsg::PrivateContext, en_ThingHero, uid, context));
    }

    // Fills award slot 1 and leaves slot 0 zeroed, so a count of awards has to pass over an empty
    // slot to arrive at one.
    static STollGateWithDetail Gate(uint16_t id, uint16_t hitsLeft)
    {
        STollGateWithDetail gate{};
        gate.gate.id = id;
        gate.gate.name = FixedText<33>::Of("gate");
        gate.detail.hitsLeft = hitsLeft;
        gate.detail.awardGoods[1] = 77;
        return gate;
    }

    // Also serves as an identity: the noise tests compare it with a fresh lookup to see that the
    // lord was neither lost nor replaced.
    IActor* m_lord = nullptr;
};

TEST_F(ActionsTest, AListSkipsARecordItCannotApplyAndGoesOn)
{
    AddHero(21);
    AddHero(22);
    std::vector<Buffer>& told = Hear(Response::Hero, en_Src_Type_ID_Actor);
    const auto change = [](uint32_t operation, Uid uid) { return SThingListChange{operation, uid}; };

    // Uid 99 has no hero behind it and the second 21 is a repeat, so four records give two heroes
    // and two notices. Each notice holds the uid in eight little-endian bytes (0x15 is 21), then
    // the change in the count, +1 here and -1 for a removal.
    Act(Action::Hero, change(1, 99), change(1, 21), change(1, 22), change(1, 21));
    EXPECT_EQ(LordPart<IHeroPart>()->GetHeroNum(), 2);
    EXPECT_THAT(told, ElementsAre(Hex("15 00 00 00 00 00 00 00  01 00 00 00  00 00 00 00"),
                                  Hex("16 00 00 00 00 00 00 00  01 00 00 00  00 00 00 00")));

    told.clear();
    // Two stray bytes after two whole records void the entire list, so even the valid removal of
    // 21 is not carried out. The same records without them remove the hero, while the unknown
    // operation 7 adds no notice.
    Act(Action::Hero, change(2, 21), change(7, 21), Hex("01 00"));
    EXPECT_THAT(told, IsEmpty()) << "a ragged list";
    Act(Action::Hero, change(2, 21), change(7, 21));
    EXPECT_EQ(LordPart<IHeroPart>()->GetHeroNum(), 1);
    EXPECT_THAT(told, ElementsAre(Hex("15 00 00 00 00 00 00 00  ff ff ff ff  00 00 00 00")));
}

TEST_F(ActionsTest, TheLengthTellsACityUnlockFromAListOfGates)
{
    std::vector<Buffer>& onLord = Hear(Response::UnlockCity, en_Src_Type_ID_Actor);
    std::vector<Buffer>& gates = Hear(Response::CityTollGateWithDetail, en_Src_Type_ID_Customs);
    ITollGatePart* part = LordPart<ITollGatePart>();
    part->RemoveAll();

    Act(Action::UnlockCity, int32_t{3});
    EXPECT_THAT(onLord, ElementsAre(Hex("03 00 00 00")));
    EXPECT_THAT(gates, IsEmpty());

    // The part was emptied above, so this list creates gate 5 and the gate counts as detailed. The
    // windows get a notice without payload and the unlock count stays at one.
    Act(Action::CityTollGateWithDetail, Gate(5, 2));
    EXPECT_THAT(onLord, SizeIs(1));
    EXPECT_THAT(gates, ElementsAre(Buffer{}));
    ASSERT_TRUE(part->GetTollGate(5));
    EXPECT_TRUE(part->GetTollGate(5)->IsDetailed()) << "made here";
    EXPECT_EQ(part->GetTollGate(5)->GetAwardGoodsInfoNum(), 1);

    Act(Action::CityTollGateWithDetail);
    EXPECT_THAT(gates, SizeIs(2)) << "an empty list";
    // Neither send is told to anyone: city 0 is not announced as an unlock, and five bytes are
    // neither a city number nor a list of gates.
    Act(Action::UnlockCity, int32_t{0});
    Act(Action::UnlockCity, Hex("01 02 03 04 05"));
    EXPECT_THAT(onLord, SizeIs(1));
    EXPECT_THAT(gates, SizeIs(2));
}

TEST_F(ActionsTest, AGateUpdateKeepsWhetherTheGateWasDetailed)
{
    ITollGatePart* part = LordPart<ITollGatePart>();
    part->RemoveAll();
    Act(Action::CityTollGateInfo, Gate(6, 0).gate);
    ASSERT_TRUE(part->GetTollGate(6));
    ASSERT_FALSE(part->GetTollGate(6)->IsDetailed());

    // Gate 6 was first made from the plain record, so the detailed one updates its hits left to 4
    // but does not turn it into a detailed gate.
    Act(Action::CityTollGateWithDetail, Gate(6, 4));
    EXPECT_EQ(part->GetTollGate(6)->GetPropNum(TollGateProp::HitsLeft), 4);
    EXPECT_FALSE(part->GetTollGate(6)->IsDetailed());
}

TEST_F(ActionsTest, StatusesComeOneOfAKindAndTheirRemovalIsAlwaysTold)
{
    std::vector<Buffer>& listed = Hear(Response::StatusList, en_Src_Type_ID_Actor);
    std::vector<Buffer>& added = Hear(Response::AddStatus, en_Src_Type_ID_Actor);
    std::vector<Buffer>& removed = Hear(Response::RemoveStatus, en_Src_Type_ID_Actor);
    IStatusPart* part = LordPart<IStatusPart>();

    // The second field is the kind. Status 2 repeats kind 25 and is dropped in favour of the
    // first, and kind 99 is not kept either, which leaves one status and a single notice for the
    // whole list.
    Act(Action::StatusList, SStatusContext{1, 25, 60}, SStatusContext{2, 25, 30}, SStatusContext{3, 99, 30});
    EXPECT_THAT(listed, SizeIs(1));
    ASSERT_EQ(part->GetStatusNum(), 1);
    EXPECT_EQ(part->GetStatusByIndex(0)->GetStatusID(), 1);

    // Kind 25 is still held from the list, so this add is silent; only kind 26 (0x1a) is
    // announced.
    Act(Action::AddStatus, SStatusContext{4, 25, 10});
    Act(Action::AddStatus, SStatusContext{5, 26, 10});
    EXPECT_THAT(added, ElementsAre(Hex("1a 00 00 00")));

    // The second 25 finds nothing left to remove and is announced all the same, hence three
    // notices. The two-byte payload that follows is too short for a kind and is ignored.
    for (const int32_t type : {25, 25, 26})
        Act(Action::RemoveStatus, type);
    Act(Action::RemoveStatus, Hex("19 00"));
    EXPECT_THAT(removed, ElementsAre(Hex("19 00 00 00"), Hex("19 00 00 00"), Hex("1a 00 00 00")));
    EXPECT_EQ(part->GetStatusNum(), 0);
}

TEST_F(ActionsTest, MalformedSocialMailAndTaskActionsChangeNothing)
{
    std::vector<Buffer>& mailLists = Hear(Response::MailList, en_Src_Type_ID_Actor);
    std::vector<Buffer>& friendLists = Hear(Response::FriendList, en_Src_Type_ID_Actor);
    std::vector<Buffer>& mailsGone = Hear(Response::DelMail, en_Src_Type_ID_Actor);
    std::vector<Buffer>& tasks = Hear(Response::TaskRefresh, en_Src_Type_ID_Actor);
    // The counts are taken beforehand and compared later, so the test does not depend on how many
    // mails and tasks the lord starts with.
    const int mails = LordPart<IMailPart>()->GetMailNum();
    const int taskCount = LordPart<ITaskPart>()->GetTaskNum();

    Act(Action::MailList, uint8_t{1}, Buffer(137));
    EXPECT_THAT(mailLists, SizeIs(1)) << "told all the same";
    EXPECT_EQ(LordPart<IMailPart>()->GetMailNum(), mails);

    // The second byte is the number of entries and has to agree with the bytes behind it; 48 bytes
    // fit neither two entries nor none.
    Act(Action::FriendList, uint8_t{1}, uint8_t{2}, Buffer(48));
    Act(Action::FriendList, uint8_t{1}, uint8_t{0}, Buffer(48));
    EXPECT_THAT(friendLists, IsEmpty());

    Act(Action::DelMail, uint8_t{0}, uint16_t{1});
    Act(Action::DelMail, uint8_t{1}, uint16_t{1}, uint8_t{0});
    EXPECT_THAT(mailsGone, IsEmpty());

    // One byte short of a task record, then an operation number that is not handled: neither
    // changes the task count or tells the windows.
    Act(Action::TaskOption, TaskOperation::Add, Buffer(sizeof(SActorTaskClient) - 1));
    Act(Action::TaskOption, uint8_t{9}, int32_t{1});
    EXPECT_THAT(tasks, IsEmpty());
    EXPECT_EQ(LordPart<ITaskPart>()->GetTaskNum(), taskCount);
}

class ColdTimeWatch final : public IColdTimeObserver {
public:
    // Called on every one-second step and not just at the start, so the list shows the whole
    // countdown in order.
    void OnStart(unsigned coldId, int timeLeft) override { heard.emplace_back(coldId, timeLeft); }
    std::vector<std::pair<unsigned, int>> heard;
};

TEST_F(ActionsTest, CoolDownsCountDownOnceASecondAndEndOnNothingLeft)
{
    std::vector<Buffer>& told = Hear(Response::ColdTime, en_Src_Type_ID_Actor);
    IColdTimePart* part = LordPart<IColdTimePart>();
    // Subscribed by address, so it has to outlive the time the test lets pass.
    ColdTimeWatch watch;
    part->Subscibe(8, &watch);
    part->Subscibe(9, &watch);

    // Two records of eight bytes: id, milliseconds left, state. Cool-down 8 has 0x0bb8, which is
    // 3000, and state 0; cool-down 9 has 0x05dc, which is 1500, and state 7.
    Act(Action::ColdTime, Hex("08 00  b8 0b 00 00  00 00  09 00  dc 05 00 00  07 00"));
    EXPECT_THAT(told, ElementsAre(Hex("08 00 00 00"), Hex("09 00 00 00")));
    EXPECT_EQ(part->GetColdInfo(9)->state, 7);
    Act(Action::ColdTime, SColdTimeClientContext{9, 1500, 3});
    EXPECT_EQ(part->GetColdInfo(9)->state, 3) << "a held cool-down is set anew";

    // Slightly over three seconds, so that the third one-second step is surely reached despite
    // rounding of the frame times.
    RunFor(3.05f);
    using Heard = std::pair<unsigned, int>;
    // Each second takes 1000 off, 8 before 9. Cool-down 8 goes 2000, 1000, 0; cool-down 9 goes
    // 500, then -500, which is passed on as it is, and is reported as 0 a second later.
    EXPECT_THAT(watch.heard,
                ElementsAre(Heard{8, 2000}, Heard{9, 500}, Heard{8, 1000}, Heard{9, -500}, Heard{8, 0}, Heard{9, 0}));
    EXPECT_FALSE(part->GetColdInfo(8));
    EXPECT_FALSE(part->GetColdInfo(9));

    Act(Action::ColdTime, Hex("08 00  b8 0b 00 00"));
    EXPECT_FALSE(part->GetColdInfo(8)) << "a ragged list";
}

TEST_F(ActionsTest, EachLoadStepAsksForTheFirstCategoryStillMissing)
{
    // Discards whatever was sent while entering the city, so that only the requests caused by the
    // load steps are compared.
    TakeSent();
    Act(Action::LoadTraits, uint32_t{0});
    Act(Action::LoadTraits, uint32_t{LoadTrait::Heroes | LoadTrait::Buildings});
    // The mask names what has arrived, so with only the statuses missing they are requested next.
    // The full mask and the two-byte payload below cause no request, which is why five actions
    // give three.
    Act(Action::LoadTraits, uint32_t{LoadTrait::All & ~LoadTrait::Statuses});
    Act(Action::LoadTraits, uint32_t{LoadTrait::All});
    Act(Action::LoadTraits, uint16_t{0});
    EXPECT_THAT(TakeSent(), ElementsAre(Hex("05 04 3d 10"), Hex("05 04 40 10"), Hex("05 04 83 10")));
    EXPECT_TRUE(m_lord->IsLoadingTraits(LoadTrait::Statuses));
}

TEST_F(ActionsTest, MailsGoOldestFirstAndFriendsOnlineAndHighFirst)
{
    const auto mail = [](uint16_t id, std::string_view sent) {
        SMailSimple record{};
        record.id = id;
        record.sendTime = FixedText<32>::Of(sent);
        return record;
    };
    IMailPart* mails = LordPart<IMailPart>();
    mails->Freeze();
    // Ids rise while the dates fall, so neither arrival order nor id order could pass for sorting
    // by date.
    Act(Action::MailList, uint8_t{MailClass::Actor}, mail(301, "2013-05-01 10:00:00"), mail(302, "2013-04-30 23:59:59"),
        mail(303, "2012-12-31 08:00:00"));
    std::vector<int> order;
    for (int i = 0; i < mails->GetMailNum(); ++i)
        order.push_back(mails->GetMailByIndex(i)->GetID());
    EXPECT_THAT(order, ElementsAre(303, 302, 301));

    const auto friendOf = [](int32_t id, uint8_t level, uint8_t online, std::string_view name) {
        SFriendClientContext entry{};
        entry.id = id;
        entry.level = level;
        entry.online = online;
        entry.name = FixedText<33>::Of(name);
        return entry;
    };
    IFriendPart* friends = LordPart<IFriendPart>();
    // Removing index 0 until the count is zero avoids skipping entries as the list shrinks. Any
    // friend left over would disturb the orders and indexes checked below.
    for (const int kind : kFriendKinds)
        while (friends->GetFriendNum(kind) > 0)
            friends->RemoveFriend(kind, friends->GetFriendInfo(kind, 0)->id);
    // The last entry repeats id 1 as online at level 99 and is ignored; had it replaced the first,
    // 1 would lead the list. Entries 3 and 1 tie on level 30 and being offline, and the later
    // name, "c", goes first.
    Act(Action::FriendList, SFriendListHead{FriendKind::Friend, 4}, friendOf(1, 30, 0, "a"), friendOf(2, 10, 1, "b"),
        friendOf(3, 30, 0, "c"), friendOf(1, 99, 1, "again"));
    Act(Action::AddFriend, SFriendAdded{FriendKind::Blacklist, friendOf(3, 30, 0, "c")});
    std::vector<int> ids;
    for (int i = 0; i < friends->GetFriendNum(FriendKind::Friend); ++i)
        ids.push_back(friends->GetFriendInfo(FriendKind::Friend, i)->id);
    EXPECT_THAT(ids, ElementsAre(2, 3, 1)) << "online, then level, then name";

    // Friend 3 is in both lists, and one refresh reaches both entries. Now online at level 50, it
    // also moves ahead of friend 2, who is online at level 10.
    Act(Action::RefreshFriendData, uint16_t{1}, SRefreshFriendContext{3, 50, 2, 4, 1});
    EXPECT_EQ(friends->GetFriendInfo(FriendKind::Friend, 0)->id, 3);
    EXPECT_EQ(friends->GetFriendInfo(FriendKind::Blacklist, 0)->level, 50);
    EXPECT_EQ(friends->GetFriendInfo(FriendKind::Blacklist, 0)->online, 1);
}

TEST_F(ActionsTest, TasksKeepTheirStateBitsAndConditions)
{
    ITaskPart* tasks = LordPart<ITaskPart>();
    // States are bits, eight to a byte, and the getter returns the masked bit, not 0 or 1: 511 is
    // bit 7, giving 128, and 9 is bit 1, giving 2. Task 8 shares a byte with 9 and still reads 0.
    // 511 is the last valid id; 512 gives -1.
    tasks->SetTaskState(511, true);
    tasks->SetTaskState(512, true);
    tasks->SetTaskState(9, true);
    EXPECT_EQ(tasks->GetTaskState(511), 128);
    EXPECT_EQ(tasks->GetTaskState(512), -1);
    EXPECT_EQ(tasks->GetTaskState(9), 2);
    EXPECT_EQ(tasks->GetTaskState(8), 0);

    SActorTaskClient task{};
    task.id = 7;
    // Three of five reached, so the task is unfinished until the refresh below brings every
    // condition up to its target.
    task.conditions[0] = {3, 5};
    Act(Action::TaskOption, TaskOperation::Add, task);
    EXPECT_FALSE(tasks->IsFinish(7));
    Act(Action::TaskRefresh, int32_t{7}, SActorTaskFinishCondition{5, 5}, SActorTaskFinishCondition{0, 0},
        SActorTaskFinishCondition{1, 1});
    EXPECT_TRUE(tasks->IsFinish(7));
    // A refresh for a task that is not held does not create it.
    Act(Action::TaskRefresh, int32_t{8}, Buffer(24));
    EXPECT_FALSE(tasks->IsExist(8));
}

/// Bytes that are mostly small numbers and all-ones, which is what lengths, counts, slots and UIDs are made of.
class Noise {
public:
    Buffer operator()(size_t size)
    {
        Buffer bytes(size);
        for (uint8_t& byte : bytes)
            byte = static_cast<uint8_t>(m_random() % 4 == 0 ? 0xFF : m_random() % 3);
        return bytes;
    }

private:
    // The fixed seed gives every run the same bytes, so a failure can be repeated. Successive
    // calls continue the sequence, which means that adding or reordering sends changes all later
    // payloads.
    std::mt19937 m_random{7};
};

// Includes the empty payload and runs of neighbouring sizes such as 340 to 342, so that lengths
// one byte apart are tried too.
constexpr size_t kLengths[] = {0,  1,  2,  3,  4,   5,   6,   8,   12,  13,  24,  28,  46,  65,
                               72, 73, 89, 92, 101, 130, 143, 150, 193, 200, 201, 340, 341, 342};

TEST_F(ActionsTest, NoContextOrContainerMessageOfAnyLengthOrContentBreaksTheWorld)
{
    Noise noise;
    for (const size_t length : kLengths) {
        for (uint16_t thingClass = 0; thingClass <= 9; ++thingClass) {
            // Adding the length to 500 gives each length its own uid, while all thing classes and
            // context kinds of one length meet on the same uid.
            for (const uint8_t subId : {ThingMsg::PrivateContext, ThingMsg::PublicContext, ThingMsg::LookedAtContext})
                Receive(MainId::Thing, subId, thingClass, Uid{500 + length}, noise(length));
        }
        for (uint8_t subId = 0; subId < 12; ++subId)
            Receive(MainId::Container, subId, kBagId, noise(length));
        Receive(MainId::Thing, ThingMsg::Action, noise(length));
    }
    // Lets the world run on with whatever the noise left in it, so that trouble which only shows
    // in later updates comes up too.
    RunFor(2);
    EXPECT_EQ(Lord(), m_lord);
    EXPECT_EQ(FindThing<IActor>(kLordUid), m_lord);
}

TEST_F(ActionsTest, NoActionOfAnyLengthOrContentUnsettlesTheLord)
{
    AddHero(21);
    Noise noise;

    for (uint16_t action = 0x1001; action <= 0x10A0; ++action) {
        // Left out because the test needs the lord to be there at the end.
        if (action == Action::Destroy)
            continue;
        for (const size_t length : kLengths) {
            // Each payload goes to the lord, to a hero and to a uid for which the test created
            // nothing.
            for (const Uid uid : {kLordUid, Uid{21}, Uid{12345}})
                ReceiveAction(uid, action, noise(length));
        }
    }
    RunFor(2);
    // Has to be fatal: the checks below go through m_lord, which must not be used if the lookup no
    // longer finds that same object.
    ASSERT_EQ(FindThing<IActor>(kLordUid), m_lord);
    EXPECT_EQ(Lord(), m_lord);
    EXPECT_TRUE(LordPart<IHeroPart>());
    EXPECT_TRUE(m_lord->GetCurActState());
}

} // namespace
