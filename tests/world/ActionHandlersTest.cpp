/*
 * Feeds server actions as raw payloads into a small world and checks two things: what the lord's
 * parts then hold, and which responses are fired with which bytes. The fixture creates the lord
 * and one hero; a test subscribes with Hear or Watch, sends actions through Act or ReceiveAction,
 * and reads the parts and the recorded payloads. Listeners have to be in place before the action,
 * because they record only what fires after them. Many tests send a payload that is too short, too
 * long or names an unknown id, to show that it leaves state and listeners alone.
 */
#include "IBuildingPart.h"
#include "IFriendPart.h"
#include "IMailPart.h"
#include "IMapItem.h"
#include "IMoneyTreePart.h"
#include "INineGirdPart.h"
#include "ISciencePart.h"
#include "ITaskPart.h"
#include "ITollGatePart.h"
#include "IWndMgr.h"
#include "IWorldMapPart.h"
#include "core/GlobalClient.h"
#include "core/scenes/LoadScene.h"
#include "core/sdk/PlatformAgent.h"
#include "core/sdk/PlatformSdk.h"
#include "engine/Director.h"
#include "protocol/ActionData.h"
#include "protocol/ColdTime.h"
#include "protocol/Formations.h"
#include "protocol/Sciences.h"
#include "protocol/TollGates.h"
#include "protocol/WndId.h"
#include "protocol/WorldMap.h"
#include "tests/support/CityWorld.h"
#include "tests/support/Hex.h"
#include "ui/XDesktop.h"
#include "wndevents/Feedback.h"
#include "world/actions/ControlAppearMgr.h"

#include <cstring>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// State carries over between the actions within one test, so the order of calls there matters;
// googletest builds a new fixture object for the next test.
class ActionHandlersTest : public testing::Test, public CityWorld {
protected:
    // Differs from the lord's uid, so an action can be addressed to the hero alone.
    static constexpr Uid kHeroUid = 70;

    ActionHandlersTest()
    {
        AddOwnLord();
        // Zeroed, so the fields not set below reach the client as 0.
        SHeroPrivateContext hero{};
        hero.shown.heroDbId = 7;
        hero.shown.equipContainerId = 700;
        hero.shown.magicWeaponContainerId = 701;
        ReceiveContext(ThingMsg::PrivateContext, en_ThingHero, kHeroUid, hero);
    }

    // Packs the fields back to back, so their C++ types decide the wire width: uint8_t{1} sends
    // one byte, a bare 1 sends four. A missing cast changes the payload's length, and the handler
    // may then refuse it.
    template <class... Fields>
    void Act(uint16_t action, Fields... fields)
    {
        ReceiveAction(kLordUid, action, fields...);
    }

    // Fields that are not named here are zero. The fixed name field takes 33 bytes whatever the
    // length of the name.
    static SFriendClientContext Friend(int id, uint8_t level, std::string_view name = "f", uint8_t online = 0)
    {
        return {.id = id, .head = 3, .name = FixedText<33>::Of(name), .level = level, .online = online};
    }

    // The send time travels as text, and the tests rely on it for the order of the mails.
    static SMailSimple Mail(uint16_t id, std::string_view sendTime)
    {
        return {.id = id, .sender = FixedText<33>::Of("s"), .sendTime = FixedText<32>::Of(sendTime)};
    }

    // Fills only the first of the conditions; the others stay at 0 of 0. With the defaults the
    // task stands at 0 of 1 and is thus unfinished.
    static SActorTaskClient Task(int id, int current = 0, int required = 1)
    {
        SActorTaskClient task{};
        task.id = id;
        task.kind = TaskKind::Main;
        task.conditions[0] = {current, required};
        return task;
    }

    /// The ids of the friends of that kind, in their order.
    static std::vector<int> Friends(int kind)
    {
        std::vector<int> ids;
        const IFriendPart* friends = LordPart<IFriendPart>();
        for (int i = 0; i < friends->GetFriendNum(kind); ++i)
            ids.push_back(friends->GetFriendInfo(kind, i)->id);
        return ids;
    }

    // Lists the ids in the part's own order, which lets a test check sorting and membership in one
    // comparison.
    static std::vector<int> Mails()
    {
        std::vector<int> ids;
        const IMailPart* mails = LordPart<IMailPart>();
        for (int i = 0; i < mails->GetMailNum(); ++i)
            ids.push_back(mails->GetMailByIndex(i)->GetID());
        return ids;
    }

    // Keep the result as a reference: later events are added to the returned list, and a copy
    // would stay empty.
    std::vector<Buffer>& HearLord(EventId response) { return Hear(response, en_Src_Type_ID_Actor); }
};

/// One payload that a handler takes, with what it fires, and whether one byte less or more is still taken.
struct SAccepted {
    uint16_t action;
    Buffer payload;
    EventId response;
    bool shorterTaken;
    bool longerTaken;
    // The thing the action is sent to. It and the source type default to the lord; the SkillInfo
    // row names the hero for both.
    Uid target = CityWorld::kLordUid;
    uint8_t sourceType = en_Src_Type_ID_Actor;
};

TEST_F(ActionHandlersTest, EachHandlerTakesOnlyTheLengthsOfItsPayload)
{
    // Mail 7 and task 5 must exist beforehand, since the MailDetailedInfo and TaskRefresh rows
    // refer to them and unknown ids are not announced.
    Act(Action::AddMail, uint8_t{MailClass::System}, Mail(7, "2013-5-1 10:00:00"));
    Act(Action::TaskOption, TaskOperation::Add, Task(5));

    SMailDetail detail{};
    detail.body = decltype(detail.body)::Of("body");
    // The rows run in this order against one world, so a later row may build on an earlier one:
    // MailList brings the mail 8 that DelMail takes away, and AddStatus sets the status that
    // RemoveStatus names.
    const SAccepted rows[] = {
        {Action::FriendList, Pack(uint8_t{1}, uint8_t{1}, Friend(1, 9)), Response::FriendList, false, true},
        {Action::AddFriend, Pack(uint8_t{1}, Friend(2, 9)), Response::AddFriend, false, false},
        {Action::DelFriend, Pack(2, 1), Response::DelFriend, false, false},
        {Action::RefreshFriendData, Pack(uint16_t{1}, SRefreshFriendContext{1, 5, 0, 0, 1}),
         Response::RefreshFriendData, false, true},
        {Action::SendMail, Pack(uint8_t{1}), Response::SendMail, false, true},
        {Action::MailList, Pack(uint8_t{MailClass::System}, Mail(8, "")), Response::MailList, true, true},
        {Action::MailDetailedInfo, Pack(uint16_t{7}, detail), Response::MailDetailedInfo, false, false},
        {Action::AddMail, Pack(uint8_t{MailClass::Actor}, Mail(9, "")), Response::AddMail, false, false},
        {Action::DelMail, Pack(uint8_t{1}, uint16_t{8}), Response::DelMail, false, false},
        {Action::LookAtActorInfo, Pack(kLordActorId), Response::LookAtActorInfo, false, false},
        {Action::UnlockCity, Pack(3), Response::UnlockCity, false, false},
        {Action::TaskInfo, Pack(STaskStates{}), Response::TaskRefresh, false, true},
        {Action::TaskOption, Pack(TaskOperation::Add, Task(6)), Response::TaskRefresh, false, false},
        {Action::TaskRefresh, Pack(STaskProgress{5, {{1, 1}}}), Response::TaskRefresh, false, false},
        {Action::VipTraits, Pack(0x20u), Response::VipTraits, false, false},
        {Action::LivenessTakenTraits, Pack(0x2u), Response::LivenessTakenTraits, false, false},
        {Action::AssessUpon, Pack(1, 2), Response::AssessUpon, true, true},
        {Action::ForceAssessUpon, Pack(1, 2), Response::ForceAssessUpon, true, true},
        {Action::Hero, Pack(SThingListChange{SThingListChange::kAdd, kHeroUid}), Response::Hero, false, false},
        {Action::ColdTime, Pack(SColdTimeClientContext{6, 5000, 2}), Response::ColdTime, false, false},
        {Action::StatusList, Pack(SStatusContext{1, StatusType::Arrested, 9}), Response::StatusList, false, false},
        {Action::AddStatus, Pack(SStatusContext{2, StatusType::RedName, 9}), Response::AddStatus, false, false},
        {Action::RemoveStatus, Pack(int32_t{StatusType::RedName}), Response::RemoveStatus, false, false},
        {Action::SkillInfo, Pack(SSkillContext{1, {1, 2}}), Response::SkillInfo, false, false, kHeroUid,
         en_Src_Type_ID_Hero},
    };
    for (const SAccepted& row : rows) {
        SCOPED_TRACE(testing::Message() << "action " << row.action);
        std::vector<Buffer>& heard = Hear(row.response, row.sourceType);
        const Bytes payload = row.payload;

        // The short payload goes first, while the full one has not yet changed anything. Sent
        // afterwards, its silence could also come from the record being there already.
        ReceiveAction(row.target, row.action, payload.first(payload.size() - 1));
        EXPECT_EQ(heard.size(), row.shorterTaken ? 1u : 0u) << "one byte short";
        // Emptied after each send, so that a count belongs to one payload only.
        heard.clear();
        ReceiveAction(row.target, row.action, payload);
        EXPECT_EQ(heard.size(), 1u);
        heard.clear();
        ReceiveAction(row.target, row.action, Pack(payload, uint8_t{0}));
        EXPECT_EQ(heard.size(), row.longerTaken ? 1u : 0u) << "one byte over";
    }
}

TEST_F(ActionHandlersTest, AFriendIsAnnouncedWhenAddedAndItsRemovalAlways)
{
    auto& added = HearLord(Response::AddFriend);
    auto& removed = HearLord(Response::DelFriend);
    Act(Action::AddFriend, uint8_t{FriendKind::Friend}, Friend(3, 20, "z"));
    // The same id in the same list is a duplicate and stays silent. The next call puts id 3 into
    // the other list, where it is new, which makes two announcements out of three calls.
    Act(Action::AddFriend, uint8_t{FriendKind::Friend}, Friend(3, 20, "z"));
    Act(Action::AddFriend, uint8_t{FriendKind::Blacklist}, Friend(3, 1, "z"));
    EXPECT_EQ(added.size(), 2u) << "once in each list";

    Act(Action::DelFriend, SDelFriend{3, FriendKind::Friend});
    // Nothing is left to remove in this list, yet the response fires again. The entry in the
    // blacklist is untouched, because a removal names its list.
    Act(Action::DelFriend, SDelFriend{3, FriendKind::Friend});
    EXPECT_THAT(Friends(FriendKind::Friend), IsEmpty());
    EXPECT_THAT(Friends(FriendKind::Blacklist), ElementsAre(3));
    EXPECT_EQ(removed.size(), 2u) << "also when nothing was removed";
}

TEST_F(ActionHandlersTest, MailIsTakenOnlyWholeAndOfAKnownClass)
{
    auto& lists = HearLord(Response::MailList);
    auto& added = HearLord(Response::AddMail);
    // Mail 1 comes twice and the first copy wins: had the one from 2012 replaced it, mail 1 would
    // stand before mail 2. The order is oldest first.
    Act(Action::MailList, uint8_t{MailClass::System}, Mail(1, "2013-5-1 10:00:00"), Mail(2, "2013-4-30 23:59:59"),
        Mail(1, "2012-1-1 0:00:00"));
    Act(Action::MailList, uint8_t{MailClass::SystemRes}, Mail(3, "2013-1-1 0:00:00"));
    EXPECT_THAT(Mails(), ElementsAre(2, 1)) << "a 136-byte record is no mail of class 3";
    // The list that brought no mail is announced too, so listeners cannot take this response as a
    // sign of new mail.
    EXPECT_EQ(lists.size(), 2u);

    // 9:00 falls between mail 2 and the 10:00 of mail 1. Compared as text, "9" would sort behind
    // "10", so the place in the middle shows that times are compared as times.
    Act(Action::AddMail, uint8_t{MailClass::Actor}, Mail(4, "2013-5-1 9:00:00"));
    Act(Action::AddMail, uint8_t{MailClass::Actor}, Mail(4, "2013-5-1 9:00:00"));
    Act(Action::AddMail, uint8_t{7}, Mail(5, "2013-5-1 9:00:00"));
    EXPECT_THAT(Mails(), ElementsAre(2, 4, 1));
    // Only the first of the three calls is announced: the second repeats an id and the third has
    // the unknown class 7. The id arrives in two bytes but is passed on as a four-byte number.
    EXPECT_THAT(added, ElementsAre(Pack(4)));

    SMailDetail detail{};
    detail.state = 1;
    // Taking the type from the field spares the test from repeating the field's length, which then
    // cannot drift apart from the record.
    detail.body = decltype(detail.body)::Of("<context/>");
    auto& details = HearLord(Response::MailDetailedInfo);
    Act(Action::MailDetailedInfo, uint16_t{4}, detail);
    // There is no mail 6, so this detail is dropped without a response.
    Act(Action::MailDetailedInfo, uint16_t{6}, detail);
    EXPECT_THAT(details, ElementsAre(Pack(4)));
    EXPECT_EQ(LordPart<IMailPart>()->GetMail(4)->GetPropStr(MailProp::Body), "<context/>");

    auto& deleted = HearLord(Response::DelMail);
    // The first byte counts the ids behind it. A count of 0 deletes nothing, and a count of 2 with
    // a single id is refused whole, so mail 1 survives both calls.
    Act(Action::DelMail, uint8_t{0}, uint16_t{1});
    Act(Action::DelMail, uint8_t{2}, uint16_t{1});
    // Now both ids are there. Mail 9 does not exist, which does not keep mail 1 from being
    // deleted, and the message fires one response.
    Act(Action::DelMail, uint8_t{2}, uint16_t{1}, uint16_t{9});
    EXPECT_THAT(Mails(), ElementsAre(2, 4));
    EXPECT_EQ(deleted.size(), 1u);

    auto& sent = HearLord(Response::SendMail);
    // 200 does not fit a signed byte. It has to come out as 200 and not as -56, so the result is
    // read as unsigned before it is widened.
    Act(Action::SendMail, uint8_t{200});
    EXPECT_THAT(sent, ElementsAre(Pack(200)));
}

TEST_F(ActionHandlersTest, TasksFollowTheirOperationsAndAnnounceWhatHappened)
{
    auto& heard = HearLord(Response::TaskRefresh);
    STaskStates states{};
    // The states hold one bit per task. Task 511 is in byte 511 / 8 = 63 at bit 511 % 8 = 7, which
    // is 0x80; GetTaskState returns that masked bit, not 1.
    states.bytes[63] = 0x80;
    Act(Action::TaskInfo, states, Task(3), Task(1));
    // A task record has 72 bytes, so 71 are one too few and nothing is added. The packed temporary
    // lives until the end of the full call, which keeps the view on it valid.
    Act(Action::TaskOption, TaskOperation::Add, Bytes(Pack(Task(2))).first(71));
    Act(Action::TaskOption, TaskOperation::Add, Task(2, 0, 4));
    // Operation 6 on task 2, had it been accepted, would show as a further entry in heard; there
    // is none.
    Act(Action::TaskOption, uint8_t{6}, 2);
    Act(Action::TaskRefresh, STaskProgress{2, {{3, 4}, {1, 1}, {0, 0}}});
    // There is no task 9, so its progress is ignored in silence.
    Act(Action::TaskRefresh, STaskProgress{9, {{3, 4}}});
    Act(Action::TaskOption, TaskOperation::Remove, 1);

    const ITaskPart* tasks = LordPart<ITaskPart>();
    EXPECT_EQ(tasks->GetTaskState(511), 0x80);
    EXPECT_EQ(tasks->GetTaskNum(), 2);
    // Task 3 arrived before task 2, yet 2 stands first: the list does not keep the order of
    // arrival.
    EXPECT_EQ(tasks->GetTaskByIndex(0)->id, 2);
    const SActorTaskFinishCondition* conditions = tasks->GetTask(2)->conditions;
    EXPECT_EQ(Pack(conditions[0], conditions[1], conditions[2]), Pack(3, 4, 1, 1, 0, 0));
    // The first condition stands at 3 of 4. The other two are met, so one open condition is enough
    // to keep the task unfinished.
    EXPECT_FALSE(tasks->IsFinish(2));
    // The first number tells what happened, the second which task: 1 a new list without a task, 2
    // added, 4 progressed, 3 removed.
    EXPECT_THAT(heard, ElementsAre(Pack(STaskChanged{1, 0}), Pack(STaskChanged{2, 2}), Pack(STaskChanged{4, 2}),
                                   Pack(STaskChanged{3, 1})));

    heard.clear();
    // One full record and a stray byte make 73 bytes, which is no multiple of 72. The states in
    // front are still taken over and announced, and the two tasks already held stay.
    Act(Action::TaskInfo, STaskStates{}, Task(8), uint8_t{0});
    EXPECT_EQ(tasks->GetTaskNum(), 2) << "a ragged list adds nothing";
    EXPECT_EQ(tasks->GetTaskState(511), 0);
    EXPECT_THAT(heard, ElementsAre(Pack(STaskChanged{1, 0})));
}

TEST_F(ActionHandlersTest, ASystemMessageRisesRollsOrIsAnAwardByItsChannel)
{
    auto& rising = Watch(WndId::ActionFloatMsg);
    auto& rolling = Watch(WndId::RollMsg);
    const std::string_view text = "hello";
    // The fields are a number, the channel, the length of the text and the text itself. Channel 3
    // is the one that rolls, and it passes the first number on, here 3.
    for (const uint32_t channel : {1u, 2u, 3u, 4u, 0u})
        Act(Action::SystemMessage, 3, channel, static_cast<int32_t>(text.size()), TextBytes(text));
    // The length is sent apart from the text and can disagree with it: these calls claim 0, -1 and
    // 400 for five bytes.
    Act(Action::SystemMessage, 3, 2u, 0, TextBytes(text));
    Act(Action::SystemMessage, 3, 2u, -1, TextBytes(text));
    Act(Action::SystemMessage, 3, 1u, 400, TextBytes(text));

    EXPECT_THAT(rising, ElementsAre(ElementsAre(FloatMsgEvent::ShowText, testing::_, testing::_),
                                    ElementsAre(FloatMsgEvent::ShowAward, testing::_, testing::_),
                                    ElementsAre(FloatMsgEvent::ShowText, testing::_, testing::_)));
    EXPECT_THAT(rolling, ElementsAre(ElementsAre(RollMsgEvent::ShowText, testing::_, 3)));
}

TEST_F(ActionHandlersTest, TheServerOpensOnlyWindowsThatCanBeMade)
{
    // Window 319 has no class.
    constexpr uint32_t kNoClass = 319;
    Act(Action::OpenWnd, kNoClass);
    // The largest number an id can hold, sent with the extra byte; asking for it must do no harm
    // to the opening of a real window below.
    Act(Action::OpenWnd, uint32_t{0xFFFFFFFF}, uint8_t{1});
    EXPECT_FALSE(g_GlobalClient.GetDeskTop()->childByTag(kNoClass));

    Act(Action::OpenWnd, uint32_t{WndId::Animation}, uint8_t{1});
    const engine::Node* window = g_GlobalClient.GetDeskTop()->childByTag(WndId::Animation);
    ASSERT_TRUE(window);
    // Being a child of the desktop is not enough, since a window can exist there hidden.
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ActionHandlersTest, RecordsAreReadAtTheirPlacesOnTheWire)
{
    auto& tasksHeard = HearLord(Response::TaskRefresh);
    // Operation 4, task 0x11 of kind 2, then rewards of three numbers each: e8030000 is 0x3e8 =
    // 1000 and b90b0000 is 0xbb9 = 3001. Sixteen bytes follow that are not checked, then three
    // pairs of current and required.
    Act(Action::TaskOption, Pack(Hex("04  11000000 02000000  01000000 00000000 e8030000  07000000 b90b0000 02000000"),
                                 Buffer(16), Hex("03000000 05000000  00000000 00000000  01000000 01000000")));
    // The refresh carries the id and all three pairs. It replaces 3 of 5 by 5 of 5 and 1 of 1 by 1
    // of 2, and leaves kind and rewards alone.
    Act(Action::TaskRefresh, Hex("11000000  05000000 05000000  00000000 00000000  01000000 02000000"));
    const SActorTaskClient* task = LordPart<ITaskPart>()->GetTask(0x11);
    ASSERT_TRUE(task);
    EXPECT_EQ(task->kind, TaskKind::Grant);
    EXPECT_EQ(Pack(task->rewards[0], task->rewards[1]), Pack(1, 0, 1000, 7, 3001, 2));
    EXPECT_EQ(Pack(task->conditions[0], task->conditions[2]), Pack(5, 5, 1, 2));
    EXPECT_THAT(tasksHeard, ElementsAre(Hex("02000000 11000000"), Hex("04000000 11000000")));

    // List 3, id 0x21 and head 5, then the name in 33 bytes, "ab" and 31 zeros. Seven single bytes
    // close the record, from the level to the online mark.
    Act(Action::AddFriend, Pack(Hex("03  21000000 05000000 6162"), Buffer(31), Hex("0a 01 02 03 01 04 01")));
    // A two-byte count, then the id with new level 20, VIP level 5, title 6 and online 0. The
    // message names no list, and the entry is found in the blacklist. Head, sex, country and
    // occupation keep their values.
    Act(Action::RefreshFriendData, Hex("0100  21000000 14 05 06 00"));
    const SFriendContext* entry = LordPart<IFriendPart>()->GetFriendInfo(FriendKind::Blacklist, 0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->name.View(), "ab");
    EXPECT_EQ(Pack(entry->id, entry->head, entry->level, entry->sex, entry->vipLevel, entry->country, entry->occupation,
                   entry->officialTitle, entry->online),
              Pack(0x21, 5, 20, 1, 5, 3, 1, 6, 0));

    Act(Action::DelFriend, Hex("21000000 03000000"));
    EXPECT_EQ(LordPart<IFriendPart>()->GetFriendNum(FriendKind::Blacklist), 0);

    auto& rolling = Watch(WndId::RollMsg);
    // First number 2, channel 3, length 2, then "hi".
    Act(Action::SystemMessage, Hex("02000000 03000000 02000000 6869"));
    EXPECT_THAT(rolling, ElementsAre(ElementsAre(RollMsgEvent::ShowText, testing::_, 2)));
}

/// A gate of city 2, named "J".
Buffer GateRecord(uint8_t id)
{
    // 46 bytes. The given id is the low byte of a two-byte number, and the name fills 33 bytes.
    // After it come 5, 1, 1000, 10, 1, 1 and the rating 3. The rating is the last byte, which the
    // test of the SDK overwrites through back().
    return Pack(id, Hex("00 0200 4a"), Buffer(32), Hex("05 01 e803 0a00 01 01 03"));
}

/// Three hits of which two are left, one reset, 9 shown, 4 reports; award goods 45 and 46.
const Buffer kGateDetail = Hex("0300 0000 0200 0100 0900  2d00 0000 2e00 0000  04");

TEST_F(ActionHandlersTest, GatesAreWidenedFromTheirRecordsAndTakeTheirDetail)
{
    auto& listed = Hear(Response::CityTollGateInfo, en_Src_Type_ID_Customs);
    auto& detailedList = Hear(Response::CityTollGateWithDetail, en_Src_Type_ID_Customs);
    auto& detailed = Hear(Response::TollGateDetailedInfo, en_Src_Type_ID_CustomsData);
    auto& one = Hear(Response::OneTollGate, en_Src_Type_ID_Customs);
    const ITollGatePart* gates = LordPart<ITollGatePart>();

    Act(Action::CityTollGateInfo, GateRecord(7));
    // The pointer is kept across the later messages, so this test also relies on a known gate
    // being updated in place and not replaced.
    const ITollGate* gate = gates->GetTollGate(7);
    ASSERT_TRUE(gate);
    EXPECT_EQ(gate->GetName(), "J");
    for (const auto& [id, value] : {std::pair{TollGateProp::City, 2},
                                    {TollGateProp::Spare2, 5},
                                    {TollGateProp::Mode, 1},
                                    {TollGateProp::MonsterPicture, 1000},
                                    {TollGateProp::Level, 10},
                                    {TollGateProp::Unlocked, 1},
                                    {TollGateProp::CanHit, 1},
                                    {TollGateProp::Rating, 3}})
        EXPECT_EQ(gate->GetPropNum(id), value) << "property " << id;
    EXPECT_FALSE(gate->IsDetailed());
    // Exactly one response, and its payload is empty: the receiver has to ask the part for the
    // gates.
    EXPECT_THAT(listed, ElementsAre(IsEmpty()));

    // Gate 7 is known and gate 8 is new. Both take the numbers of their detail, but only the new
    // gate is marked as detailed here.
    Act(Action::CityTollGateWithDetail, GateRecord(7), kGateDetail, GateRecord(8), kGateDetail);
    EXPECT_FALSE(gate->IsDetailed()) << "a gate that was there keeps its mark";
    EXPECT_TRUE(gates->GetTollGate(8)->IsDetailed());
    for (const auto& [id, value] : {std::pair{TollGateProp::HitLimit, 3},
                                    {TollGateProp::HitsLeft, 2},
                                    {TollGateProp::ResetsUsed, 1},
                                    {TollGateProp::ShownNumber, 9},
                                    {TollGateProp::FightReports, 4}})
        EXPECT_EQ(gate->GetPropNum(id), value) << "property " << id;
    EXPECT_EQ(Pack(gate->GetAwardGoodsInfoNum(), gate->GetAwardGoodsInfoByIndex(0), gate->GetAwardGoodsInfoByIndex(1)),
              Pack(2, 45, 46));
    EXPECT_THAT(detailedList, ElementsAre(IsEmpty()));

    // The message meant for a single gate does set the mark on gate 7. Gate 9 is not known yet, so
    // the second call creates nothing and stays silent.
    Act(Action::TollGateDetailedInfo, Hex("0700"), kGateDetail);
    Act(Action::TollGateDetailedInfo, Hex("0900"), kGateDetail);
    EXPECT_TRUE(gate->IsDetailed());
    // The two-byte id of the message leaves as four bytes.
    EXPECT_THAT(detailed, ElementsAre(Hex("07000000")));

    Act(Action::OneTollGate, GateRecord(9), kGateDetail);
    EXPECT_TRUE(gates->GetTollGate(9)->IsDetailed());
    EXPECT_THAT(one, ElementsAre(Hex("09000000")));
}

TEST_F(ActionHandlersTest, WorldMapPlacesAreWidenedFromTheirRecords)
{
    auto& heard = Hear(Response::WorldMapInfo, en_Src_Type_ID_WorldMap);
    // 92 bytes: lock, country 2, id 5, the name in 33 bytes, class, x 20, y 30, order 3, the
    // script name in 32 bytes, and a tail of twelve bytes with level 4. The place keeps a wider
    // context of 121 bytes, so the fields are moved one by one and not copied as a block.
    const Buffer record = Pack(Hex("01 0200 0500 6162"), Buffer(31), Hex("0100 0000 1400 1e00 0300 676f"), Buffer(30),
                               Hex("0000 0000 0400 0000 0000 0000"));
    Act(Action::WorldMapInfo, record);
    const IWorldMapItem* place = LordPart<IWorldMapPart>()->GetWoldMapItem(5);
    ASSERT_TRUE(place);
    EXPECT_TRUE(place->IsLock());
    EXPECT_EQ(place->GetName(), "ab");
    EXPECT_EQ(place->GetLuaFuction(), "go");
    EXPECT_EQ(place->GetClass(), WorldMapClass::City);
    EXPECT_EQ(Pack(place->GetPropNum(WorldMapProp::Country), place->GetPropNum(WorldMapProp::X),
                   place->GetPropNum(WorldMapProp::Y), place->GetPropNum(WorldMapProp::Order),
                   place->GetPropNum(WorldMapProp::Level)),
              Pack(2, 20, 30, 3, 4));
    // The id, the name and the script have no property numbers, and 8 is none either.
    for (const int none : {1, 2, 8, 15, -1})
        EXPECT_EQ(place->GetPropNum(none), -1) << none;
    // A context is taken from its first 121 bytes, and refused when it is shorter.
    const auto item = LordPart<IWorldMapPart>()->CreateWorldMapItem();
    EXPECT_FALSE(item->OnSetPublicContext(Buffer(sizeof(SWorldMapContext) - 1)));
    Buffer longer = Pack(SWorldMapContext{.id = 7}, Hex("ff"));
    EXPECT_TRUE(item->OnSetPublicContext(longer));
    EXPECT_EQ(item->GetID(), 7);
    // A name that fills its field shows without the broken character at its end.
    SWorldMapContext full{};
    // 32 characters and the byte b0 fill all 33 bytes and leave no room for a final zero. In GBK
    // b0 opens a two-byte character whose second half was cut off here.
    std::memcpy(full.name.bytes, "0123456789abcdef0123456789abcdef\xb0", sizeof full.name.bytes);
    ASSERT_TRUE(item->OnSetPublicContext(AsBytes(full)));
    EXPECT_EQ(item->GetName(), "0123456789abcdef0123456789abcdef");

    Buffer unlocked = record;
    unlocked[0] = 0;
    Act(Action::WorldMapInfo, unlocked);
    // One byte less than a record, so it neither changes the place nor fires; the two responses
    // belong to the two whole records.
    Act(Action::WorldMapInfo, Bytes(record).first(91));
    EXPECT_EQ(LordPart<IWorldMapPart>()->GetWoldMapItem(5), place) << "refreshed in place";
    EXPECT_FALSE(place->IsLock());
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(ActionHandlersTest, OnlyAFormationOrScienceThatWasThereIsAnnounced)
{
    auto& formations = Hear(Response::NineGird, en_Src_Type_ID_Formation);
    auto& battle = Hear(Response::SetBattleFormation, en_Src_Type_ID_Formation);
    const auto formation = [](int id, int inBattle) {
        SNineGirdRecord record{};
        record.id = id;
        record.inBattle = inBattle;
        return record;
    };
    // There is no formation yet, so the choice is dropped. It is not remembered for when formation
    // 2 arrives.
    Act(Action::SetBattleFormation, 2);
    // Both are new and are stored without a response. Sending formation 2 again is an update of a
    // known one, and that is announced.
    Act(Action::NineGird, formation(1, 1), formation(2, 0));
    EXPECT_THAT(formations, IsEmpty());
    Act(Action::NineGird, formation(2, 0));
    EXPECT_EQ(formations.size(), 1u);

    // Formation 1 is in battle already and 3 does not exist; neither call is announced. Only the
    // change to 2 below is.
    Act(Action::SetBattleFormation, 1);
    Act(Action::SetBattleFormation, 3);
    EXPECT_THAT(battle, IsEmpty());
    Act(Action::SetBattleFormation, 2);
    EXPECT_EQ(LordPart<INineGirdPart>()->GetBattleNineGird()->GetPropNum(NineGirdProp::Id), 2);
    EXPECT_EQ(battle.size(), 1u);

    auto& sciences = Hear(Response::ScienceInfo, en_Src_Type_ID_Science);
    auto& upgraded = Hear(Response::UpgradeScience, en_Src_Type_ID_Science);
    SScienceRecord science{};
    science.id = 4;
    science.level = 1;
    // Creates science 4 in silence, and the upgrade of the unknown science 5 is dropped. The same
    // two messages fire once science 4 is there.
    Act(Action::ScienceInfo, science);
    Act(Action::UpgradeScience, SScienceUpgraded{5, 3});
    EXPECT_THAT(sciences, IsEmpty());
    EXPECT_THAT(upgraded, IsEmpty());
    Act(Action::ScienceInfo, science);
    Act(Action::UpgradeScience, SScienceUpgraded{4, 3});
    EXPECT_EQ(LordPart<ISciencePart>()->GetScience(4)->GetPropNum(ScienceProp::Level), 3);
    EXPECT_EQ(sciences.size(), 1u);
    EXPECT_EQ(upgraded.size(), 1u);
}

TEST_F(ActionHandlersTest, APropertyChangeIsAnnouncedOnlyWhenTheValueChanged)
{
    auto& changed = HearLord(Response::BrushPropData);
    // Kind 1, property 0x99, value 7. The second message repeats the value, so it stays silent.
    // The third has kind 2, and its 8 must not reach the lord. The response carries the property
    // number but not the value.
    Act(Action::BrushPropData, Hex("01000000 99000000 07000000"));
    Act(Action::BrushPropData, Hex("01000000 99000000 07000000 ff"));
    Act(Action::BrushPropData, Hex("02000000 99000000 08000000"));
    EXPECT_EQ(Lord()->GetPropNum(en_Creature_PropID_HoldGold), 7);
    EXPECT_THAT(changed, ElementsAre(Hex("99000000"))) << "an unchanged value and another kind are not announced";
}

TEST_F(ActionHandlersTest, OtherLordsAppearWhileThereIsRoomAndWalkWhereTheyAreSent)
{
    CControlAppearMgr& list = g_ControlAppearMgr;
    // Ids 2 to 101 fill the list with its 100 places. Lord 5 is among them and lord 200 is not.
    for (int id = 2; id <= 101; ++id)
        ASSERT_TRUE(list.AddAppearList(id));
    IActor* listed = AddOtherLord(5);
    IActor* newcomer = AddOtherLord(200);

    // The list is full, so the newcomer neither appears nor is put on a waiting list; a later
    // Appear has to be sent anew.
    ReceiveAction(200, Action::Appear, tagPOINTS{6, 7});
    EXPECT_FALSE(newcomer->IsRoust());
    EXPECT_FALSE(list.IsInAppearList(200));
    ReceiveAction(5, Action::Appear, tagPOINTS{6, 7}, uint8_t{0});
    EXPECT_FALSE(listed->IsRoust()) << "one byte over";
    ReceiveAction(5, Action::Appear, tagPOINTS{6, 7});
    EXPECT_TRUE(listed->IsRoust());
    EXPECT_EQ(listed->GetLoc(), (tagPOINTS{6, 7}));
    EXPECT_EQ(list.GetAppearListNum(), 100);

    // The lord stands at 6,7 while the message says it starts from 0,0; it ends at the second
    // point. The next message has one point only, which is the wrong length, so 12,7 is never the
    // goal.
    ReceiveAction(5, Action::Move, SActorMoveContext_CS{{0, 0}, {9, 7}});
    ReceiveAction(5, Action::Move, tagPOINTS{12, 7});
    // A walk takes time, so the clock has to run before the place is checked. ChangeLocation below
    // takes effect at once.
    RunFor(3);
    EXPECT_EQ(listed->GetLoc(), (tagPOINTS{9, 7})) << "walked there";
    ReceiveAction(5, Action::ChangeLocation, tagPOINTS{3, 4});
    ReceiveAction(5, Action::ChangeLocation, tagPOINTS{3, 4}, uint8_t{0});
    EXPECT_EQ(listed->GetLoc(), (tagPOINTS{3, 4}));

    // Disappear has no payload, and a single byte makes it invalid. The valid one also frees the
    // place in the list, which lets lord 200 in.
    ReceiveAction(5, Action::Disappear, uint8_t{0});
    EXPECT_TRUE(listed->IsRoust());
    ReceiveAction(5, Action::Disappear);
    EXPECT_FALSE(listed->IsRoust());
    EXPECT_FALSE(list.IsInAppearList(5));
    ReceiveAction(200, Action::Appear, tagPOINTS{6, 7});
    EXPECT_TRUE(newcomer->IsRoust()) << "there is room again";
}

TEST_F(ActionHandlersTest, ABoostOfAHeroIsPassedOnAsTheClientsOwnAction)
{
    int boosts = 0;
    subscriptions.OnAction(ClientAction::TrainingTuFei, en_Src_Type_ID_Hero, {}, [&](const IEvent&) { ++boosts; });
    // The byte makes the payload invalid; only the empty message is passed on, hence one boost.
    ReceiveAction(kHeroUid, Action::TrainingTuFei, uint8_t{0});
    ReceiveAction(kHeroUid, Action::TrainingTuFei);
    EXPECT_EQ(boosts, 1);
}

TEST_F(ActionHandlersTest, ANameColourTakesTheLowByteOfEachChannel)
{
    // The name is found by its position among the map item's children, so a change in their order
    // breaks this test. The reference stays on the node and sees later colours.
    const engine::Node& name = *Lord()->GetMapItem()->children()[2];
    // Three channels of two bytes, low byte first: 0x01ff, 0x0200 and 0x0380 give ff, 00 and 80.
    Act(Action::NameColor, Hex("ff01 0002 8003"));
    EXPECT_EQ(name.color(), (engine::Color{0xff, 0x00, 0x80}));
    // Seven and five bytes instead of six. Either would turn the name black if it were taken, so
    // the unchanged colour shows the refusal.
    Act(Action::NameColor, Hex("0000 0000 0000 00"));
    Act(Action::NameColor, Hex("0000 0000 00"));
    EXPECT_EQ(name.color(), (engine::Color{0xff, 0x00, 0x80}));
}

TEST_F(ActionHandlersTest, BuildingsAndTreesComeAndGoByListAndABuildingIsUpgraded)
{
    SBuildingContext building{};
    building.buildingId = 4;
    // The things come first, because the lists below only refer to them by uid.
    ReceiveContext(ThingMsg::PrivateContext, en_ThingBuilding, 30, building);
    ReceiveContext(ThingMsg::PublicContext, en_ThingMoneyTree, 31, SMoneyTreeContext{});
    auto& buildings = HearLord(Response::Building);
    auto& trees = HearLord(Response::MoneyTree);
    auto& upgraded = Hear(Response::Upgrade, en_Src_Type_ID_Build);

    // Uid 31 is a money tree, so the building list skips it and counts one. The tree list names 31
    // twice and holds it once. Responses are counted per message, not per entry.
    Act(Action::Building, SThingListChange{SThingListChange::kAdd, 30}, SThingListChange{SThingListChange::kAdd, 31});
    Act(Action::MoneyTree, SThingListChange{SThingListChange::kAdd, 31}, SThingListChange{SThingListChange::kAdd, 31});
    EXPECT_EQ(LordPart<IBuildingPart>()->GetBuildingNum(), 1);
    EXPECT_EQ(LordPart<IMoneyTreePart>()->GetMoneyTreeNum(), 1);
    EXPECT_EQ(buildings.size(), 1u);
    EXPECT_EQ(trees.size(), 1u);

    ReceiveAction(30, Action::Upgrade, uint8_t{0});
    ReceiveAction(30, Action::Upgrade);
    EXPECT_THAT(upgraded, ElementsAre(IsEmpty()));

    Act(Action::Building, SThingListChange{SThingListChange::kRemove, 30});
    // Operation 7 takes the tree off the list as well; it is not treated as an addition.
    Act(Action::MoneyTree, SThingListChange{7, 31});
    EXPECT_EQ(LordPart<IBuildingPart>()->GetBuildingNum(), 0);
    EXPECT_EQ(LordPart<IMoneyTreePart>()->GetMoneyTreeNum(), 0);
    EXPECT_EQ(buildings.size(), 2u);
    EXPECT_EQ(trees.size(), 2u);
}

TEST_F(ActionHandlersTest, TheLoadingLetsOnlyTheBarAfterTheLoginRunAsFarAsTheDataHasCome)
{
    // Sends the mask of loaded data and returns how far the bar may run. It uses Running()
    // unchecked, so a transition layer must be running when it is called.
    const auto progressAfter = [this](uint32_t mask) {
        Act(Action::LoadTraits, mask);
        return CTransitionLayer::Running()->GetCurMaxProgress();
    };
    engine::director().replaceScene(CLoginLoadScene::Scene({}));
    // Gives the replaced scene time to start, before Running() is asked for its layer.
    RunFor(0.05f);
    ASSERT_TRUE(CTransitionLayer::Running());
    EXPECT_EQ(progressAfter(0), 9);
    // One missing trait holds the bar at 63; with nothing loaded it stops at 9.
    EXPECT_EQ(progressAfter(LoadTrait::All & ~LoadTrait::Friends), 63);
    EXPECT_EQ(progressAfter(LoadTrait::All), 100);

    engine::director().replaceScene(CLoadScene::Scene({}));
    RunFor(0.05f);
    ASSERT_TRUE(CTransitionLayer::Running());
    // Throws away what was sent so far, so that the last check sees only the request set off by
    // the next action.
    TakeSent();
    EXPECT_EQ(progressAfter(0), 100);
    EXPECT_THAT(TakeSent(), ElementsAre(Hex("05 04 3d10"))) << "asked all the same";
}

TEST_F(ActionHandlersTest, TheSdkHearsOfAGateThatIsReachedOrBeaten)
{
    // Stands in for the platform's agent and notes the method with its first argument. If there is
    // no argument, or it is no text, the note ends after the blank.
    struct SRecordingSdk final : platformsdk::IPlatformAgent {
        void Call(const char* method, std::span<const platformsdk::Argument> arguments) override
        {
            const auto* text = arguments.empty() ? nullptr : std::get_if<std::optional<std::string>>(&arguments[0]);
            calls.push_back(std::string(method) + " " + (text && *text ? **text : ""));
        }
        bool Ask(const char*) override { return false; }
        void ShowTipDialog(const std::string&, const std::string&) override {}
        std::vector<std::string> calls;
    } sdk;
    // The recorder is a local object, so the former agent has to be put back before the test ends;
    // otherwise the SDK would keep a pointer to a dead object.
    platformsdk::IPlatformAgent* host = platformsdk::CPlatformSdk::GetAgent();
    platformsdk::CPlatformSdk::SetAgent(&sdk);

    Buffer beaten = GateRecord(8);
    // The last byte of the record is the rating: 1 reports gate 8 as finished, 0 reports gate 9 as
    // started.
    beaten.back() = 1;
    Buffer unbeaten = GateRecord(9);
    unbeaten.back() = 0;
    Act(Action::OneTollGate, beaten, kGateDetail);
    Act(Action::OneTollGate, unbeaten, kGateDetail);
    // Without the detail the message is too short, so no third call is recorded.
    Act(Action::OneTollGate, unbeaten);
    platformsdk::CPlatformSdk::SetAgent(host);
    EXPECT_THAT(sdk.calls, ElementsAre("finishLevel 8", "startLevel 9"));
}

} // namespace
