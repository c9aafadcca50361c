/*
 * Plays through the daily check-in, the four activity tabs and the online gift by tapping a
 * running client, then compares the texts and pictures drawn, the bytes sent and the server's own
 * record of the lord. Tests reach the windows by tag paths and wait for answers, since these come
 * some time after a tap. Where a test needs exact records it mutes the server and pushes its own.
 * The last test puts recorders in the windows' places, to see which events the server's answers
 * become. ClearSent before a step is what lets the checks after it demand an exact list of
 * messages.
 */
#include "protocol/DayActivity.h"
#include "core/net/Send.h"
#include "hunting/HunterWnd.h"
#include "protocol/Lottery.h"
#include "protocol/Messages.h"
#include "protocol/OnlineGift.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "server/Lord.h"
#include "server/lord/Goods.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "ui/XDesktop.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XViewbox.h"
#include "windows/city/ActivityLotteryWnd.h"
#include "windows/city/DayActivityWnd.h"
#include "windows/city/MenuWnd.h"
#include "windows/city/MoneyTreeWnd.h"
#include "windows/city/OnlineGiftBagWnd.h"
#include "wndevents/Activity.h"

using namespace ::testing;

namespace {

using Wnd = CDayActivityWnd;
using Gift = COnlineGiftBagWnd;
constexpr int kWnd = WndId::DayActivity;
constexpr int kGiftWnd = WndId::OnlineGiftBag;

// The money tree, hunting and lottery panels have a button with this same tag, so the panel in the
// path decides which one is meant.
const TagPath kCheckIn{kWnd, Wnd::kCheckInPanel, Wnd::kActivityButton};

// Days count from 0 and their boxes have consecutive tags, so Day(2, ...) is the third day. The
// day is not checked against kCheckInDays here; that is left to the caller.
TagPath Day(int day, int part)
{
    return {kWnd, Wnd::kCheckInPanel, Wnd::kDays, Wnd::kFirstDay + day, part};
}

class DayActivity : public CityJourney {
protected:
    // Looked up anew at each call and null when the window is not open, so a test can also use it
    // to see that the window has closed.
    static Wnd* Window() { return FindWnd<Wnd>(kWnd); }
    static Gift* GiftWindow() { return FindWnd<Gift>(kGiftWnd); }

    /// Opens the daily activities from the menu and waits for the check-in's prizes and state.
    Result Open()
    {
        // A failed step is returned as it is, so that ASSERT_TRUE(Open()) reports the step that
        // went wrong rather than a later wait that ran out.
        if (auto entered = EnterCity(); !entered)
            return entered;
        if (auto welcomed = WaitForWelcomeGift(); !welcomed)
            return welcomed;
        // Leaves in the record just what opening the window sends. The check that "53" is asked
        // once depends on it.
        ClearSent();
        Tap({WndId::Menu, CMenuWnd::kDaily, CMenuWnd::kDailyActivity});
        // The third day is due but not signed in, so its label reads 第三天. For a lord who had
        // signed that day it would read 已签到 and this wait would run out.
        return WaitUntil([this] { return Window() && Text(Day(2, Wnd::kDayLabel)) == "第三天"; });
    }

    // Reads the server's lord, not the client's copy, so a changed value shows that the server
    // itself has paid out.
    int Prop(int id) { return GetLord().Prop(id); }

    std::string ButtonLabel(const TagPath& button) const
    {
        // The label is a picture and not a text, so it is compared by picture name. The button
        // must exist when this is called; a missing picture gives an empty string.
        const auto* sprite =
            dynamic_cast<const engine::Sprite*>(Find<XButton>(button)->childByTag(Wnd::kButtonPicture));
        return sprite ? sprite->pictureName() : std::string();
    }

    bool IsOn(const TagPath& path) const
    {
        // A button that cannot be found counts as off, the same as one that is disabled or not in
        // its Up state.
        const auto* button = Find<XButton>(path);
        return button && button->IsEnabled() && button->getButtonState() == ButtonState::Up;
    }

    std::vector<std::string> DayLabels() const
    {
        std::vector<std::string> labels;
        for (int day = 0; day < kCheckInDays; ++day)
            labels.push_back(Text(Day(day, Wnd::kDayLabel)));
        return labels;
    }
};

TEST_F(DayActivity, TheCheckInShowsTheFirstPrizeOfEachDayAndSignsInTheDayThatIsDue)
{
    ASSERT_TRUE(Open());
    // "53", asked once; the table of seven days of five prizes, and the state: days 1 and 2 signed, day 3 due.
    EXPECT_THAT(Sent(), Contains(Hex("06 01  01 00  35 33 00")));
    EXPECT_THAT(Requests(), ElementsAre("53"));
    Look("dayactivity-checkin");
    EXPECT_THAT(DayLabels(), ElementsAre("已签到", "已签到", "第三天", "第四天", "第五天", "第六天", "第七天"));
    // The results count from 0 like the boxes: [2] is day 3, which is due, and [1] is day 2,
    // already signed in.
    EXPECT_EQ(Window()->CheckinResult()[2].mayCheckIn, 1);
    EXPECT_EQ(Window()->CheckinResult()[1].signedIn, 1);
    EXPECT_EQ(Pictures(Day(0, Wnd::kFrameTag)), std::vector<std::string>{"staticimg/orange.png"});
    EXPECT_EQ(Picture(Day(0, Wnd::kIconTag)), "common/silvercoin_icon68.png");
    // The check-in writes the count in full, while the online gift window shortens numbers from
    // 10000 on to 万.
    EXPECT_EQ(Text(Day(0, Wnd::kCountTag)), "10000");
    EXPECT_EQ(Picture(Day(6, Wnd::kIconTag)), "cast/lvbu_head.png") << "a hero shows its head";
    EXPECT_EQ(Text(Day(6, Wnd::kCountTag)), "") << "a count of one is not written";
    EXPECT_TRUE(IsOn(kCheckIn));
    EXPECT_EQ(ButtonLabel(kCheckIn), "activities_checkin_label.png");
    EXPECT_FALSE(Find<XWindow>({kWnd, Wnd::kCheckInPanel, Wnd::kDays})->IsEnabled());

    // Both values are read before the tap, because the checks below look at the difference and not
    // at a fixed total.
    const int silver = Prop(en_Creature_PropID_HoldSilver);
    const int orders = Prop(en_Creature_PropID_ArmyOrder);
    ClearSent();
    Tap(kCheckIn);
    EXPECT_THAT(Sent(), ElementsAre(Hex("06 01  01 00  35 34 00")));
    // The label changes when the server's answer has arrived. Reading the properties before that
    // could still find the old values.
    ASSERT_TRUE(WaitUntil([this] { return Text(Day(2, Wnd::kDayLabel)) == "已签到"; }));
    EXPECT_EQ(Prop(en_Creature_PropID_HoldSilver), silver + 8000);
    // Army orders stop at the lord's maximum: with 95 held and a maximum of 100, the prize of 10
    // would leave 100 and not 105.
    EXPECT_EQ(Prop(en_Creature_PropID_ArmyOrder), std::min(orders + 10, Prop(en_Creature_PropID_ArmyOrderMax)));
    EXPECT_FALSE(IsOn(kCheckIn));
    EXPECT_EQ(ButtonLabel(kCheckIn), "activities_checkin_label_black.png");

    // Back on the check-in tab, nothing is asked again.
    ClearSent();
    Tap({kWnd, Wnd::kLotteryTab});
    Tap({kWnd, Wnd::kCheckInTab});
    EXPECT_THAT(Sent(), IsEmpty());
}

// The activities are visited in an order that keeps the window usable: hunting and the money tree
// lead back to it when they are closed, but the lottery replaces it and so has to come last.
TEST_F(DayActivity, TheTabsShowTheirPanelsAndTheButtonsOpenTheActivities)
{
    ASSERT_TRUE(Open());
    // A tab is held when its highlight shows and its label is yellow. The highlight is tested
    // first, so the label is looked up just when the tab is lit.
    const auto held = [this](int tab) {
        return IsOpen({kWnd, tab, Wnd::kHighlight})
               && Find<XLabel>({kWnd, tab, Wnd::kTabLabel})->GetFontColor() == engine::Color{255, 255, 0};
    };
    EXPECT_TRUE(held(Wnd::kCheckInTab));
    Tap({kWnd, Wnd::kMoneyTreeTab});
    EXPECT_TRUE(held(Wnd::kMoneyTreeTab));
    EXPECT_FALSE(held(Wnd::kCheckInTab));
    EXPECT_EQ(Find<XLabel>({kWnd, Wnd::kCheckInTab, Wnd::kTabLabel})->GetFontColor(), (engine::Color{255, 255, 255}));
    EXPECT_TRUE(IsOpen({kWnd, Wnd::kMoneyTreePanel}));
    EXPECT_FALSE(IsOpen({kWnd, Wnd::kCheckInPanel}));
    Look("dayactivity-moneytree");

    // The opener's event picks a tab from 1 to 4; any other number is no tab.
    for (const int wrong : {0, 5, -1, 100}) {
        // The event counts as handled, with 1, even when its number is no tab. The money tree is
        // held beforehand, so a wrong number that fell back to the first tab would be noticed.
        EXPECT_EQ(NotifyWnd(kWnd, DayActivityEvent::SelectTab, WndArg::Numbers(0, wrong)), 1);
        EXPECT_EQ(Window()->SelectedTab(), Wnd::kMoneyTreeTab) << wrong;
    }
    NotifyWnd(kWnd, DayActivityEvent::SelectTab, WndArg::Numbers(0, 4));
    EXPECT_TRUE(IsOpen({kWnd, Wnd::kHuntingPanel}));
    Look("dayactivity-hunting");

    // The hunting game asks for its ranking and the price of a hunt.
    ClearSent();
    Tap({kWnd, Wnd::kHuntingPanel, Wnd::kActivityButton});
    EXPECT_THAT(Sent(), ElementsAre(Hex("11 22"), Hex("06 01  01 00  31 34 00  01  31 00 33 34 00")));
    // Their answers show the hunting window over this one; its close button leads back here.
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::Hunter); }));
    Tap({WndId::Hunter, CHunterWnd::kClose});

    // The money tree opens over the window with its friends and records asked for.
    Tap({kWnd, Wnd::kMoneyTreeTab});
    ClearSent();
    Tap({kWnd, Wnd::kMoneyTreePanel, Wnd::kActivityButton});
    // A superset is asked for because neither the order of the two requests nor others sent along
    // with them matter here.
    EXPECT_THAT(Requests(), IsSupersetOf({"113", "117"}));
    ASSERT_TRUE(WaitUntil([] { return FindWnd<CMoneyTreeWnd>(WndId::MoneyTree) != nullptr; }));
    Tap({WndId::MoneyTree, CMoneyTreeWnd::kClose});

    // The lottery takes the place of the window.
    Tap({kWnd, Wnd::kLotteryTab});
    Look("dayactivity-lottery");
    ClearSent();
    Tap({kWnd, Wnd::kLotteryPanel, Wnd::kActivityButton});
    EXPECT_THAT(Requests(), Contains("41"));
    ASSERT_TRUE(WaitUntil([] { return FindWnd<CActivityLotteryWnd>(WndId::ActivityLottery) != nullptr; }));
    EXPECT_FALSE(Window());
}

TEST_F(DayActivity, TablesThatComeAgainReplaceWhatTheLastOnesDrew)
{
    ASSERT_TRUE(Open());
    // From here on the window gets just what the test pushes; an answer from the server could
    // otherwise draw its own table over it.
    MuteServer();
    // Twelve bytes fill only the first prize of day 1; the rest of the table is empty.
    Push(MainId::Report, ReportMsg::EverydaySignedSence, SEveryDayPrize{en_ResType_Gold, 0, 3});
    EXPECT_EQ(Picture(Day(0, Wnd::kIconTag)), "common/gold_icon68.png");
    EXPECT_EQ(Text(Day(0, Wnd::kCountTag)), "3");
    for (int day = 1; day < kCheckInDays; ++day)
        EXPECT_FALSE(Find(Day(day, Wnd::kFrameTag))) << day;
    // Counted after the first table has been drawn. The same table pushed once more must give the
    // same number of children, which shows that the old ones were removed first.
    const size_t drawn = Find<XViewbox>({kWnd, Wnd::kCheckInPanel, Wnd::kDays, Wnd::kFirstDay})->children().size();
    Push(MainId::Report, ReportMsg::EverydaySignedSence, SEveryDayPrize{en_ResType_Gold, 0, 3});
    EXPECT_EQ(Find<XViewbox>({kWnd, Wnd::kCheckInPanel, Wnd::kDays, Wnd::kFirstDay})->children().size(), drawn)
        << "the frame, icon and labels are not drawn twice";

    // Goods show only their frame, type 0 nothing, type 10 the orange souls; a part of a record is not read.
    Buffer table = Pack(SEveryDayPrize{en_ResType_Goods, 1001, 1});
    // Empty prizes fill up the day's five places, so that the next record appended is the first
    // prize of the following day. The record with type 10 thus lands at index 2 * 5 = 10, which is
    // read back below.
    for (int i = 1; i < kCheckInPrizesPerDay; ++i)
        Append(table, AsBytes(SEveryDayPrize{}));
    Append(table, AsBytes(SEveryDayPrize{0, 0, 5}));
    for (int i = 1; i < kCheckInPrizesPerDay; ++i)
        Append(table, AsBytes(SEveryDayPrize{}));
    Append(table, AsBytes(SEveryDayPrize{10, 0, 7}));
    Append(table, Hex("09 00 00"));
    Push(Pack(SMessageHead{MainId::Report, ReportMsg::EverydaySignedSence}, table));
    EXPECT_TRUE(IsOpen(Day(0, Wnd::kFrameTag)));
    EXPECT_FALSE(Find(Day(0, Wnd::kIconTag)));
    EXPECT_FALSE(Find(Day(1, Wnd::kFrameTag)));
    EXPECT_EQ(Picture(Day(2, Wnd::kIconTag)), "common/orangesoul_icon68.png");
    // The braces copy the field into a plain int32_t, so the macro binds to the copy and not to a
    // member of the record. Index 11 is where the three odd bytes would have landed; had they been
    // read, its type would be 9.
    EXPECT_EQ(int32_t{Window()->Prizes()[10].count}, 7);
    EXPECT_EQ(int32_t{Window()->Prizes()[11].type}, 0);

    // 0b10: day 1 may be signed in; 0b11: it is signed in; a state of two bytes is 0.
    const struct {
        Buffer state;
        bool on;
        const char* first;
    } states[] = {
        {Hex("02000000"), true, "第一天"},
        {Hex("03000000"), false, "已签到"},
        {Hex("0300"), false, "第一天"},
    };
    // The order of the cases matters. The two-byte state follows the signed one, so the label's
    // return to 第一天 shows that it is taken as 0 and does not leave the former state standing.
    for (const auto& state : states) {
        Push(Pack(SMessageHead{MainId::Report, ReportMsg::EverydaySignedResult}, state.state));
        EXPECT_EQ(IsOn(kCheckIn), state.on) << state.first;
        EXPECT_EQ(Text(Day(0, Wnd::kDayLabel)), state.first);
    }
}

TEST_F(DayActivity, TheOnlineGiftCountsDownWithTheMenuAndIsTakenWhenTheServerSaysSo)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(WaitForWelcomeGift());
    ASSERT_TRUE(WaitUntil([this] { return IsOpen({WndId::Menu, CMenuWnd::kActivities, CMenuWnd::kGift}); }));
    Tap({WndId::Menu, CMenuWnd::kActivities, CMenuWnd::kGift});
    ASSERT_TRUE(GiftWindow());
    Look("onlinegift");
    EXPECT_EQ(Text({kGiftWnd, Gift::kText}), "在线1分钟可获得");
    EXPECT_THAT(Text({kGiftWnd, Gift::kTime}), StartsWith("00:01:"));
    EXPECT_FALSE(IsOpen({kGiftWnd, Gift::kTake}));
    EXPECT_EQ(Picture({kGiftWnd, Gift::kFirstPicture}), "common/silver_icon.png");
    EXPECT_EQ(Text({kGiftWnd, Gift::kFirstCount}), "5000");
    EXPECT_EQ(Picture({kGiftWnd, Gift::kFirstPicture + 4}), "goods/weapon1.png") << "goods show their own picture";
    // The goods at place 4 have their count at x = 270 + 680 + 100 = 1050. Place 3, before the
    // goods, gets 270 + 510 + 90 = 870, ten less than the goods' offset would give.
    EXPECT_EQ(Find({kGiftWnd, Gift::kFirstCount + 4})->position(), (engine::Point{270 + 170 * 4 + 100, 330}))
        << "from the first goods on, counts stand further right";
    EXPECT_EQ(Find({kGiftWnd, Gift::kFirstCount + 3})->position(), (engine::Point{270 + 170 * 3 + 90, 330}));

    // The take button waits for the server's word, which comes when the countdown has run out.
    ClearSent();
    // A countdown of more than a minute has to run out during this wait, so it gets a limit of its
    // own instead of the default one.
    ASSERT_TRUE(WaitUntil([this] { return IsOpen({kGiftWnd, Gift::kTake}); }, 95));
    EXPECT_EQ(Text({kGiftWnd, Gift::kTime}), "00:00:00");
    // The button shows before it can be used: the tap sends nothing until the server's record has
    // set the take flag, so the test waits for the flag as well.
    ASSERT_TRUE(WaitUntil([] { return GiftWindow()->Gift().takeFlag > 0; }));
    EXPECT_THAT(Sent(), IsEmpty()) << "nobody asked";
    const int silver = Prop(en_Creature_PropID_HoldSilver);
    const int swords = server::CountGoods(GetLord(), 1001);
    Tap({kGiftWnd, Gift::kTake});
    EXPECT_THAT(Sent(), ElementsAre(Hex("06 01  01 00  39 31 00")));
    // The record of the second stage follows a successful take, so by now the server has booked
    // the silver and the sword that are checked next.
    ASSERT_TRUE(WaitUntil([] { return GiftWindow()->Gift().stage == 2; }));
    EXPECT_EQ(Prop(en_Creature_PropID_HoldSilver), silver + 5000);
    EXPECT_EQ(server::CountGoods(GetLord(), 1001), swords + 1);
    EXPECT_EQ(Text({kGiftWnd, Gift::kFirstCount}), "1.05万");
    EXPECT_EQ(Text({kGiftWnd, Gift::kText}), "在线2分钟可获得");
    Look("onlinegift-second");
    EXPECT_FALSE(IsOpen({kGiftWnd, Gift::kTake}));

    // A take before its time is refused.
    Push(MainId::Report, ReportMsg::OnLineGiftsPaketSenceContext, SOnlineGiftContext{2, 120, 0, 1, {}});
    // The pushed record sets the take flag, so the client does send the request. The server goes
    // by its own count of the time and refuses.
    Tap({kGiftWnd, Gift::kTake});
    EXPECT_TRUE(WaitForText("在线时间还不够，请稍后再来"));
}

TEST_F(DayActivity, TheLastGiftClosesTheWindowAndFaultyRecordsKeepTheLastOne)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(WaitUntil([this] { return IsOpen({WndId::Menu, CMenuWnd::kActivities, CMenuWnd::kGift}); }));
    // Muted once the gift button is in the menu, which the next tap needs, and before the test's
    // own records, which the server's could otherwise replace.
    MuteServer();
    Tap({WndId::Menu, CMenuWnd::kActivities, CMenuWnd::kGift});

    // A gift of an hour and a half reads in its whole minutes.
    SOnlineGiftContext last{6, 5400, 0, 0, {{1, 0, 9999}, {8, 0, 10000}, {5, 0, 65535}}};
    Push(MainId::Report, ReportMsg::OnLineGiftsPaketSenceContext, last);
    // 5400 seconds / 60 = 90: the text stays in minutes and does not change to hours.
    EXPECT_EQ(Text({kGiftWnd, Gift::kText}), "在线90分钟可获得");
    EXPECT_EQ(Text({kGiftWnd, Gift::kFirstCount}), "9999");
    EXPECT_EQ(Text({kGiftWnd, Gift::kFirstCount + 1}), "1.00万");
    EXPECT_EQ(Text({kGiftWnd, Gift::kFirstCount + 2}), "6.55万");
    EXPECT_FALSE(Find({kGiftWnd, Gift::kFirstPicture + 3})) << "type 0 has no picture";

    // A record that is short or long changes nothing; the new record's gifts replace all of the old ones.
    const Buffer record = Pack(SMessageHead{MainId::Report, ReportMsg::OnLineGiftsPaketSenceContext}, last);
    Push(Buffer(record.begin(), record.end() - 1));
    Buffer longer = record;
    longer.push_back(0);
    Push(longer);
    EXPECT_EQ(int32_t{GiftWindow()->Gift().secondsNeeded}, 5400);
    last.prizes[1] = {};
    Push(MainId::Report, ReportMsg::OnLineGiftsPaketSenceContext, last);
    EXPECT_FALSE(Find({kGiftWnd, Gift::kFirstPicture + 1}));
    EXPECT_FALSE(Find({kGiftWnd, Gift::kFirstCount + 1}));

    // Without the take flag the button does nothing; at the last stage a take closes the window.
    ClearSent();
    Tap({kGiftWnd, Gift::kTake});
    EXPECT_THAT(Sent(), IsEmpty());
    last.takeFlag = 1;
    Push(MainId::Report, ReportMsg::OnLineGiftsPaketSenceContext, last);
    // The server is muted and cannot answer, so the window closes on the tap itself when the stage
    // is 6, the last one.
    Tap({kGiftWnd, Gift::kTake});
    EXPECT_THAT(Requests(), ElementsAre("91"));
    EXPECT_FALSE(GiftWindow());

    // Three digits are kept: 1.05万, 12.3万, 150万. The function returns GBK, hence the converted
    // literals, and it is static, so it can be called with the window closed.
    EXPECT_EQ(Gift::CountText(123456), "12.3万"_gbk);
    EXPECT_EQ(Gift::CountText(1500000), "150万"_gbk);
}

/// Stands in for a window and keeps the payloads of the events that it hears.
class Recorder : public XMainWnd {
public:
    int OnEvent(unsigned event, const WndArg& arg) override
    {
        // Copies the payload, because the argument belongs to the caller and the test compares the
        // bytes long after the event. The order of arrival is kept, and the checks by index rely
        // on it.
        heard.emplace_back(event, Buffer(arg.Payload().begin(), arg.Payload().end()));
        return 1;
    }
    std::vector<std::pair<unsigned, Buffer>> heard;
};

TEST_F(DayActivity, ThePracticeServerAnswersTheCheckInTheLotteryAndTheGiftAndRefusesWhatIsNotDue)
{
    ASSERT_TRUE(EnterCity());
    const auto days = engine::make<Recorder>();
    const auto lottery = engine::make<Recorder>();
    // The recorder is added under the real window's id, so the events meant for that window reach
    // it. The test must not open the real window as well.
    RunningDesktop()->addChild(days, 0, kWnd);
    RunningDesktop()->addChild(lottery, 0, WndId::ActivityLottery);
    SendRequest(Request::AskCheckIn);
    SendRequest(Request::CheckIn);
    SendRequest(Request::AskLottery);
    SendRequest(Request::DrawLottery, 0);
    SendRequest(Request::TakeLotteryPrize);
    SendToScene(MainId::Sort, SortMsg::AskLotteryAwards);
    // The counts follow from the requests: the check-in gives prizes, a state, and a second state
    // after signing in; the lottery gives a state, a result, a state after the prize is taken, and
    // the awards.
    ASSERT_TRUE(WaitUntil([&] { return days->heard.size() == 3 && lottery->heard.size() == 4; }));
    ASSERT_EQ(days->heard[0].first, DayActivityEvent::CheckInPrizes);
    ASSERT_EQ(days->heard[0].second.size(), kCheckInPrizes * sizeof(SEveryDayPrize));
    // The first prize is three little-endian numbers: type 1, 0, and 0x2710 = 10000, the count
    // that the first test reads on day 1.
    EXPECT_EQ(Buffer(days->heard[0].second.begin(), days->heard[0].second.begin() + 12),
              Hex("01000000 00000000 10270000"));
    // Each day has two bits, the first day lowest: the low bit means signed in, the high bit due.
    // 0x25 is 10 01 01, days 1 and 2 signed and day 3 due; after the check-in 0x15 is 01 01 01,
    // all three signed.
    EXPECT_THAT(days->heard[1], Pair(DayActivityEvent::CheckInState, Hex("25000000")));
    EXPECT_THAT(days->heard[2], Pair(DayActivityEvent::CheckInState, Hex("15000000")));
    ASSERT_EQ(lottery->heard[0].first, LotteryEvent::State);
    ASSERT_EQ(lottery->heard[0].second.size(), sizeof(SLuckDrawSenceContext));
    EXPECT_EQ(Buffer(lottery->heard[0].second.begin(), lottery->heard[0].second.begin() + 29),
              Hex("00000000 0000000000000000 08070000 ffffffff  01 0000 88130000 0500"));
    EXPECT_THAT(lottery->heard[1], Pair(LotteryEvent::Result, Hex("04000000")));
    EXPECT_EQ(lottery->heard[2].first, LotteryEvent::State);
    EXPECT_THAT(lottery->heard[3], Pair(LotteryEvent::Awards, Hex("00")));

    // What is not due is refused with a reason, and answered with nothing more.
    const struct {
        // A function for each case, since one of them needs two requests. The order counts: taking
        // a prize must be refused before the draws, because the first draw leaves a prize waiting
        // to be taken.
        std::function<void()> ask;
        const char* reason;
    } refusals[] = {
        {[] { SendRequest(Request::CheckIn); }, "今天已经签到过了"},
        {[] { SendRequest(Request::TakeLotteryPrize); }, "没有可以领取的奖品"},
        {[] {
             SendRequest(Request::DrawLottery, 0);
             SendRequest(Request::DrawLottery, 0);
         },
         "请先领取抽中的奖品"},
        {[] { SendRequest(Request::TakeOnlineGift); }, "在线时间还不够，请稍后再来"},
    };
    for (const auto& refusal : refusals) {
        refusal.ask();
        EXPECT_TRUE(WaitForText(refusal.reason));
    }
    EXPECT_EQ(days->heard.size(), 3u);
    // The draw that was allowed, and the one refused, which names no box.
    ASSERT_EQ(lottery->heard.size(), 6u);
    EXPECT_THAT(lottery->heard[4], Pair(LotteryEvent::Result, Hex("03000000")));
    // Read as a signed number this is -1. The refused draw still gets a result, unlike the refused
    // check-in, which adds no event to the three heard before.
    EXPECT_THAT(lottery->heard[5], Pair(LotteryEvent::Result, Hex("ffffffff")));
}

} // namespace
