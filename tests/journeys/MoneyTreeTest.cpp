/*
 * Plays the money tree's window through its shakes, waterings, friends and records, and checks
 * both the client's view and the practice server's lord. Open leads from the menu through the main
 * city to the tree and returns once the shake costs have arrived. From there a tap sends a
 * request, the server changes its lord and reports back, and the report starts an animation that
 * can hold the window closed to touches, so tests wait for idle before they go on. With the server
 * muted, tests push answers of their own. One test puts a Recorder in the window's place to see
 * the reports as raw bytes.
 */
#include "protocol/MoneyTree.h"
#include "IColdTimePart.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "engine/ParticleEmitter.h"
#include "protocol/ColdTime.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "server/Lord.h"
#include "server/lord/Friends.h"
#include "server/lord/MoneyTree.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "ui/XDesktop.h"
#include "ui/XWindow.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XProgressbar.h"
#include "ui/widgets/XScrollView.h"
#include "windows/city/MainCityWnd.h"
#include "windows/city/MenuWnd.h"
#include "windows/city/MoneyTreeWnd.h"
#include "wndevents/City.h"
#include "world/Lord.h"

#include <cstdlib>
#include <ctime>

using namespace ::testing;
using namespace std::chrono_literals;

namespace {

using Wnd = CMoneyTreeWnd;
// The paths below start from this id, and the Recorder takes it too, so that the events meant for
// the window reach it.
constexpr int kWnd = WndId::MoneyTree;

// The single and the batch shake use the same tags for button and cost; the group in the middle of
// the path tells them apart.
const TagPath kShake{kWnd, Wnd::kTreePanel, Wnd::kGroups, Wnd::kShake, Wnd::kShakeButton};
const TagPath kShakeCost{kWnd, Wnd::kTreePanel, Wnd::kGroups, Wnd::kShake, Wnd::kShakeCost};
const TagPath kBatch{kWnd, Wnd::kTreePanel, Wnd::kGroups, Wnd::kBatchShake, Wnd::kShakeButton};
const TagPath kBatchCost{kWnd, Wnd::kTreePanel, Wnd::kGroups, Wnd::kBatchShake, Wnd::kShakeCost};
const TagPath kWater{kWnd, Wnd::kTreePanel, Wnd::kGroups, Wnd::kWatering, Wnd::kWater};
const TagPath kWateringsLeft{kWnd, Wnd::kTreePanel, Wnd::kGroups, Wnd::kWatering, Wnd::kWateringsLeft};
const TagPath kCoolDown{kWnd, Wnd::kTreePanel, Wnd::kGroups, Wnd::kWatering, Wnd::kCoolDown};
const TagPath kUseFruit{kWnd, Wnd::kTreePanel, Wnd::kGroups, Wnd::kFruit, Wnd::kUseFruit};

TagPath Fruit(int control)
{
    return {kWnd, Wnd::kTreePanel, Wnd::kGroups, Wnd::kFruit, control};
}

TagPath Tab(int tab)
{
    return {kWnd, Wnd::kTabs, tab};
}

// A row in the list of friends has the friend's id as its tag.
TagPath FriendPart(int friendId, int part)
{
    return {kWnd, Wnd::kFriendPanel, Wnd::kList, friendId, part};
}

/// The veteran's three friends, and the levels of their trees: a tenth of their own levels.
constexpr int kFriends[] = {9001, 9002, 9003};

/// The practice server's prices and gains: a shake of a tree of level 5 brings 500 + 5 × 100 silver.
constexpr int kShakeGold = 10;
// Ten shakes at 10 gold each.
constexpr int kBatchGold = 100;
constexpr int kSilverPerShake = 1000;

// A missing node, or one that is not a window, counts as disabled, because the cast then gives
// null.
bool Enabled(const engine::Node* node)
{
    const auto* window = dynamic_cast<const XWindow*>(node);
    return window && window->IsEnabled();
}

class MoneyTree : public CityJourney {
protected:
    void SetUp() override
    {
        CityJourney::SetUp();
        // The records of the watering are shown in local time.
        setenv("TZ", "UTC", 1);
        // Makes the C library read the changed variable. The setting holds for the whole process,
        // not just for this test.
        tzset();
    }

    // Null while the window is closed, which some tests check for. The others dereference it and
    // so need Open first.
    static Wnd* Window() { return FindWnd<Wnd>(kWnd); }

    /// Goes from the main menu to the main city and takes its money tree, and waits for the costs.
    Result Open()
    {
        if (auto entered = EnterCity(); !entered)
            return entered;
        // The steward's welcome gift comes after the lord's arrival; the sums of silver below start after it.
        if (auto welcomed = WaitForWelcomeGift(); !welcomed)
            return welcomed;
        Tap({WndId::Menu, CMenuWnd::kCityWall});
        if (auto city = WaitUntil([this] { return IsOpen({WndId::MainCity, CMainCityWnd::kMoneyTree}); }); !city)
            return city << " (the main city)";
        // Cleared just before the tap, so the first test can compare what opening the tree sends
        // by itself.
        ClearSent();
        Tap({WndId::MainCity, CMainCityWnd::kMoneyTree});
        // The cost comes with the server's answer, so once it reads 10 the first exchange is
        // complete. The window is checked first because it may not be there yet.
        return WaitUntil([this] { return Window() && Text(kShakeCost) == "10"; });
    }

    Result WaitUntilIdle()
    {
        // Both conditions are needed: the window is closed to touches while it waits for a shake's
        // answer, and the level-up light plays while it is open to them. The window must exist
        // throughout.
        return WaitUntil([] { return !Window()->IsPlaying() && Window()->IsEnabled(); });
    }

    // Reads the lord on the server, so it tells what was really paid and gained and not what the
    // client shows.
    int Prop(int id) { return GetLord().Prop(id); }

    void SetProp(int id, int value)
    {
        // Settling lets the new value reach the window before the test looks at it.
        GetLord().SetProp(id, value);
        Settle();
    }

    bool IsOn(const TagPath& path) const { return Enabled(Find(path)); }

    std::vector<std::string> RecordRows() const
    {
        std::vector<std::string> rows;
        const auto* view = Find<XWindow>({kWnd, Wnd::kRecordPanel, Wnd::kList});
        // Gives one string for a row, with its labels joined by bars and other children passed
        // over. The records panel must have been built, as the view is used unchecked.
        for (const engine::Node* row : dynamic_cast<const XScrollView*>(view)->getContainer()->children()) {
            std::string text;
            for (const engine::Node* cell : row->children())
                if (const auto* label = dynamic_cast<const XLabel*>(cell))
                    text += (text.empty() ? "" : "|") + label->getString();
            rows.push_back(text);
        }
        return rows;
    }
};

TEST_F(MoneyTree, OpensOnTheTreeAndShowsItsGrowthFruitAndCosts)
{
    ASSERT_TRUE(Open());
    // "14?1=40": the shake costs.
    EXPECT_THAT(Sent(), Contains(Hex("06 01  01 00  31 34 00  01  31 00 34 30 00")));
    EXPECT_THAT(Requests(), ElementsAre("14?1=40"));
    Look("moneytree");

    EXPECT_EQ(Text({kWnd, Wnd::kLevel}), "LV:5");
    const auto* bar = Find<XProgressbar>({kWnd, Wnd::kExp});
    // Level 5 needs 500 and level 6 needs 600, so the maximum is a hundred times the level.
    EXPECT_EQ(bar->GetMaxValue(), 500);
    EXPECT_EQ(bar->GetCurValue(), 0);
    EXPECT_EQ(Text({kWnd, Wnd::kShakesLeft}), "20");
    EXPECT_EQ(Text(kBatchCost), "100");
    EXPECT_EQ(Text(kWateringsLeft), "5");
    EXPECT_EQ(Text(kCoolDown), "00:00:00");
    EXPECT_TRUE(IsOn(kShake));
    EXPECT_TRUE(IsOn(kBatch));
    EXPECT_TRUE(IsOn(kWater));

    // The seed bag holds three fruit of level 1 and one of level 3: the lowest is shown, in two slots.
    EXPECT_EQ(Text(Fruit(Wnd::kFruitLevel)), "1");
    EXPECT_EQ(Text(Fruit(Wnd::kFruitCount)), "2");
    EXPECT_EQ(Text(Fruit(Wnd::kFruitExp)), "+50");
    EXPECT_EQ(Text(Fruit(Wnd::kFruitSilver)), "+1000");
    EXPECT_TRUE(IsOn(kUseFruit));
    EXPECT_TRUE(IsOpen({kWnd, Wnd::kTreePanel}));
    EXPECT_FALSE(IsOpen({kWnd, Wnd::kFriendPanel}));
}

TEST_F(MoneyTree, AShakeSendsTheSilverFlyingToTheLordBar)
{
    ASSERT_TRUE(Open());
    // Gold and silver are noted before the tap, so the checks rest on differences and not on what
    // the lord happens to own.
    const int gold = Prop(en_Creature_PropID_HoldGold);
    const int silver = Prop(en_Creature_PropID_HoldSilver);
    ClearSent();
    Tap(kShake);
    EXPECT_THAT(Sent(), ElementsAre(Hex("06 01  01 00  31 31 38 00")));
    // The silver of the last shake turns positive when the answer has arrived, which is the moment
    // to compare the sums.
    ASSERT_TRUE(WaitUntil([] { return Window()->LastSilver() > 0; }));
    EXPECT_EQ(Window()->LastSilver(), kSilverPerShake);
    EXPECT_EQ(Prop(en_Creature_PropID_HoldGold), gold - kShakeGold);
    EXPECT_EQ(Prop(en_Creature_PropID_HoldSilver), silver + kSilverPerShake);
    EXPECT_FALSE(Window()->IsEnabled()) << "the shake plays without touches";

    // The emitter reaches the big silver, which shows with the gain, and then flies to the lord bar.
    ASSERT_TRUE(WaitUntil([this] { return Shows({kWnd}, "X1000"); }));
    Look("moneytree-shake");
    // Emitter 0 serves the single shake; the batch uses 1 to 10.
    EXPECT_EQ(Window()->Emitter(0)->position(), (engine::Point{650, 287}));
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_FALSE(Window()->Emitter(0)->isVisible());
    EXPECT_FALSE(Shows({kWnd}, "X1000"));
    EXPECT_EQ(Text({kWnd, Wnd::kShakesLeft}), "19");
}

TEST_F(MoneyTree, ABatchShakeSendsTenFlightsAndNeedsTenShakesLeftAndTheVipPrivilege)
{
    ASSERT_TRUE(Open());
    const int silver = Prop(en_Creature_PropID_HoldSilver);
    ClearSent();
    Tap(kBatch);
    EXPECT_THAT(Requests(), ElementsAre("121"));
    // The countdown starts at the number of flights and is back at 0 when the window is idle.
    ASSERT_TRUE(WaitUntil([] { return Window()->BatchCountdown() == 10; }));
    // The server has paid the whole 10 × 1000 silver while the flights are still to come, so the
    // sum does not depend on the animation.
    EXPECT_EQ(Prop(en_Creature_PropID_HoldSilver), silver + 10 * kSilverPerShake);
    ASSERT_TRUE(WaitUntil([this] { return Shows({kWnd}, "X10000"); }));
    Look("moneytree-batch");
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_EQ(Window()->BatchCountdown(), 0);
    for (int k = 1; k <= 10; ++k)
        EXPECT_FALSE(Window()->Emitter(k)->isVisible()) << k;

    // Ten left allow a batch; nine do not, but a single shake.
    EXPECT_EQ(Text({kWnd, Wnd::kShakesLeft}), "10");
    EXPECT_TRUE(IsOn(kBatch));
    // The property counts shakes used out of 20, so 11 used leave 9, one too few for a batch.
    SetProp(en_Creature_PropID_ShakeTreeTimes, 11);
    EXPECT_EQ(Text({kWnd, Wnd::kShakesLeft}), "9");
    EXPECT_FALSE(IsOn(kBatch));
    EXPECT_TRUE(IsOn(kShake));
    SetProp(en_Creature_PropID_ShakeTreeTimes, 20);
    EXPECT_FALSE(IsOn(kShake));

    // The count goes back to 0 to switch the button on again. With one shake used, 19 are left, so
    // the missing privilege alone can turn it off below.
    SetProp(en_Creature_PropID_ShakeTreeTimes, 0);
    EXPECT_TRUE(IsOn(kBatch));
    GetLord().SetVipTraits(0);
    SetProp(en_Creature_PropID_ShakeTreeTimes, 1);
    EXPECT_FALSE(IsOn(kBatch)) << "without the privilege";
}

TEST_F(MoneyTree, ShortGoldSendsNothingAndAShakeWithoutAnAnswerGivesTheWindowBackAfterFiveSeconds)
{
    ASSERT_TRUE(Open());
    // 99 gold is one short of the price. The client refuses by itself, as nothing is sent.
    SetProp(en_Creature_PropID_HoldGold, kBatchGold - 1);
    ClearSent();
    Tap(kBatch);
    EXPECT_TRUE(WaitForText("元宝不足"));
    EXPECT_TRUE(Window()->IsEnabled());
    EXPECT_THAT(Sent(), IsEmpty());

    // Without answers the window stays in the state between request and result.
    MuteServer();
    Tap(kShake);
    EXPECT_THAT(Requests(), ElementsAre("118"));
    EXPECT_FALSE(Window()->IsEnabled());
    Wait(1);
    // The tap falls on a window that takes no touches, so it must still be open afterwards.
    Tap({kWnd, Wnd::kClose});
    EXPECT_TRUE(Window()) << "the window takes no touches while it waits";
    // 1 + 3.8 = 4.8 seconds, just before the limit of five. The next 0.3 bring it to 5.1, just
    // after.
    Wait(3.8);
    EXPECT_FALSE(Window()->IsEnabled()) << "the answer may still come";
    Wait(0.3);
    EXPECT_TRUE(Window()->IsEnabled());
    Tap({kWnd, Wnd::kClose});
    EXPECT_FALSE(Find(kWnd));
    EXPECT_TRUE(IsOpen(WndId::MainCity)) << "the main city is where the tree was taken from";
}

TEST_F(MoneyTree, WateringTheTreeGrowsItPlaysTheKettleAndWaitsForTheCoolDown)
{
    ASSERT_TRUE(Open());
    ClearSent();
    Tap(kWater);
    EXPECT_THAT(Requests(), ElementsAre("114"));
    ASSERT_TRUE(WaitUntil([] { return Window()->IsPlaying(); }));
    EXPECT_FALSE(Window()->IsEnabled());
    Look("moneytree-water");
    ASSERT_TRUE(WaitUntilIdle());
    // One watering is worth 20.
    EXPECT_EQ(Find<XProgressbar>({kWnd, Wnd::kExp})->GetCurValue(), 20);
    EXPECT_EQ(Text(kWateringsLeft), "4");
    EXPECT_FALSE(IsOn(kWater));
    // The seconds are left open, because the kettle's animation has used up some of them.
    EXPECT_THAT(Text(kCoolDown), StartsWith("00:29:"));

    // A cool-down of less than a second reads as none, but keeps the button off until it has run out.
    GetLord().StartColdTime(en_ColdID_WaterMoneyTree, 800ms, ColdState::Running);
    // Starting the time changes the server's lord; this call passes it on to the client.
    GetLord().SendColdTimes();
    Settle();
    EXPECT_EQ(Text(kCoolDown), "00:00:00");
    // The text drops the part of a second, but the button goes by the exact time left.
    EXPECT_FALSE(IsOn(kWater));
    ASSERT_TRUE(WaitUntil([this] { return IsOn(kWater); }, 4));
    EXPECT_EQ(Text(kCoolDown), "00:00:00");

    // A fruit grows the tree past its level: the level-up light plays while the window stays open to touches.
    server::GrowMoneyTree(GetLord(), 430);
    Settle();
    ASSERT_TRUE(WaitUntilIdle());
    ClearSent();
    // The bar stands at 20 + 430 = 450. The fruit adds 50 and reaches the 500 of level 5, so the
    // tree rises to level 6.
    Tap(kUseFruit);
    ASSERT_THAT(Sent(), SizeIs(1));
    // Using a fruit goes out as a container message, unlike the shakes and waterings, which are
    // requests.
    EXPECT_EQ(Sent()[0][0], MainId::Container);
    ASSERT_TRUE(WaitUntil([this] { return Text({kWnd, Wnd::kLevel}) == "LV:6"; }));
    Look("moneytree-levelup");
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_EQ(Find<XProgressbar>({kWnd, Wnd::kExp})->GetMaxValue(), 600);
    EXPECT_EQ(Text(Fruit(Wnd::kFruitCount)), "2") << "two fruit of the lowest level are left";
}

TEST_F(MoneyTree, FriendsTreesAreWateredOneByOneOrAllAtOnce)
{
    ASSERT_TRUE(Open());
    ClearSent();
    Tap(Tab(Wnd::kFriendTab));
    EXPECT_THAT(Sent(), ElementsAre(Hex("06 01  01 00  31 31 33 00")));
    ASSERT_TRUE(WaitUntil([] { return Window()->Friends().size() == 3; }));
    EXPECT_TRUE(IsOpen({kWnd, Wnd::kFriendPanel}));
    EXPECT_FALSE(IsOpen({kWnd, Wnd::kTreePanel}));
    Look("moneytree-friends");
    EXPECT_TRUE(Shows({kWnd, Wnd::kFriendPanel}, "陆青禾"));
    EXPECT_EQ(Texts({kWnd, Wnd::kFriendPanel, Wnd::kList, 9002}), (std::vector<std::string>{"沈长风", "6"}));
    for (const int friendId : kFriends)
        EXPECT_TRUE(IsOpen(FriendPart(friendId, Wnd::kWaterFriend))) << friendId;

    // Choosing the tab that is held asks nothing.
    ClearSent();
    Tap(Tab(Wnd::kFriendTab));
    EXPECT_THAT(Sent(), IsEmpty());

    const int silver = Prop(en_Creature_PropID_HoldSilver);
    Tap(FriendPart(9002, Wnd::kWaterFriend));
    // Watering one friend's tree brings 200 silver.
    EXPECT_EQ(Prop(en_Creature_PropID_HoldSilver), silver + 200);
    EXPECT_THAT(Sent(), ElementsAre(Hex("06 01  01 00  31 31 35 00  01  31 00 39 30 30 32 00")));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(FriendPart(9002, Wnd::kWateredMark)); }));
    EXPECT_FALSE(IsOpen(FriendPart(9002, Wnd::kWaterFriend)));
    // The mark belongs to the friend who was watered; the other rows keep their buttons.
    EXPECT_TRUE(IsOpen(FriendPart(9001, Wnd::kWaterFriend)));

    ClearSent();
    Tap({kWnd, Wnd::kFriendPanel, Wnd::kOneKeyWater});
    EXPECT_THAT(Requests(), ElementsAre("116"));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(FriendPart(9001, Wnd::kWateredMark)); }));
    for (const int friendId : kFriends)
        EXPECT_FALSE(IsOpen(FriendPart(friendId, Wnd::kWaterFriend))) << friendId;
    // The silver was noted before the first watering: 200 came from friend 9002 and 2 × 200 from
    // the two trees left. Paying for 9002 again would give 800.
    EXPECT_EQ(Prop(en_Creature_PropID_HoldSilver), silver + 3 * 200) << "the one-key watering skips the tree watered";

    // The list asked for again remembers the watering; without the privilege the one-key button is off.
    Tap(Tab(Wnd::kTreeTab));
    // The way round by the tree's tab is needed, as a tap on the tab already held sends no
    // request.
    Tap(Tab(Wnd::kFriendTab));
    ASSERT_TRUE(WaitUntil([] { return Window()->Friends().size() == 3 && Window()->Friends()[0].canWater == 0; }));
    EXPECT_TRUE(IsOpen(FriendPart(9003, Wnd::kWateredMark)));
    GetLord().SetVipTraits(0);
    // The level goes to 0 together with the privilege, and the settling inside brings the change
    // to the window before the button is read.
    SetProp(en_Creature_PropID_VipLevel, 0);
    EXPECT_FALSE(IsOn({kWnd, Wnd::kFriendPanel, Wnd::kOneKeyWater}));
}

TEST_F(MoneyTree, TheRecordsTabListsWhoWateredTheTreeAndWhen)
{
    ASSERT_TRUE(Open());
    ClearSent();
    Tap(Tab(Wnd::kRecordTab));
    EXPECT_THAT(Requests(), ElementsAre("117"));
    ASSERT_TRUE(WaitUntil([this] { return RecordRows().size() == 3; }));
    Look("moneytree-records");
    // A row holds name, country, a number and the time as month, day, hour and minute. The times
    // fit because SetUp has set UTC.
    EXPECT_THAT(RecordRows(),
                ElementsAre("顾云书|蜀国|3|12/28 11:40", "沈长风|魏国|1|12/28 09:45", "陆青禾|吴国|2|12/28 08:30"));
    // Second 0 is midnight on the first of January in UTC; in another zone the text would differ.
    EXPECT_EQ(CMoneyTreeWnd::RecordTime(0), "01/01 00:00");
}

TEST_F(MoneyTree, FaultyOrRepeatedAnswersAndAChangeOfMapDoNoHarm)
{
    ASSERT_TRUE(Open());
    Tap(Tab(Wnd::kFriendTab));
    ASSERT_TRUE(WaitUntil([] { return Window()->Friends().size() == 3; }));
    // From here on the window hears just what the test pushes, so no late answer can hide the
    // effect of a faulty one.
    MuteServer();

    // 150 friends: the first hundred are shown, in order.
    Buffer many = Hex("0b 24");
    // The ids run from 1000 to 1149. The hundredth is 1099, so 1100 is the first without a row.
    for (int i = 0; i < 150; ++i) {
        SWateringListItem item{1000 + i, FixedText<33>::Of("a"), 0, 1, 2, 1};
        Append(many, AsBytes(item));
    }
    Push(many);
    ASSERT_EQ(Window()->Friends().size(), Wnd::kMaxRows);
    EXPECT_EQ(Window()->Friends().back().friendId, 1099);
    EXPECT_TRUE(Window()->FriendRow(1099));
    EXPECT_FALSE(Window()->FriendRow(1100));

    // The replies are wrong in size or name a friend without a row. A reply that does not fit must
    // be dropped whole, with the earlier list, costs and marks left as they were.
    const struct {
        Buffer reply;
        const char* what;
    } faults[] = {
        {Hex("0b 24"), "an empty friends list"},
        {Buffer(many.begin(), many.end() - 1), "a friends list a byte short"},
        {Hex("0b 25  61 00"), "a watering record that is cut"},
        {Hex("0b 26  e8 03 00"), "a watered friend in three bytes"},
        {Hex("0b 26  39 30 00 00"), "a friend that is not listed"},
        {Hex("0b 28  0a000000 64000000 00"), "costs a byte long"},
        {Hex("0b 29  e8030000 0a000000 640000"), "a shake result a byte short"},
        {Hex("0b 2a  e8030000 0a000000 64000000 00"), "a batch result a byte long"},
    };
    for (const auto& fault : faults) {
        Push(fault.reply);
        EXPECT_EQ(Window()->Friends().size(), Wnd::kMaxRows) << fault.what;
        // Friend 1000 is the one that the three bytes e8 03 00 would name if they were read in
        // spite of their length, so its button must still be there.
        EXPECT_TRUE(IsOpen(FriendPart(1000, Wnd::kWaterFriend))) << fault.what;
        EXPECT_EQ(Window()->ShakeCost(), kShakeGold) << fault.what;
        EXPECT_FALSE(Window()->IsPlaying()) << fault.what;
    }

    // A shake result that comes twice plays once.
    const Buffer result = Hex("0b 29  e8030000 0a000000 64000000");
    Push(result);
    ASSERT_TRUE(Window()->IsPlaying());
    // Arrives while the first result is playing, as the assertion before it has made sure.
    Push(result);
    ASSERT_TRUE(WaitUntilIdle());
    EXPECT_EQ(Window()->LastSilver(), 1000);

    // The map changes under a batch flight.
    MuteServer(false);
    // The server answers again, and the tree's tab has to be in front before the batch button can
    // be tapped.
    Tap(Tab(Wnd::kTreeTab));
    Tap(kBatch);
    ASSERT_TRUE(WaitUntil([] { return Window()->BatchCountdown() == 10; }));
    ASSERT_TRUE(ChangeMap());
    EXPECT_FALSE(Window()) << "the city is built anew";
    // Gives the flights that were under way time to run out, so a step that still reached for the
    // old window would show here.
    Wait(4);
}

/// Stands in for the window and keeps the payloads of the events that it hears.
class Recorder : public XMainWnd {
public:
    int OnEvent(unsigned event, const WndArg& arg) override
    {
        // The payload is copied, because it is compared long after this call has returned.
        heard.emplace_back(event, Buffer(arg.Payload().begin(), arg.Payload().end()));
        return 1;
    }
    std::vector<std::pair<unsigned, Buffer>> heard;
};

// Two hex digits stand for one byte, so 27 bytes give 54 zeros.
std::string Zeros(int bytes)
{
    return std::string(static_cast<size_t>(bytes) * 2, '0');
}

TEST_F(MoneyTree, ThePracticeServerAnswersEachRequestWithItsReportAndRefusesWhatIsNotAllowed)
{
    ASSERT_TRUE(EnterCity());
    const auto recorder = engine::make<Recorder>();
    // The tree's window was not opened in this test, so the Recorder is the one node with its id.
    RunningDesktop()->addChild(recorder, 0, kWnd);
    SendRequest(Request::AskReport, int{ReportMsg::ShakeMoneyTreeNeedGold});
    SendRequest(Request::AskFriendTrees);
    SendRequest(Request::AskWateringRecords);
    // The order counts: one friend is watered singly before the request for all, which then still
    // has two trees to water.
    SendRequest(Request::WaterFriendTree, 9001);
    SendRequest(Request::ShakeTree);
    SendRequest(Request::ShakeTreeInBatch);
    SendRequest(Request::WaterAllTrees);
    // Seven requests give seven reports. They are compared by position, so they must also come in
    // the order of the requests.
    ASSERT_TRUE(WaitUntil([&] { return recorder->heard.size() == 7; }));
    const auto& heard = recorder->heard;
    EXPECT_THAT(heard[0], Pair(MoneyTreeEvent::ShakeCosts, Hex("0a000000 64000000")));
    ASSERT_EQ(heard[1].first, MoneyTreeEvent::FriendList);
    ASSERT_EQ(heard[1].second.size(), 3 * sizeof(SWateringListItem));
    // One entry takes 44 bytes: 4 for the id, 33 for the name, of which 6 are text and 27 zeros,
    // and 7 for the rest. Numbers have their low byte first, so 29 23 00 00 is 9001.
    EXPECT_EQ(Buffer(heard[1].second.begin(), heard[1].second.begin() + 44),
              Hex("29230000 c2bdc7e0bacc" + Zeros(27) + "ea030000 03 05 01"));
    ASSERT_EQ(heard[2].first, MoneyTreeEvent::WateringRecords);
    ASSERT_EQ(heard[2].second.size(), 3 * sizeof(SBeWateredRecord));
    // The record is 33 + 2 + 4 = 39 bytes long. The last four, low byte first, are 0x6b324a90
    // seconds; divided into days they leave 42000, which is the 11:40 seen in the records tab.
    EXPECT_EQ(Buffer(heard[2].second.begin(), heard[2].second.begin() + 39),
              Hex("b9cbd4c6cae9" + Zeros(27) + "02 03 904a326b"));
    EXPECT_THAT(heard[3], Pair(MoneyTreeEvent::FriendWatered, Hex("29230000")));
    // Silver, then the two prices: 0x3e8 is 1000, with 10 and 100 after it. The batch below brings
    // 0x2710, which is 10000.
    EXPECT_THAT(heard[4], Pair(MoneyTreeEvent::ShakeResult, Hex("e8030000 0a000000 64000000")));
    EXPECT_THAT(heard[5], Pair(MoneyTreeEvent::BatchShakeResult, Hex("10270000 0a000000 64000000")));
    EXPECT_THAT(heard[6], Pair(MoneyTreeEvent::AllWatered, Buffer{}));
    // One single shake and ten in the batch.
    EXPECT_EQ(Prop(en_Creature_PropID_ShakeTreeTimes), 11);

    // What the lord may not do is refused with a reason, and answered with nothing more.
    const struct {
        // The cases run from top to bottom and lean on what came before: friend 9002 was watered
        // with all the others, and 11 of the 20 shakes are used, so 9 are too few for a batch.
        std::function<void()> ask;
        const char* reason;
    } refusals[] = {
        {[] { SendRequest(Request::WaterFriendTree, 9002); }, "今天已经为这位好友浇过水了"},
        {[] { SendRequest(Request::WaterFriendTree, 9004); }, "对方不是你的好友"},
        {[] { SendRequest(Request::WaterAllTrees); }, "今天已经为所有好友浇过水了"},
        {[] { SendRequest(Request::ShakeTreeInBatch); }, "今天的摇钱次数不够了"},
        {[this] {
             // Nine shakes are still too few here, yet the reason given is the VIP level, so the
             // server looks at the privilege before the count. The lord stays without it for the
             // last case.
             GetLord().SetVipTraits(0);
             SendRequest(Request::ShakeTreeInBatch);
         },
         "VIP等级不足，无法批量摇钱"},
        {[this] {
             GetLord().StartColdTime(en_ColdID_WaterMoneyTree, 60s, ColdState::Running);
             SendRequest(Request::WaterOwnTree);
         },
         "摇钱树刚浇过水，请稍后再来"},
    };
    for (const auto& refusal : refusals) {
        refusal.ask();
        EXPECT_TRUE(WaitForText(refusal.reason));
    }
    // The refusals came as texts alone; a report among them would have raised the count.
    EXPECT_EQ(recorder->heard.size(), 7u);
}

TEST_F(MoneyTree, WateringAFriendWhoPlaysHereGrowsItsTreeAndLeavesARecordThere)
{
    ASSERT_TRUE(Open());
    // This lord lives on the same server, so watering must change its real tree, whereas the three
    // friends from the start have levels worked out from their own.
    server::Lord& other = GetServer().CreateLord({.name = ToGbk("孙若水"), .country = 3});
    server::PlantMoneyTree(other, 7);
    server::AddFriend(GetLord(), FriendKind::Friend, server::FriendRecord(other));
    Settle();
    Tap(Tab(Wnd::kFriendTab));
    ASSERT_TRUE(WaitUntil([] { return Window()->Friends().size() == 4; }));
    // The new friend was added last and so stands at the end of the list.
    EXPECT_EQ(Window()->Friends().back().treeLevel, 7) << "its own tree, not a tenth of its level";

    Tap(FriendPart(other.Id(), Wnd::kWaterFriend));
    ASSERT_TRUE(WaitUntil([&] { return IsOpen(FriendPart(other.Id(), Wnd::kWateredMark)); }));
    // EXPECT_EQ takes its arguments by reference, which a packed field cannot give, hence the
    // copy.
    const int32_t exp = other.moneyTree->context.exp; // out of the packed record
    EXPECT_EQ(exp, 20);
    // The record is kept with the tree's owner, under the name of the lord who came to water it.
    const auto& records = other.State<server::MoneyTreeVisits>();
    ASSERT_THAT(records.records, SizeIs(1));
    EXPECT_EQ(records.records[0].name.View(), GetLord().Name());
    EXPECT_EQ(records.records[0].number, 1);
}

} // namespace
