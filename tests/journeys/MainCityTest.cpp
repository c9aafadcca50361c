/*
 * Plays the main city window against a practice server and checks what the client sends, what the
 * windows show and what the lord owns afterwards. A test enters the city, opens the window, taps
 * controls by their tag paths and then waits, since answers come back later than the tap. Server
 * state is changed through GetLord(), while LordProp and LordPart read the client's copy, so a
 * test that changes the former waits for the latter before relying on it. ClearSent comes before
 * an action whose exact requests are checked, or earlier traffic would be counted with them. The
 * last test needs no server and checks a plain table of areas and levels.
 */
#include "FloatMsgId.h"
#include "IBuildingPart.h"
#include "IColdTimePart.h"
#include "SceneTag.h"
#include "engine/Audio.h"
#include "protocol/ActionData.h"
#include "protocol/Buildings.h"
#include "protocol/Vassals.h"
#include "server/Lord.h"
#include "server/lord/Buildings.h"
#include "server/lord/Vassals.h"
#include "tests/driver/Commands.h"
#include "tests/support/CampaignJourney.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "windows/city/BuildingUpWnd.h"
#include "windows/city/FailmanWnd.h"
#include "windows/city/MainCityWnd.h"
#include "windows/city/MenuWnd.h"
#include "windows/common/PromptWnd.h"
#include "wndevents/City.h"
#include "world/Lord.h"

#include <algorithm>

using namespace ::testing;

namespace {

using Wnd = CMainCityWnd;

// ColorOf is compared with these by exact value, so they have to match the label colours to the
// last digit.
constexpr engine::Color kRed{255, 0, 0};
constexpr engine::Color kGreen{63, 232, 18};
constexpr engine::Color kYellow{255, 255, 0};

/// The main city over the street of the ready server. The veteran has built all ten buildings, the main castle at
/// level 60, and has two of its four building queues open and two of its three prison cells.
class MainCity : public CityJourney {
protected:
    // Returns void because ASSERT_TRUE leaves through a plain return. The city must have been
    // entered before, as the tap goes to the menu window.
    void OpenFromMenu()
    {
        Tap({WndId::Menu, CMenuWnd::kCityWall});
        ASSERT_TRUE(WaitUntil([] { return FindWnd<Wnd>(WndId::MainCity); }));
    }

    // Dereferences without a check, so the window must be open. Looking it up on each call avoids
    // keeping a reference that a change of map would leave dangling.
    static Wnd& Window() { return *FindWnd<Wnd>(WndId::MainCity); }
    // Takes a queue counted from 0: queue 2 is the third one, found at tag kFirstQueue + 2, with
    // the time label as its child.
    std::string QueueText(int queue) const
    {
        return Text({WndId::MainCity, Wnd::kFirstQueue + queue, Wnd::kQueueTime});
    }
    // A path without a label, or a label without a TrueType part, gives a default colour instead
    // of a null dereference, and the comparison in the test then decides.
    engine::Color ColorOf(const TagPath& path) const
    {
        const auto* label = Find<XLabel>(path);
        return label && label->GetTrueTypeLabel() ? label->GetTrueTypeLabel()->color() : engine::Color{};
    }
    // Tells whether a control takes taps, which is separate from whether it is shown. A control
    // that isn't found counts as off, just like a disabled one.
    bool IsOn(const TagPath& path) const
    {
        const auto* control = Find<XWindow>(path);
        return control && control->IsEnabled();
    }
    // Leads to the caption inside a cell, counted from 0. A tap on the cell itself uses the path
    // without the caption.
    TagPath Cell(int cell) const { return {WndId::MainCity, Wnd::kFirstCell + cell, Wnd::kPrisonCaption}; }

    /// Gives the main city the server's report of the prison, as the report sink would.
    static void GiveVassals(std::span<const SSubordinateSenceContext> records)
    {
        // The records travel as raw bytes without a count, so the window has to work out their
        // number from the length. The span covers whole records, which keeps that length a
        // multiple of the record size.
        NotifyWnd(WndId::MainCity, MainCityEvent::Vassals,
                  WndArg(Bytes(reinterpret_cast<const uint8_t*>(records.data()), records.size_bytes())));
    }
    // Fields other than the id and the name stay zero. The name is converted because the record
    // carries GBK, while the literals in the tests are not in that encoding.
    static SSubordinateSenceContext General(int id, std::string_view name)
    {
        SSubordinateSenceContext record{};
        record.generalId = id;
        record.name = ToGbk(name);
        return record;
    }
};

TEST_F(MainCity, TheMenuOpensTheCityWithItsBuildingsQueuesAndPrison)
{
    ASSERT_TRUE(EnterCity());
    ClearSent();
    OpenFromMenu();
    Look("maincity");

    // Contains leaves room for other requests that opening the window may send along with this
    // one.
    EXPECT_THAT(Requests(), Contains("83"));
    // Building ids serve directly as the tags of their buttons. Lock tags start with building 2,
    // as building 1 has none: building 2 has its lock at kFirstLock + 0, building 10 at kFirstLock
    // + 8.
    for (int building = 1; building <= Wnd::kBuildings; ++building) {
        EXPECT_TRUE(IsOpen({WndId::MainCity, building})) << building;
        if (building > 1) {
            EXPECT_FALSE(IsOpen({WndId::MainCity, Wnd::kFirstLock + building - 2})) << building;
        }
    }
    EXPECT_TRUE(IsOpen({WndId::MainCity, Wnd::kMoneyTree}));
    EXPECT_FALSE(IsOpen({WndId::MainCity, Wnd::kMoneyTreeLock}));

    // Two open queues, the third can be bought, the fourth stays as the definition has it.
    EXPECT_EQ(QueueText(0), "空闲中");
    EXPECT_EQ(ColorOf({WndId::MainCity, Wnd::kFirstQueue, Wnd::kQueueTime}), kGreen);
    EXPECT_EQ(QueueText(1), "空闲中");
    EXPECT_FALSE(IsOpen({WndId::MainCity, Wnd::kFirstQueue, Wnd::kQuicken}));
    EXPECT_FALSE(IsOn({WndId::MainCity, Wnd::kFirstQueue, Wnd::kBuyQueue}));
    // Three states can be told apart by text and button together: an open queue is idle with its
    // buy button off, the next one to buy invites a tap with the button on, and the one after that
    // is closed with the button off.
    EXPECT_EQ(QueueText(2), "点击开启");
    EXPECT_TRUE(IsOn({WndId::MainCity, Wnd::kFirstQueue + 2, Wnd::kBuyQueue}));
    EXPECT_EQ(QueueText(3), "未开启");
    EXPECT_FALSE(IsOn({WndId::MainCity, Wnd::kFirstQueue + 3, Wnd::kBuyQueue}));

    // A castle of level 60 opens the prison; the practice server's veteran holds the generals it defeated there.
    EXPECT_TRUE(Window().IsPrisonOpen());
    EXPECT_EQ(Window().GetPrisonMode(), Wnd::PrisonMode::Vassals);
    EXPECT_FALSE(IsOpen({WndId::MainCity, Wnd::kPrisonLock}));
    EXPECT_FALSE(IsOpen({WndId::MainCity, Wnd::kMaster}));
    EXPECT_TRUE(IsOpen({WndId::MainCity, Wnd::kFirstCell}));
    // An empty master record shows the master's place, with the name that a record left, none yet.
    EXPECT_EQ(NotifyWnd(WndId::MainCity, MainCityEvent::Master, WndArg(Bytes())), 1);
    // No wait is needed after NotifyWnd: the window handles the event before the call returns, and
    // the 1 it returned marks the record as accepted.
    EXPECT_TRUE(IsOpen({WndId::MainCity, Wnd::kMaster}));
    EXPECT_EQ(Text({WndId::MainCity, Wnd::kMaster, Wnd::kPrisonCaption}), "主人·");

    Tap({WndId::MainCity, Wnd::kExit});
    // Checked straight after the tap, so the window has to be gone by the time Tap returns.
    EXPECT_FALSE(FindWnd<Wnd>(WndId::MainCity));
}

TEST_F(MainCity, EachBuildingOpensItsOwnUpgradeWindowOnThatBuilding)
{
    ASSERT_TRUE(EnterCity());
    OpenFromMenu();
    // The treasury's pictures stand to the right of its button's middle; the others' stand on it.
    const auto* treasury = Find<XButton>({WndId::MainCity, en_BuildingID_Treasury});
    // The pictures are dereferenced below, so a missing one must end the test here.
    ASSERT_TRUE(treasury && treasury->GetBitmapUp() && treasury->GetBitmapDown());
    // The pictures are children of the button, so their positions count from its own corner. For a
    // button 100 wide the centre is at x = 50 and the treasury's pictures would be at x = 70.
    const engine::Point shifted = treasury->contentSize().center() + engine::Point{20, 0};
    EXPECT_EQ(treasury->GetBitmapUp()->position(), shifted);
    EXPECT_EQ(treasury->GetBitmapDown()->position(), shifted);
    const auto* house = Find<XButton>({WndId::MainCity, en_BuildingID_FolkHouse1});
    EXPECT_EQ(house->GetBitmapUp()->position(), house->contentSize().center());

    // Pairs a building with the window its button opens. The three folk houses share one window,
    // so the window id alone doesn't tell which house was tapped.
    struct Case {
        int building;
        unsigned window;
    };
    for (const Case& each :
         {Case{en_BuildingID_MainCastle, WndId::MainCityUp}, Case{en_BuildingID_FolkHouse1, WndId::HouseUp},
          Case{en_BuildingID_Treasury, WndId::BankUp}, Case{en_BuildingID_XC, WndId::ArenaUp},
          Case{en_BuildingID_Shop, WndId::ShopUp}, Case{en_BuildingID_JunJiChu, WndId::GunsmithUp},
          Case{en_BuildingID_Mark, WndId::MarcketUp}, Case{en_BuildingID_MoneyFactory, WndId::MoneyFactoryUp},
          Case{en_BuildingID_FolkHouse2, WndId::HouseUp}, Case{en_BuildingID_FolkHouse3, WndId::HouseUp}}) {
        const server::Building& building = GetLord().buildings.at(each.building);
        ClearSent();
        Tap({WndId::MainCity, each.building});
        // Waits for the building's uid as well as for the window. For the shared house window,
        // mere existence would not show that it was set to the tapped house.
        ASSERT_TRUE(WaitUntil([&] {
            const auto* window = FindWnd<CBuildingUpWnd>(each.window);
            return window && window->GetBuilding() == building.uid;
        })) << each.building;
        // The request names the building by its database id, whereas the window knows it by its
        // uid. ElementsAre also proves that one tap sends one request and no more.
        EXPECT_THAT(Requests(), ElementsAre("5?1=" + std::to_string(building.context.dbId))) << each.building;
        // The cast is needed because a tag path is made of ints, and brace initialisation rejects
        // narrowing from an unsigned value that isn't a constant.
        EXPECT_EQ(Text({static_cast<int>(each.window), CBuildingUpWnd::kLevel}), std::to_string(building.context.level))
            << each.building;
        Look("maincity-up" + std::to_string(each.window));
        // Closed before the next round, so that the wait for a house window can't be met by the
        // one left from an earlier house.
        CloseWnd(each.window);
    }
}

TEST_F(MainCity, AnUpgradeTakesSilverRaisesTheLevelAndKeepsAQueueBusy)
{
    ASSERT_TRUE(EnterCity());
    OpenFromMenu();
    const server::Building& market = GetLord().buildings.at(en_BuildingID_Mark);
    // Taken before the upgrade, as the later check compares the difference: the price of 51000 and
    // nothing else may be missing.
    const int silver = LordProp(en_Creature_PropID_HoldSilver);

    ClearSent();
    Tap({WndId::MainCity, en_BuildingID_Mark});
    ASSERT_TRUE(WaitUntil([] { return FindWnd<CMarcketUpWnd>(WndId::MarcketUp); }));
    EXPECT_THAT(Requests(), ElementsAre("5?1=" + std::to_string(market.context.dbId)));
    // The window opens before the server's answer arrives. One record brings price, duration and
    // effect together, so once the price is there the others can be read without waiting.
    ASSERT_TRUE(WaitUntil([&] { return Text({WndId::MarcketUp, CBuildingUpWnd::kPrice}) == "51000"; }));
    Look("maincity-market");
    EXPECT_EQ(Text({WndId::MarcketUp, CBuildingUpWnd::kLevel}), "50");
    EXPECT_EQ(Text({WndId::MarcketUp, CBuildingUpWnd::kDuration}), "00:51:00");
    EXPECT_EQ(Text({WndId::MarcketUp, CBuildingUpWnd::kEffect}), "510%");
    EXPECT_THAT(Text({WndId::MarcketUp, CBuildingUpWnd::kIntroduction}), HasSubstr("市场"));
    EXPECT_EQ(ColorOf({WndId::MarcketUp, CBuildingUpWnd::kPrice}), kYellow);

    ClearSent();
    Tap({WndId::MarcketUp, CBuildingUpWnd::kUpgrade});
    Buffer command = Hex("05 04 0a 10");
    // Appends the uid lowest byte first, giving twelve bytes with the four above. A uid of 0x0102
    // would add 02 01 and then six zero bytes.
    for (int byte = 0; byte < 8; ++byte)
        command.push_back(static_cast<uint8_t>(market.uid >> (8 * byte)));
    EXPECT_THAT(Sent(), ElementsAre(command));
    ASSERT_TRUE(WaitUntil([&] { return Text({WndId::MarcketUp, CBuildingUpWnd::kLevel}) == "51"; }));
    // The new level is greeted with the level-up animation and its sound.
    EXPECT_THAT(engine::audio().lastEffect(), EndsWith("levelup.wav"));
    // The window's existence is not enough: without a child in it, no animation has been started.
    const XWindow* animation = FindWnd(WndId::Animation);
    EXPECT_TRUE(animation && !animation->children().empty());
    // Read without a further wait, which requires the silver to be taken no later than the new
    // level shows.
    EXPECT_EQ(LordProp(en_Creature_PropID_HoldSilver), silver - 51000);
    // The price of the next level needs a fresh record from the server, so it can trail the level
    // and gets its own wait. Going from 50 to 51 cost 51000, from 51 to 52 it is 52000.
    EXPECT_TRUE(WaitUntil([this] { return Text({WndId::MarcketUp, CBuildingUpWnd::kPrice}) == "52000"; }));

    // The first queue now counts down in red, and offers to be quickened; one queue was free, so no price is asked.
    EXPECT_EQ(QueueText(0), "00:51:00");
    EXPECT_EQ(ColorOf({WndId::MainCity, Wnd::kFirstQueue, Wnd::kQueueTime}), kRed);
    EXPECT_TRUE(IsOpen({WndId::MainCity, Wnd::kFirstQueue, Wnd::kQuicken}));
    EXPECT_THAT(Requests(), Not(Contains(StartsWith("14?"))));
    Wait(2);
    // Two seconds off 51 minutes leaves 50:58, which shows that the label runs on by itself after
    // the start.
    EXPECT_EQ(QueueText(0), "00:50:58");
    Look("maincity-busy");
    Tap({WndId::MarcketUp, CMarcketUpWnd::kExit});

    // Quickening asks the price, and paying it frees the queue.
    ClearSent();
    Tap({WndId::MainCity, Wnd::kFirstQueue, Wnd::kQuicken});
    // The first argument of request 14 selects what is asked about: 1 here for clearing a
    // cool-down, 6 for buying a queue and 24 for a prison cell in the tests below. The second goes
    // with the first queue.
    EXPECT_THAT(Requests(), ElementsAre("14?1=1&2=1"));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::Prompt); }));
    // With just under 51 minutes left, the price is still 51 gold.
    EXPECT_EQ(Text({WndId::Prompt, CPromptWnd::kText}), "是否花费51元宝清除冷却时间？");
    Tap({WndId::Prompt, CPromptWnd::kConfirm});
    ASSERT_TRUE(WaitUntil([this] { return QueueText(0) == "空闲中"; }));
    EXPECT_FALSE(IsOpen({WndId::MainCity, Wnd::kFirstQueue, Wnd::kQuicken}));
}

TEST_F(MainCity, WithEveryQueueBusyAnUpgradeAsksThePriceOfClearingTheFirst)
{
    ASSERT_TRUE(EnterCity());
    // Set before the window opens. With two queues open and the second one busy, exactly one is
    // left for the first upgrade.
    GetLord().StartColdTime(en_ColdID_FirstBuildingQueue + 1, std::chrono::minutes(5));
    OpenFromMenu();
    Tap({WndId::MainCity, en_BuildingID_Shop});
    ASSERT_TRUE(WaitUntil([this] { return Text({WndId::ShopUp, CBuildingUpWnd::kPrice}) == "56000"; }));

    // The window counts the busy queues when the command leaves, before the server has taken the last free one.
    ClearSent();
    Tap({WndId::ShopUp, CBuildingUpWnd::kUpgrade});
    // The upgrade itself leaves as a command, which Sent lists and Requests does not. An empty
    // list therefore means that no price was asked, not that nothing was sent.
    EXPECT_THAT(Requests(), IsEmpty());
    ASSERT_TRUE(WaitUntil([this] { return QueueText(0) == "00:56:00"; }));
    EXPECT_EQ(QueueText(1), "00:05:00");

    ClearSent();
    Tap({WndId::ShopUp, CBuildingUpWnd::kUpgrade});
    // Now both open queues are busy, so the same button leads to the price question for the first
    // queue, although the second would be free sooner.
    EXPECT_THAT(Requests(), ElementsAre("14?1=1&2=1"));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::Prompt); }));
    EXPECT_EQ(Text({WndId::Prompt, CPromptWnd::kText}), "是否花费56元宝清除冷却时间？");
    // The prompt stands over the upgrade window without its own shade.
    EXPECT_FALSE(IsOpen({WndId::Prompt, CPromptWnd::kBackdrop}));
    // The first tap brought the shop to 56. Had the second also gone through, the level would be
    // 57.
    EXPECT_EQ(server::BuildingLevel(GetLord(), en_BuildingID_Shop), 56) << "no queue was free";
}

TEST_F(MainCity, AQueueIsRedOnlyWhileItsCoolDownBlocks)
{
    ASSERT_TRUE(EnterCity());
    OpenFromMenu();
    const TagPath second = {WndId::MainCity, Wnd::kFirstQueue + 1, Wnd::kQueueTime};
    // Without a state given, the cool-down blocks the queue, which is what turns the label red.
    GetLord().StartColdTime(en_ColdID_FirstBuildingQueue + 1, std::chrono::seconds(90));
    ASSERT_TRUE(WaitUntil([this] { return QueueText(1) == "00:01:30"; }));
    EXPECT_EQ(ColorOf(second), kRed);
    // Restarts the same cool-down with the same 90 seconds and changes just its state. The text
    // must stay at 00:01:30 while the colour turns green, so colour follows the state and not the
    // time left.
    GetLord().StartColdTime(en_ColdID_FirstBuildingQueue + 1, std::chrono::seconds(90), ColdState::Running);
    ASSERT_TRUE(WaitUntil([&] { return ColorOf(second) == kGreen; }));
    EXPECT_EQ(QueueText(1), "00:01:30");
}

TEST_F(MainCity, BuyingAQueueOpensTheThirdAndThenTheFourthAsksForMore)
{
    ASSERT_TRUE(EnterCity());
    OpenFromMenu();
    // Remembered before the purchase, so the check below can tell that exactly the 50 gold named
    // in the prompt was taken.
    const int gold = LordProp(en_Creature_PropID_HoldGold);

    ClearSent();
    Tap({WndId::MainCity, Wnd::kFirstQueue + 2, Wnd::kBuyQueue});
    EXPECT_THAT(Requests(), ElementsAre("14?1=6"));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::Prompt); }));
    EXPECT_EQ(Text({WndId::Prompt, CPromptWnd::kText}), "是否确定花费50元宝购买建筑队？");
    Tap({WndId::Prompt, CPromptWnd::kConfirm});
    ASSERT_TRUE(WaitUntil([this] { return QueueText(2) == "空闲中"; }));
    EXPECT_EQ(LordProp(en_Creature_PropID_HoldGold), gold - 50);
    // Buying the third queue also moves the offer on: the fourth changes from closed to ready for
    // a tap.
    EXPECT_EQ(QueueText(3), "点击开启");
    EXPECT_FALSE(IsOn({WndId::MainCity, Wnd::kFirstQueue + 2, Wnd::kBuyQueue}));

    // The last queue is the most a lord may hold: without another VIP level it offers the recharge.
    GetLord().SetProp(en_Creature_PropID_BuildingQueueNumMax, 3);
    // The tap is judged by the client's copy of the limit, so the new value must have arrived
    // first. With three queues open and a limit of 3, the fourth is refused without a request to
    // the server.
    ASSERT_TRUE(WaitUntil([] { return LordProp(en_Creature_PropID_BuildingQueueNumMax) == 3; }));
    ClearSent();
    Tap({WndId::MainCity, Wnd::kFirstQueue + 3, Wnd::kBuyQueue});
    EXPECT_THAT(Requests(), IsEmpty());
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::Prompt); }));
    EXPECT_EQ(Text({WndId::Prompt, CPromptWnd::kText}), "您的VIP等级不够，请先充值VIP！");
}

TEST_F(MainCity, ABuildingThatIsPulledDownLeavesItsLockWhichSaysWhenItOpens)
{
    ASSERT_TRUE(EnterCity());
    OpenFromMenu();
    server::Lord& lord = GetLord();
    // Copied by value, because the building it comes from is about to be removed from the lord.
    const Uid market = lord.buildings.at(en_BuildingID_Mark).uid;
    lord.Act(::Action::Building, SThingListChange{SThingListChange::kRemove, market});
    const TagPath lock = {WndId::MainCity, Wnd::kFirstLock + int{en_BuildingID_Mark} - 2};
    // The removal reaches the window while it is open, so the lock has to replace the button
    // without the window being opened again.
    ASSERT_TRUE(WaitUntil([&] { return IsOpen(lock); }));
    EXPECT_FALSE(IsOpen({WndId::MainCity, en_BuildingID_Mark}));

    Tap(lock);
    Look("maincity-locked-market");
    // The text names level 15, the level the market needs, even though this castle already stands
    // at 60.
    EXPECT_TRUE(WaitForText("主城等级15级解锁市场"));
}

TEST_F(MainCity, ThePrisonOpensWhenTheCastleReachesLevelThirty)
{
    ASSERT_TRUE(EnterCity());
    server::SetBuildingLevel(GetLord(), en_BuildingID_MainCastle, 28);
    // The client must know the lowered level before the window opens, or it would open with the
    // prison of the level 60 castle.
    ASSERT_TRUE(WaitUntil([] {
        const auto* buildings = LordPart<IBuildingPart>();
        return PropOf(buildings->GetBuildingByID(en_BuildingID_MainCastle), en_Building_PropID_Level) == 28;
    }));
    OpenFromMenu();
    EXPECT_FALSE(Window().IsPrisonOpen());
    Look("maincity-prison-locked");
    EXPECT_TRUE(IsOpen({WndId::MainCity, Wnd::kPrisonLock}));
    EXPECT_FALSE(IsOpen({WndId::MainCity, Wnd::kMaster}));
    Tap({WndId::MainCity, Wnd::kPrisonLock});
    EXPECT_TRUE(WaitForText("主城等级30级解锁牢狱"));

    server::SetBuildingLevel(GetLord(), en_BuildingID_MainCastle, 29);
    // Level 29 should change nothing, so there is no visible sign to wait for. Settle lets the
    // update arrive first; otherwise the check could pass merely because the message was still on
    // its way.
    Settle();
    EXPECT_FALSE(Window().IsPrisonOpen());
    server::SetBuildingLevel(GetLord(), en_BuildingID_MainCastle, 30);
    // Level 30 is the first that opens the prison, and it does so in the window that is already
    // showing.
    ASSERT_TRUE(WaitUntil([] { return Window().IsPrisonOpen(); }));
    EXPECT_FALSE(IsOpen({WndId::MainCity, Wnd::kPrisonLock}));
}

TEST_F(MainCity, ThePrisonListsTheGeneralsAndEachCellOpensTheOneItNames)
{
    ASSERT_TRUE(EnterCity());
    OpenFromMenu();
    // The veteran has two cells of three open.
    const SSubordinateSenceContext records[] = {General(-1, ""), General(7, "吕布"), General(9, "貂蝉")};
    GiveVassals(records);
    ASSERT_EQ(Window().GetPrisonMode(), Wnd::PrisonMode::Vassals);
    Look("maincity-prison");
    EXPECT_FALSE(IsOpen({WndId::MainCity, Wnd::kMaster}));
    // The empty record takes no cell: record 1 goes to cell 0 and record 2 to cell 1. The third
    // cell is still closed and therefore offers itself for opening.
    EXPECT_EQ(Text(Cell(0)), "吕布");
    EXPECT_EQ(Text(Cell(1)), "貂蝉");
    EXPECT_EQ(Text(Cell(2)), "点击开启");
    // Each name keeps the place of its record, which the general's window reads.
    ASSERT_THAT(Window().Vassals(), SizeIs(2));
    EXPECT_EQ(Window().Vassals()[0].reportIndex, 1);
    EXPECT_EQ(Window().Vassals()[1].reportIndex, 2);

    // A closed cell asks the price of opening it; paying opens it, and it shows its own name.
    ClearSent();
    Tap({WndId::MainCity, Wnd::kFirstCell + 2});
    EXPECT_THAT(Requests(), ElementsAre("14?1=24"));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::Prompt); }));
    Tap({WndId::Prompt, CPromptWnd::kConfirm});
    // The cell's own name appears since both generals already have cells and none is left for this
    // one.
    ASSERT_TRUE(WaitUntil([this] { return Text(Cell(2)) == "牢房三"; }));

    // All cells open: an empty one says so, and there is no fourth to buy.
    Tap({WndId::MainCity, Wnd::kFirstCell + 2});
    EXPECT_TRUE(WaitForText("这间牢房里还没有败将"));

    // A master record turns the prison back to the master, keeping the name of the last record when none comes.
    SMasterSenceContext master{};
    master.masterId = 3;
    master.name = ToGbk("曹操");
    NotifyWnd(WndId::MainCity, MainCityEvent::Master, WndArg(AsBytes(master)));
    EXPECT_EQ(Text({WndId::MainCity, Wnd::kMaster, Wnd::kPrisonCaption}), "主人·曹操");
    // A length of zero is valid and returns 1. It leaves the master's name in place instead of
    // blanking it.
    EXPECT_EQ(NotifyWnd(WndId::MainCity, MainCityEvent::Master, WndArg(Bytes())), 1);
    EXPECT_EQ(Text({WndId::MainCity, Wnd::kMaster, Wnd::kPrisonCaption}), "主人·曹操");
    // Turning to the master drops the list of generals, so the two kinds of content are not held
    // at the same time.
    EXPECT_TRUE(Window().Vassals().empty());

    // Lengths that are no multiple of a record change nothing.
    const uint8_t odd[64] = {};
    // A return of 0 marks a refused record. The lengths 64 and 56 work here because neither
    // divides by the size of its own record, so a change to either struct means checking them
    // again.
    EXPECT_EQ(NotifyWnd(WndId::MainCity, MainCityEvent::Master, WndArg(Bytes(odd))), 0);
    EXPECT_EQ(NotifyWnd(WndId::MainCity, MainCityEvent::Vassals, WndArg(Bytes(odd, 56))), 0);
    EXPECT_EQ(Window().GetPrisonMode(), Wnd::PrisonMode::Master);
}

TEST_F(MainCity, ACellOpensTheGeneralItNamesAlsoAfterAnEmptyRecord)
{
    ASSERT_TRUE(EnterCity());
    // The general of the first cell was let go; the server still sends its empty record first.
    server::VassalageOf(GetLord(), false).cells[0].generalId = server::kNoFailGeneral;
    OpenFromMenu();
    // The general from the second record moves up into the first cell, and the second cell falls
    // back to its own name.
    ASSERT_TRUE(WaitUntil([this] { return Text(Cell(0)) == "苏子瑜"; }));
    EXPECT_EQ(Text(Cell(1)), "牢房二");

    Tap({WndId::MainCity, Wnd::kFirstCell});
    // The tap on cell 0 must open the general of record 1. Using the cell's number as the place in
    // the report would lead to the empty record instead.
    ASSERT_TRUE(WaitUntil([this] { return IsOpen({WndId::Failman, CFailmanWnd::kGeneral}); }));
    EXPECT_EQ(Text({WndId::Failman, CFailmanWnd::kGeneral, CFailmanWnd::kName}), "苏子瑜");
    EXPECT_FALSE(IsOpen({WndId::MainCity, Wnd::kMaster})) << "a lord with generals has no master";
}

TEST_F(MainCity, AVassalsPrisonShowsItsMasterWhoseButtonOpensTheMastersWindow)
{
    ASSERT_TRUE(EnterCity());
    // Called for its effect: true makes the lord a vassal with a master, where the test above used
    // false for a lord who holds generals. It comes before the window opens, so the first report
    // already shows the master.
    server::VassalageOf(GetLord(), true);
    OpenFromMenu();
    ASSERT_TRUE(WaitUntil([this] {
        return Text({WndId::MainCity, Wnd::kMaster, Wnd::kPrisonCaption}) == "主人·萧怀远";
    }));
    Look("maincity-master");
    EXPECT_FALSE(IsOpen({WndId::MainCity, Wnd::kFirstCell}));
    Tap({WndId::MainCity, Wnd::kMaster});
    EXPECT_TRUE(WaitUntil([this] { return IsOpen(WndId::Master); }));
}

TEST_F(MainCity, AChangeOfMapWhileTheCityIsOpenBreaksNothing)
{
    ASSERT_TRUE(EnterCity());
    OpenFromMenu();
    Tap({WndId::MainCity, en_BuildingID_Treasury});
    // An upgrade window is open on top of the city when the map changes, so both have to cope with
    // losing the scene.
    ASSERT_TRUE(WaitUntil([] { return FindWnd<CBankUpWnd>(WndId::BankUp); }));
    ASSERT_TRUE(ChangeMap());
    EXPECT_FALSE(FindWnd<Wnd>(WndId::MainCity));
    // Opened afresh after the change, to show that the new window gets its queues filled again.
    OpenFromMenu();
    EXPECT_EQ(QueueText(0), "空闲中");
}

TEST_F(MainCity, TheCastleWaitsForABetterAreaAndTheOtherWindowsLeadOn)
{
    ASSERT_TRUE(EnterCity());
    OpenFromMenu();
    Tap({WndId::MainCity, en_BuildingID_MainCastle});
    ASSERT_TRUE(WaitUntil([this] { return Text({WndId::MainCityUp, CBuildingUpWnd::kPrice}) == "61000"; }));
    Look("maincity-castle");

    // A lord of level 60 in a capital has outgrown its area's castle.
    ClearSent();
    Tap({WndId::MainCityUp, CBuildingUpWnd::kUpgrade});
    EXPECT_TRUE(WaitForText("本地区的主城已到上限，请先迁往更高的地区"));
    // The refusal is decided on the client, so neither a command nor a request may leave.
    EXPECT_THAT(Sent(), IsEmpty());
    GetLord().SetProp(en_Creature_PropID_AreaID, 7);
    // The area is judged from the client's copy, so a second tap before the new value arrives
    // would be refused like the first.
    ASSERT_TRUE(WaitUntil([] { return LordProp(en_Creature_PropID_AreaID) == 7; }));
    Tap({WndId::MainCityUp, CBuildingUpWnd::kUpgrade});
    const Uid castle = GetLord().buildings.at(en_BuildingID_MainCastle).uid;
    // The same layout as the market's command above, here built with Pack: message head, command,
    // then the uid of the castle.
    EXPECT_THAT(Sent(), ElementsAre(Pack(SMessageHead{MainId::Thing, ThingMsg::Command}, Command::Upgrade, castle)));

    // The levy button leaves for the levy window and asks for its record and the day's discussion.
    ClearSent();
    Tap({WndId::MainCityUp, CMainCityUpWnd::kLevy});
    EXPECT_THAT(Requests(), ElementsAre("14?1=3", "18"));
    EXPECT_FALSE(FindWnd(WndId::MainCityUp));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::CityLevyFailGover); }));
    // The government button below leads to this same window, so leaving it open would satisfy that
    // later wait at once.
    CloseWnd(WndId::CityLevyFailGover);
    // The government button asks only for the discussion.
    Tap({WndId::MainCity, en_BuildingID_MainCastle});
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::MainCityUp); }));
    ClearSent();
    Tap({WndId::MainCityUp, CMainCityUpWnd::kGovernor});
    EXPECT_THAT(Requests(), ElementsAre("18"));
    EXPECT_FALSE(FindWnd(WndId::MainCityUp));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::CityLevyFailGover); }));
    CloseWnd(WndId::CityLevyFailGover);

    // Names a building, its upgrade window, a button in that window and the window this button
    // should open in its place.
    struct Case {
        int building;
        unsigned window;
        int button;
        unsigned leadsTo;
    };
    for (const Case& lead :
         {Case{en_BuildingID_JunJiChu, WndId::GunsmithUp, CGunsmithUpWnd::kTechnology, WndId::Science},
          Case{en_BuildingID_Shop, WndId::ShopUp, CShopUpWnd::kStrengthen, WndId::Strengthen},
          Case{en_BuildingID_XC, WndId::ArenaUp, CArenaUpWnd::kTrain, WndId::HeroAttr}}) {
        Tap({WndId::MainCity, lead.building});
        ASSERT_TRUE(WaitUntil([&] { return IsOpen(lead.window); })) << lead.window;
        Tap({static_cast<int>(lead.window), lead.button});
        // Both halves have to hold together: the next window is open and the upgrade window has
        // given way to it.
        EXPECT_TRUE(WaitUntil([&] { return IsOpen(lead.leadsTo) && !FindWnd(lead.window); })) << lead.window;
        CloseWnd(lead.leadsTo);
        // The hero window may still exist after the close, so it is hidden when found and the next
        // round starts without it in view.
        if (XWindow* heroes = FindWnd(WndId::HeroAttr))
            heroes->setVisible(false);
    }
}

TEST_F(MainCity, ThePriceTellsWhetherTheSilverIsThereAndTheMintShowsItsRate)
{
    ASSERT_TRUE(EnterCity());
    OpenFromMenu();
    const Uid mint = GetLord().buildings.at(en_BuildingID_MoneyFactory).uid;
    const Uid ground = GetLord().buildings.at(en_BuildingID_XC).uid;
    Tap({WndId::MainCity, en_BuildingID_MoneyFactory});
    ASSERT_TRUE(WaitUntil([this] { return Text({WndId::MoneyFactoryUp, CBuildingUpWnd::kPrice}) == "51000"; }));
    EXPECT_EQ(Text({WndId::MoneyFactoryUp, CBuildingUpWnd::kEffect}), "3.05%");

    // Builds the server's answer for a building. The 3'600'000 milliseconds show as 01:00:00, and
    // the rate travels as the bits of a float inside an int32_t, so 1.5f arrives unrounded and
    // shows as 1.50%.
    const auto condition = [](Uid building, int silver, float rate) {
        return SUpgradeCondition{building, silver, 3'600'000, std::bit_cast<int32_t>(rate)};
    };
    // The limit is tested from both sides: one silver more than the lord has turns the price red
    // and drops its stroke, while a price equal to his silver counts as affordable.
    const int silver = LordProp(en_Creature_PropID_HoldSilver);
    Push(MainId::Report, ReportMsg::UpGradeBuildingPriceAndCD, condition(mint, silver + 1, 1.5f));
    EXPECT_EQ(Text({WndId::MoneyFactoryUp, CBuildingUpWnd::kEffect}), "1.50%");
    EXPECT_EQ(Text({WndId::MoneyFactoryUp, CBuildingUpWnd::kDuration}), "01:00:00");
    EXPECT_EQ(ColorOf({WndId::MoneyFactoryUp, CBuildingUpWnd::kPrice}), kRed);
    EXPECT_FALSE(Find<XLabel>({WndId::MoneyFactoryUp, CBuildingUpWnd::kPrice})->isStroke());
    Push(MainId::Report, ReportMsg::UpGradeBuildingPriceAndCD, condition(mint, silver, 1.5f));
    EXPECT_EQ(ColorOf({WndId::MoneyFactoryUp, CBuildingUpWnd::kPrice}), kYellow);
    EXPECT_TRUE(Find<XLabel>({WndId::MoneyFactoryUp, CBuildingUpWnd::kPrice})->isStroke());

    // Another building's record, or one of the wrong length, leaves the window as it was.
    Push(MainId::Report, ReportMsg::UpGradeBuildingPriceAndCD, condition(ground, 7, 2.0f));
    // The ignored record named a price of 7. The label still shows the mint's price, which was set
    // to all the silver the lord had.
    EXPECT_EQ(Text({WndId::MoneyFactoryUp, CBuildingUpWnd::kPrice}), std::to_string(silver));
    Push(Hex("0b 02 01 02 03"));
    EXPECT_EQ(Text({WndId::MoneyFactoryUp, CBuildingUpWnd::kEffect}), "1.50%");

    // Told a building by its database id, the window shows that building, and nothing for an id the lord lacks.
    const server::Building& market = GetLord().buildings.at(en_BuildingID_Mark);
    NotifyWnd(WndId::MoneyFactoryUp, BuildingUpgradeEvent::SetBuildingByDbId, WndArg::Numbers(market.context.dbId));
    // The window of the mint accepts the market, so what it shows depends on the building it is
    // told and not on its own kind.
    EXPECT_EQ(FindWnd<CBuildingUpWnd>(WndId::MoneyFactoryUp)->GetBuilding(), market.uid);
    EXPECT_EQ(Text({WndId::MoneyFactoryUp, CBuildingUpWnd::kLevel}), std::to_string(market.context.level));
    NotifyWnd(WndId::MoneyFactoryUp, BuildingUpgradeEvent::SetBuildingByDbId, WndArg::Numbers(-5));
    // All bits set stands for no building. The unknown id also clears the market set just before,
    // rather than leaving it in place.
    EXPECT_EQ(FindWnd<CBuildingUpWnd>(WndId::MoneyFactoryUp)->GetBuilding(), ~Uid{0});
    Tap({WndId::MoneyFactoryUp, CMoneyFactoryUpWnd::kExit});

    // The training ground marks the price green, not yellow.
    Tap({WndId::MainCity, en_BuildingID_XC});
    ASSERT_TRUE(WaitUntil([this] { return Text({WndId::ArenaUp, CBuildingUpWnd::kPrice}) == "56000"; }));
    EXPECT_EQ(ColorOf({WndId::ArenaUp, CBuildingUpWnd::kPrice}), kGreen);
    // The welcome gift's silver may have come in meanwhile.
    Push(MainId::Report, ReportMsg::UpGradeBuildingPriceAndCD,
         condition(ground, LordProp(en_Creature_PropID_HoldSilver) + 1, 0));
    // Unaffordable is red here too, so the training ground differs from the mint just in the
    // colour of a price that can be paid.
    EXPECT_EQ(ColorOf({WndId::ArenaUp, CBuildingUpWnd::kPrice}), kRed);
}

/// The main city opened by a script over the expedition map, which has no menu of its own.
class MainCityOverExpedition : public CampaignJourney {};

TEST_F(MainCityOverExpedition, ItsExitLeadsBackToTheCity)
{
    ASSERT_TRUE(EnterExpedition());
    // The script gets the window's number as text, and the reply has to carry the value 1 before
    // the test looks for the window.
    EXPECT_THAT(RunCommand(GetPlayer(), "lua return A_CreateWnd(" + std::to_string(WndId::MainCity) + ")"),
                HasSubstr(R"("value":"1")"));
    ASSERT_TRUE(WaitUntil([] { return FindWnd<Wnd>(WndId::MainCity); }));

    // It asks the server for the way home in place of closing, and the city comes back.
    ClearSent();
    Tap({WndId::MainCity, Wnd::kExit});
    // Counts the request among the others instead of comparing the whole list, as leaving the map
    // may bring further requests.
    EXPECT_TRUE(WaitUntil([this] { return std::ranges::count(Requests(), std::string("36")) > 0; }));
    EXPECT_TRUE(WaitForScene(en_NodeIdentify_GameScene));
}

TEST(MainCastleUpgrade, EachAreaHasItsLordLevel)
{
    // A refusal of 0 means that the upgrade may go ahead; otherwise it is the id of the message to
    // show.
    struct Case {
        int area;
        int level;
        int refusal;
    };
    // The pairs probe the limits from both sides. Level 30 is refused in area 2 but allowed in
    // area 4. In area 13 level 119 may still rise, while 120 is refused with the message for the
    // top level. Area 14 lets even level 500 through.
    for (const Case& test : {Case{0, 29, 0}, Case{2, 30, FloatMsgId::CastleNeedsBetterArea}, Case{4, 30, 0},
                             Case{6, 50, FloatMsgId::CastleNeedsBetterArea}, Case{9, 69, 0},
                             Case{10, 80, FloatMsgId::CastleNeedsBetterArea}, Case{11, 89, 0},
                             Case{12, 100, FloatMsgId::CastleNeedsBetterArea}, Case{13, 119, 0},
                             Case{13, 120, FloatMsgId::CastleAtTopLevel}, Case{14, 500, 0}})
        EXPECT_EQ(CMainCityUpWnd::RefusalFor(test.area, test.level), test.refusal) << test.area << " " << test.level;
}

} // namespace
