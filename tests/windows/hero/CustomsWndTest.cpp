/*
 * Drives the gate map of a city: which gate is chosen on opening, how the two pages of five slots
 * fill and slide, what the details show and when a strategy request goes out. A test gives the
 * client its gates, sets what g_ExpedtionData remembers and then opens the window, which reads
 * both and writes its choice back. Time must run between steps, because slides and closing take
 * frames. Results are read from the controls, from that shared record and from the messages sent.
 */
#include "windows/hero/CustomsWnd.h"

#include "ITollGatePart.h"
#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "core/net/Message.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Sprite.h"
#include "protocol/Actions.h"
#include "server/Query.h"
#include "tests/support/CityWorld.h"
#include "ui/Windows.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XTapMenu.h"
#include "wndevents/Campaign.h"
#include "world/maps/MapState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using Customs = CCustomsWnd;

TEST(CustomsWnd, TheLastDigitOfAGateIdGivesItsPageAndSlot)
{
    // Digits 1 to 5 are the slots of page 0, and 6 to 9 are slots 1 to 4 of page 1. The digit 0
    // counts as ten, so 3910 is slot 5 of page 1.
    const struct {
        int gate;
        int page;
        int slot;
    } cases[] = {{3901, 0, 1}, {3905, 0, 5}, {3906, 1, 1}, {3909, 1, 4}, {3910, 1, 5}, {1131, 0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(CCustomsWnd::SlotOf(c.gate), std::pair(c.page, c.slot)) << c.gate;
}

TEST(CustomsWnd, ARatingOfOneIsFiveStarsAndAnythingOutsideOneToFiveIsNone)
{
    // Within the range the stars are 6 minus the rating, so 2 gives 4. The field is one unsigned
    // byte, and its largest value, 255, must also give none.
    const std::pair<int, int> cases[] = {{1, 5}, {2, 4}, {5, 1}, {0, 0}, {6, 0}, {-1, 0}, {255, 0}};
    for (const auto& [rating, stars] : cases)
        EXPECT_EQ(CCustomsWnd::StarsOf(rating), stars) << rating;
}

/// The gate map of a city whose gates the test hands the client as the server would.
class CustomsWndTest : public testing::Test {
protected:
    static constexpr int kCity = 1001;
    static constexpr int kOtherCity = 1002;
    static constexpr int kGuard = 10053;
    static constexpr int kCloak = 1032;

    CustomsWndTest()
    {
        // The window keeps its choice in these globals, so they are emptied before and after each
        // test; a gate left by one test would change what the next one opens with.
        g_ExpedtionData = {};
        g_ExpeditionUnlockData = {};
        world.AddOwnLord();
        g_ExpedtionData.cityId = kCity;
        g_ExpedtionData.gateMode = 1;
    }

    ~CustomsWndTest() override
    {
        g_ExpedtionData = {};
        g_ExpeditionUnlockData = {};
    }

    /// Numbered as the server numbers them: the last digit is the slot.
    static int GateId(int number, int mode = 1, int city = kCity)
    {
        // A mode takes 30 ids and a city 100. Gate 3 of city 1001 is 1103, gate 5 of its second
        // mode is 1135, and gate 2 of city 1002 is 1202. Numbers run from 1 to 10, where 10 ends
        // in the digit 0.
        return 1000 + 100 * (city - 1000) + 30 * (mode - 1) + number;
    }

    static STollGateWithDetail Gate(int number, bool open, int rating = 0, int mode = 1, int city = kCity)
    {
        STollGateWithDetail made{};
        made.gate.id = static_cast<uint16_t>(GateId(number, mode, city));
        made.gate.city = static_cast<uint16_t>(city);
        made.gate.name = FixedText<33>::Of(Format("gate %d", number));
        made.gate.mode = static_cast<uint8_t>(mode);
        made.gate.monsterPicture = kGuard;
        // An open gate is both unlocked and open to attack; a test that needs the two to differ
        // changes them afterwards.
        made.gate.unlocked = made.gate.canHit = open;
        made.gate.rating = static_cast<uint8_t>(rating);
        made.detail.hitLimit = made.detail.hitsLeft = 5;
        return made;
    }

    /// Ten gates of the first mode, of which the first `open` are open and those before the last open one are
    /// beaten; five shut gates in each other mode.
    static std::vector<STollGateWithDetail> City(int open, bool frontierBeaten = false)
    {
        std::vector<STollGateWithDetail> gates;
        // A beaten gate has rating 2, any other 0. City(4) rates gates 1 to 3 and leaves gate 4
        // unbeaten unless `frontierBeaten` is set.
        for (int number = 1; number <= 10; ++number)
            gates.push_back(Gate(number, number <= open, number < open || (number == open && frontierBeaten) ? 2 : 0));
        for (const int mode : {2, 3})
            for (int number = 1; number <= 5; ++number)
                gates.push_back(Gate(number, false, 0, mode));
        return gates;
    }

    void Give(const std::vector<STollGateWithDetail>& gates)
    {
        // The old gates go first, so that those of an earlier case do not stay beside the new
        // ones.
        LordPart<ITollGatePart>()->RemoveAll();
        world.ReceiveAction(CityWorld::kLordUid, Action::CityTollGateWithDetail, gates);
    }

    // Gates and g_ExpedtionData have to be set before this call, because the window settles its
    // gate and page as it opens.
    Customs& Open()
    {
        auto* window = dynamic_cast<Customs*>(g_GlobalClient.GetWndMgr()->CreateWnd(WndId::Customs, RunningDesktop()));
        EXPECT_TRUE(window);
        world.RunFor(0.5f);
        return *window;
    }

    // Callers let the world run a moment after this before they open the window again.
    static void Close() { g_GlobalClient.GetWndMgr()->CloseWnd(WndId::Customs, RunningDesktop()); }

    static std::string Text(const Customs& window, const ControlPath& path)
    {
        const auto* label = window.TryFind<XLabel>(path);
        return label ? label->getString() : "(no label)";
    }

    static std::string Detail(const Customs& window, int label)
    {
        return Text(window, {Customs::kDetailHolder, Customs::kDetail, label});
    }

    /// The picture behind the gate of that slot, and whether its attack button shows.
    static std::pair<std::string, bool> Mark(const Customs& window, int page, int slot)
    {
        const XWindow* box = window.TryFind({page == 0 ? Customs::kFirstPage : Customs::kSecondPage, slot});
        const auto* picture = box ? box->childByTag<XWindow>(Customs::kGatePicture) : nullptr;
        const auto* attack = box ? box->childByTag<XButton>(Customs::kAttack) : nullptr;
        // The name given for a missing slot matches no picture, so the check fails even where a
        // hidden button was expected.
        if (!picture || !attack || !picture->GetBackGroundBitmap())
            return {"(no slot)", false};
        return {picture->GetBackGroundBitmap()->pictureName(), attack->isVisible()};
    }

    static void Click(XWindow* control)
    {
        // A failed assertion here ends this helper but not the test that called it.
        ASSERT_TRUE(control && control->ClickHandler);
        control->ClickHandler(control);
    }

    std::vector<std::string> SentUrls()
    {
        std::vector<std::string> urls;
        // The queue is emptied by reading, so a test can discard earlier messages with TakeSent
        // and then see just its own.
        for (const Buffer& message : world.TakeSent()) {
            const auto [mainId, subId, payload] = SplitMessage(message);
            if (const auto query = server::Query::Parse(payload); query && mainId == MainId::Interact)
                urls.push_back(ToUtf8(query->GetUrl()));
        }
        return urls;
    }

    CityWorld world;
};

TEST_F(CustomsWndTest, TheBackgroundIsThePictureOfTheCityAndStaysAsDefinedForACityWithoutOne)
{
    const auto background = [this](int city) {
        g_ExpedtionData.cityId = city;
        const Customs& window = Open();
        const XWindow* control = window.TryFind<XWindow>(Customs::kBackground);
        const engine::Sprite* picture = control ? control->GetBackGroundBitmap() : nullptr;
        // The name is copied before the window closes, since the picture belongs to the window.
        std::string shown = picture ? picture->pictureName() : "(none)";
        Close();
        world.RunFor(0.1f);
        return shown;
    };
    constexpr int kCityWithoutPicture = 1005;
    std::vector<STollGateWithDetail> gates;
    // Every city gets a gate in each of the three modes, with the one of mode 1 open, so the cases
    // differ in nothing but the city.
    for (const int city : {kOtherCity, kOtherCity + 1, kCityWithoutPicture})
        for (const int mode : {1, 2, 3})
            gates.push_back(Gate(1, mode == 1, 0, mode, city));
    Give(gates);
    EXPECT_EQ(background(kOtherCity), "windows/custom/city_2.jpg");
    EXPECT_EQ(background(kOtherCity + 1), "windows/custom/city_3.jpg");
    // The definition's own picture, that of the first city.
    EXPECT_EQ(background(kCityWithoutPicture), "windows/custom/city_1.jpg");
}

TEST_F(CustomsWndTest, TheGateRememberedFromTheLastBattleGivesWayToTheNextOnlyAtTheFrontier)
{
    // The remembered gate gives way when the next one is open, is not beaten and has no open gate
    // after it. With 1103 remembered and four gates open that is 1104; with six open, 1105 is open
    // too, so this was a replay and 1103 stays. A shut or foreign gate, or none, falls back to the
    // last open gate.
    const struct {
        const char* what;
        int remembered;
        int open;
        bool frontierBeaten;
        int chosen;
    } cases[] = {
        {"the battle won the frontier and opened the next gate", GateId(3), 4, false, GateId(4)},
        {"an older gate was replayed", GateId(3), 6, false, GateId(3)},
        {"the next gate is the last and not yet beaten", GateId(9), 10, false, GateId(10)},
        {"the next gate is the last and beaten already", GateId(9), 10, true, GateId(9)},
        {"the remembered gate is the last", GateId(10), 10, true, GateId(10)},
        {"the next gate is still shut", GateId(4), 4, false, GateId(4)},
        {"the remembered gate is shut: the frontier", GateId(5), 4, false, GateId(4)},
        {"none is remembered", 0, 4, false, GateId(4)},
        {"a gate of another city, with the gate after its next one open", GateId(2, 1, kOtherCity), 4, false,
         GateId(4)},
    };
    for (const auto& c : cases) {
        std::vector<STollGateWithDetail> gates = City(c.open, c.frontierBeaten);
        // Gates of the other city are open as well, so 1202 would pass as a replayed gate if its
        // city were not compared with the current one.
        for (int number = 1; number <= 4; ++number)
            gates.push_back(Gate(number, true, 0, 1, kOtherCity));
        Give(gates);
        g_ExpedtionData.gateId = c.remembered;
        const Customs& window = Open();
        // The choice is written back to the shared record, not just kept in the window.
        EXPECT_EQ(g_ExpedtionData.gateId, c.chosen) << c.what;
        EXPECT_EQ(window.GetSelectedGate(), c.chosen) << c.what;
        const auto [page, slot] = Customs::SlotOf(c.chosen);
        EXPECT_EQ(Mark(window, page, slot), std::pair(std::string("custom_select_bg.png"), true)) << c.what;
        // The flag is 1 while the first page is in view and 0 for the second.
        EXPECT_EQ(window.GetPageFlag(), page == 0) << c.what;
        Close();
        world.RunFor(0.1f);
    }
}

TEST_F(CustomsWndTest, TheDetailsShowTheAttemptsLeftAndTheFirstDropOfTheChosenGate)
{
    std::vector<STollGateWithDetail> gates = City(5);
    // Above 1000 attempts the label says unlimited; gate 3, with exactly 1000, still shows its
    // numbers.
    gates[0].detail.hitsLeft = gates[0].detail.hitLimit = 1001;
    gates[0].detail.awardGoods[0] = kCloak;
    gates[0].detail.shownNumber = 720;
    // The strategy button shows for a gate with fight reports, here the first gate alone.
    gates[0].detail.fightReports = 1;
    gates[1].detail.hitsLeft = 2;
    gates[2].detail.hitsLeft = gates[2].detail.hitLimit = 1000;
    // The number is set but names nothing, so the label reports no drop, while the card still
    // opens in the third case below.
    gates[2].detail.awardGoods[0] = 9; // not a goods of the table
    Give(gates);
    // A negative number of attempts can only have been written by the client itself.
    LordPart<ITollGatePart>()->GetTollGate(GateId(4))->SetPropNum(TollGateProp::HitsLeft, -1);
    Customs& window = Open();

    const struct {
        int number;
        const char* hits;
        const char* drop;
        const char* none;
        bool strategy;
        bool card;
    } cases[] = {
        {1, "无限", "青缎披风", "", true, true},
        {2, "2/5", "", "无", false, false},
        {3, "1000/1000", "", "无", false, true},
        {4, "无限", "", "无", false, false},
    };
    for (const auto& c : cases) {
        // The same event the map uses to choose a gate; the details are read after half a second.
        window.OnEvent(CustomsEvent::SelectGate, WndArg::Numbers(GateId(c.number)));
        world.RunFor(0.5f);
        EXPECT_EQ(Text(window, Customs::kGateName), "gate " + std::to_string(c.number));
        EXPECT_EQ(Detail(window, Customs::kHits), c.hits) << c.number;
        EXPECT_EQ(Detail(window, Customs::kDropName), c.drop) << c.number;
        EXPECT_EQ(Detail(window, Customs::kNoDrop), c.none) << c.number;
        // The mark goes with a name that can be shown, so it is hidden for gate 3 in spite of its
        // number.
        EXPECT_EQ(window.Find({Customs::kDetailHolder, Customs::kDetail, Customs::kDropMark})->isVisible(),
                  *c.drop != 0)
            << c.number;
        EXPECT_EQ(window.Find({Customs::kActions, Customs::kStrategy})->isVisible(), c.strategy) << c.number;
        // The card shows the first drop of this gate; a gate without one has none to show.
        Click(window.Find({Customs::kDetailHolder, Customs::kDetail, Customs::kDropBox}));
        EXPECT_EQ(g_GlobalClient.GetWndMgr()->GetWnd(WndId::AttackLookEquipment, RunningDesktop()) != nullptr, c.card)
            << c.number;
        // Closed in every round, so that a card left from one gate is not taken for the card of
        // the next.
        g_GlobalClient.GetWndMgr()->CloseWnd(WndId::AttackLookEquipment, RunningDesktop());
        world.RunFor(0.1f);
    }
    // The loop ended on gate 4, so gate 1 has to be chosen again before its number can be read.
    window.OnEvent(CustomsEvent::SelectGate, WndArg::Numbers(GateId(1)));
    world.RunFor(0.5f);
    EXPECT_EQ(Detail(window, Customs::kShownNumber), "720");
}

TEST_F(CustomsWndTest, AShutGateCannotBeChosenAndASlidingPageTakesTheMarkWithIt)
{
    Give(City(7));
    // Gates 3 and 4 are both open, so gate 2 counts as replayed and stays the choice on opening.
    g_ExpedtionData.gateId = GateId(2);
    Customs& window = Open();
    ASSERT_EQ(window.GetSelectedGate(), GateId(2));

    window.OnEvent(CustomsEvent::SelectGate, WndArg::Numbers(GateId(8)));
    world.RunFor(0.5f);
    EXPECT_EQ(g_ExpedtionData.gateId, GateId(2)) << "gate 8 is shut";
    // Gate 8 would be slot 3 of the second page, and that slot keeps its ordinary picture.
    EXPECT_EQ(Mark(window, 1, 3).first, "custom_gate_bg.png");

    Click(window.Find(Customs::kShowSecond));
    // The choice is dropped at the click, before the slide has run: the record is 0, the mark is
    // gone and the attack button is hidden.
    EXPECT_EQ(g_ExpedtionData.gateId, 0);
    EXPECT_EQ(Mark(window, 0, 2), std::pair(std::string("custom_gate_bg.png"), false));
    world.RunFor(0.6f);
    EXPECT_EQ(window.GetPageFlag(), 0);
    window.OnEvent(CustomsEvent::SelectGate, WndArg::Numbers(GateId(6)));
    world.RunFor(0.5f);
    Click(window.Find(Customs::kShowFirst));
    world.RunFor(0.6f);
    // Turning back drops the choice of gate 6 in the same way, and gate 2 does not get its old
    // mark back.
    EXPECT_EQ(Mark(window, 1, 1), std::pair(std::string("custom_gate_bg.png"), false));
    EXPECT_EQ(Mark(window, 0, 2), std::pair(std::string("custom_gate_bg.png"), false));
    EXPECT_EQ(window.GetSelectedGate(), 0);
}

TEST_F(CustomsWndTest, AModeOfFewerGatesLeavesTheRestOfThePagesEmpty)
{
    std::vector<STollGateWithDetail> gates = City(10, true);
    // Opens the second mode, which has five gates, and keeps the third shut.
    for (STollGateWithDetail& gate : gates)
        gate.gate.unlocked = gate.gate.mode <= 2;
    Give(gates);
    // As after a battle in the second mode.
    g_ExpedtionData.gateMode = 2;
    Customs& window = Open();
    const auto choose = [&](int mode) {
        auto* modes = window.Find<XTapMenu>(Customs::kModes);
        // The held tab has to be set first, since the handler is called directly and no touch
        // chooses one.
        modes->SetHoldTapByTag(mode);
        Click(modes);
        world.RunFor(1);
    };
    const auto guard = [&](int slot) {
        const XWindow* picture = window.TryFind({Customs::kSecondPage, slot, Customs::kGatePicture});
        // The monster is a child of the slot's picture and carries the same tag as the picture.
        const engine::Node* monster = picture ? picture->childByTag(Customs::kGatePicture) : nullptr;
        return monster && monster->isVisible();
    };
    // The window opens in the mode of five gates, so the second page must be empty from the start
    // and not just after a change.
    for (int slot = 1; slot <= Customs::kSlots; ++slot)
        EXPECT_EQ(window.GetGateIn(1, slot), 0) << slot;

    choose(1);
    for (int slot = 1; slot <= Customs::kSlots; ++slot) {
        // Slot 1 of the second page is gate 6, slot 5 is gate 10.
        EXPECT_EQ(window.GetGateIn(1, slot), GateId(5 + slot)) << slot;
        EXPECT_TRUE(guard(slot)) << slot;
    }
    EXPECT_EQ(window.GetSelectedGate(), GateId(10));
    EXPECT_EQ(Mark(window, 1, 5), std::pair(std::string("custom_select_bg.png"), true));

    choose(2);
    for (int slot = 1; slot <= Customs::kSlots; ++slot) {
        // The gates of the first mode were here a moment ago; ids and monsters must both be gone.
        EXPECT_EQ(window.GetGateIn(1, slot), 0) << slot;
        EXPECT_FALSE(guard(slot)) << slot;
    }
    EXPECT_EQ(window.GetSelectedGate(), GateId(5, 2));
    // Gate 5 of this mode is slot 5 of the first page. The mark of gate 10 was in the same slot of
    // the second page and must not stay there.
    EXPECT_EQ(Mark(window, 1, 5), std::pair(std::string("custom_gate_bg.png"), false));
}

TEST_F(CustomsWndTest, ASwipeOfMoreThanAHundredPointsOverTheGatesTurnsThePage)
{
    Give(City(10));
    g_ExpedtionData.gateId = GateId(1);
    Customs& window = Open();
    const struct {
        float from;
        float to;
        float height;
        int pageFlag;
    } swipes[] = {
        {600, 520, 150, 1}, // too short
        {600, 450, 300, 1}, // above the gates
        {600, 450, 150, 0}, // to the second page
        {300, 450, 150, 1}, // back
        {300, 450, 150, 1}, // there already
        {900, 700, 150, 0},
    };
    for (const auto& swipe : swipes) {
        const engine::Point start{swipe.from, swipe.height};
        const engine::Point end{swipe.to, swipe.height};
        window.OnTouchBegan({start, start, start});
        // The third point is still the start, so the end of the touch tells how far it has come.
        window.OnTouchEnded({end, end, start});
        EXPECT_EQ(window.GetPageFlag(), swipe.pageFlag) << swipe.from << " to " << swipe.to << " at " << swipe.height;
        // Lets the slide end before the next swipe.
        world.RunFor(0.6f);
    }
    EXPECT_EQ(window.Find(Customs::kSecondPage)->position().x, 100) << "the second page is in view";
}

TEST_F(CustomsWndTest, TheStrategyButtonIsSpentOnlyByARequestAndComesBackWithTheNextChoice)
{
    std::vector<STollGateWithDetail> gates = City(4);
    // With a fight report in every gate the button stays visible whichever gate is chosen, so the
    // test is about its enabled state alone.
    for (STollGateWithDetail& gate : gates)
        gate.detail.fightReports = 1;
    Give(gates);
    Customs& window = Open();
    auto* strategy = window.Find<XButton>({Customs::kActions, Customs::kStrategy});
    ASSERT_TRUE(strategy);
    ASSERT_TRUE(strategy->isVisible());
    // Drops what opening the window sent.
    world.TakeSent();

    // With the page turned no gate is chosen: the button asks for one and stays.
    Click(window.Find(Customs::kShowSecond));
    world.RunFor(0.6f);
    Click(strategy);
    // Nothing is sent without a gate, and so the button is not used up.
    EXPECT_THAT(SentUrls(), testing::IsEmpty());
    EXPECT_TRUE(strategy->IsEnabled());

    Click(window.Find(Customs::kShowFirst));
    world.RunFor(0.6f);
    window.OnEvent(CustomsEvent::SelectGate, WndArg::Numbers(GateId(3)));
    world.RunFor(0.5f);
    Click(strategy);
    // The request carries the gate's id, here 1103, and the button is disabled once it has gone
    // out.
    EXPECT_THAT(SentUrls(), testing::ElementsAre("88?1=" + std::to_string(GateId(3))));
    EXPECT_TRUE(g_ExpedtionData.watchesStrategy);
    EXPECT_FALSE(strategy->IsEnabled());

    window.OnEvent(CustomsEvent::SelectGate, WndArg::Numbers(GateId(2)));
    world.RunFor(0.5f);
    // Choosing another gate enables the button again; the request sent for gate 3 does not count
    // against gate 2.
    EXPECT_TRUE(strategy->IsEnabled());
}

} // namespace
