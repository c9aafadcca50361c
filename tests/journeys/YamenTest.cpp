#include "protocol/Yamen.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TileMap.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "server/Lord.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "ui/widgets/XScrollView.h"
#include "windows/city/YamenWnd.h"
#include "windows/common/PromptWnd.h"
#include "world/Lord.h"
#include "world/city/ArrestedShowMgr.h"
#include "world/city/MapTiles.h"

using namespace ::testing;

namespace {

using Wnd = CYamenWnd;
constexpr int kWnd = WndId::Yamen;

const TagPath kWantedTab{kWnd, Wnd::kWantedPanel, Wnd::kWantedTab};
const TagPath kAcceptedTab{kWnd, Wnd::kWantedPanel, Wnd::kAcceptedTab};
const TagPath kToArrested{kWnd, Wnd::kWantedPanel, Wnd::kToArrested};
const TagPath kToWanted{kWnd, Wnd::kArrestedPanel, Wnd::kToWanted};
const TagPath kKillValue{kWnd, Wnd::kArrestedPanel, Wnd::kKillValue};
const TagPath kClear{kWnd, Wnd::kArrestedPanel, Wnd::kClear};
const TagPath kMask{kWnd, Wnd::kWantedPanel, Wnd::kMask};

TagPath CardPart(int card, int part)
{
    return {kWnd, Wnd::kWantedPanel, card, part};
}

/// The practice server's board: the lord itself while it is wanted, then 26 outlaws, the first "赵无极".
constexpr int kFirstOutlaw = 8001;
/// A tile of the street below the cages of the prison.
constexpr tagPOINTS kBesideThePrison{34, 14};

class Yamen : public CityJourney {
protected:
    static Wnd* Window() { return FindWnd<Wnd>(kWnd); }

    Result OpenYamen()
    {
        ClearSent();
        if (auto met = MeetNpc(server::Npc::YamenOfficer); !met)
            return met;
        if (auto open = WaitUntil([] { return Window() && Window()->Card(1); }); !open)
            return open << " (the yamen with its first page)";
        Wait(Wnd::kMoveSeconds);
        return AssertionSuccess();
    }

    /// Waits for the zoom of a card to end.
    void Zoom(int card)
    {
        Tap({kWnd, Wnd::kWantedPanel, card});
        Wait(Wnd::kMoveSeconds + 0.1);
    }

    std::vector<std::string> CardNames() const
    {
        std::vector<std::string> names;
        for (const auto& [index, record] : Window()->Records())
            names.push_back(ToUtf8(record.name.View()));
        return names;
    }

    /// The texts of the labels on the city map, the names on the cages among them.
    static std::vector<std::string> MapLabels()
    {
        std::vector<std::string> texts;
        for (const auto& child : CurrentMap()->children()) {
            if (const auto* label = dynamic_cast<const engine::Label*>(child.get()))
                texts.push_back(label->text());
        }
        return texts;
    }

    static SWantedContext Wanted(int32_t id, std::string_view utf8Name)
    {
        SWantedContext record{};
        record.redLevel = 3;
        record.playerId = id;
        record.name = ToGbk(utf8Name);
        record.level = 40;
        record.country = 2;
        return record;
    }
};

TEST_F(Yamen, TheOfficerOpensTheBoardWhoseCardsArePagedZoomedAndPursued)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(OpenYamen());
    // The first page of the wanted list and the arrests, as the window asks for them.
    EXPECT_THAT(Sent(), Contains(Hex("14 0A  00 00 00 00  0C 00 00 00")));
    EXPECT_THAT(Sent(), Contains(Hex("14 0E")));
    Wnd& yamen = *Window();
    EXPECT_EQ(yamen.PageCount(), 3);
    EXPECT_EQ(yamen.Records().size(), 12u);
    EXPECT_TRUE(Shows({kWnd, Wnd::kWantedPanel, 2}, "赵无极"));
    EXPECT_TRUE(Shows({kWnd, Wnd::kWantedPanel, 2}, "魏国"));
    // Six to a row, two rows; the lord's own card comes first and offers no pursuit.
    EXPECT_EQ(yamen.Card(6)->position(), engine::Point(5 * 161.78f + 107.55f, 375));
    EXPECT_EQ(yamen.Card(7)->position(), engine::Point(107.55f, 175));
    EXPECT_FALSE(Find(CardPart(1, Wnd::kPursue)));
    EXPECT_EQ(Pictures({kWnd, Wnd::kWantedPanel, Wnd::kDots}),
              (std::vector<std::string>{"common/point_white.png", "common/point_black.png", "common/point_black.png"}));
    Look("yamen-board");
    // The yamen raises the lord bar above itself; its frame, whose top carries the title, stands below the bar.
    const engine::Node* frame = DrawingOf(Find(kWnd), "windows/yamen/yamen_bg.png");
    const engine::Node* bar = Find(WndId::ActorAttr);
    ASSERT_TRUE(frame && bar);
    const engine::Rect framed = frame->worldBoundingBox();
    EXPECT_LE(framed.origin.y + framed.size.height, bar->worldBoundingBox().origin.y);

    // A card zooms to the middle above the mask and offers its buttons.
    Zoom(2);
    EXPECT_EQ(yamen.ZoomedCard(), 2);
    EXPECT_FLOAT_EQ(yamen.Card(2)->scale(), 1);
    EXPECT_TRUE(IsOpen(kMask));
    EXPECT_TRUE(IsOpen(CardPart(2, Wnd::kPursue)));
    Look("yamen-card");

    // Pursuing names the player of the card; the stamp replaces the button.
    ClearSent();
    Tap(CardPart(2, Wnd::kPursue));
    EXPECT_THAT(Sent(), ElementsAre(Pack(Hex("14 0C"), int32_t{kFirstOutlaw})));
    ASSERT_TRUE(WaitUntil([this] { return Find(CardPart(2, Wnd::kStamp)) && !Find(CardPart(2, Wnd::kPursue)); }));

    // A swipe from a zoomed card zooms its neighbour; the close button puts the card back.
    Drag(engine::Point{700, 300}, engine::Point{550, 300});
    Wait(Wnd::kMoveSeconds + 0.1);
    EXPECT_EQ(yamen.ZoomedCard(), 1);
    Drag(engine::Point{500, 300}, engine::Point{800, 300});
    Wait(Wnd::kMoveSeconds + 0.1);
    EXPECT_EQ(yamen.ZoomedCard(), 2);
    Tap(CardPart(2, Wnd::kCardClose));
    Wait(Wnd::kMoveSeconds + 0.1);
    EXPECT_EQ(yamen.ZoomedCard(), 0);
    EXPECT_FALSE(IsOpen(kMask));
    EXPECT_FLOAT_EQ(yamen.Card(2)->scale(), Wnd::kCardScale);
    EXPECT_EQ(yamen.Card(2)->position(), Wnd::PlaceOf(2));

    // A swipe to the left asks for the next page, which slides in; a swipe right from the first asks nothing.
    ClearSent();
    Drag(engine::Point{300, 40}, engine::Point{700, 40});
    EXPECT_THAT(Sent(), IsEmpty());
    Drag(engine::Point{800, 40}, engine::Point{600, 40});
    EXPECT_THAT(Sent(), ElementsAre(Hex("14 0A  01 00 00 00  0C 00 00 00")));
    ASSERT_TRUE(WaitUntil([&] { return yamen.Page() == 1; }));
    EXPECT_TRUE(yamen.IsTurning());
    Look("yamen-slide");
    Wait(Wnd::kMoveSeconds);
    EXPECT_FALSE(yamen.IsTurning());
    EXPECT_EQ(yamen.Card(1)->position(), Wnd::PlaceOf(1));
    EXPECT_EQ(Picture({kWnd, Wnd::kWantedPanel, Wnd::kDots}), "common/point_black.png");

    // The pursued player is caught: the arrests list it, and the city shows the name at its prison.
    ASSERT_TRUE(WaitForText("赵无极已被缉拿归案"));
    ASSERT_TRUE(WaitUntil([] { return g_ArrestedShowMgr.GetCount() == 1; }));
    EXPECT_EQ(ToUtf8(g_ArrestedShowMgr.GetContextByIndex(0)->name.View()), "赵无极");
    EXPECT_THAT(MapLabels(), Contains("赵无极"));

    // The window covers the whole screen: its close button is the way back to the street, where the cage is.
    Tap({kWnd, Wnd::kClose});
    EXPECT_FALSE(IsOpen(kWnd));
    ASSERT_TRUE(GoTo(kBesideThePrison));
    Look("yamen-prison");
}

TEST_F(Yamen, TheTabsShowThePursuedAndTheArrestsWhoseKillValueGoldClears)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(OpenYamen());
    Zoom(3);
    Tap(CardPart(3, Wnd::kPursue));
    ASSERT_TRUE(WaitUntil([this] { return Find(CardPart(3, Wnd::kStamp)); }));
    Tap(CardPart(3, Wnd::kCardClose));
    Wait(Wnd::kMoveSeconds);

    ClearSent();
    Tap(kAcceptedTab);
    EXPECT_THAT(Sent(), ElementsAre(Hex("14 10  00 00 00 00  0C 00 00 00")));
    ASSERT_TRUE(WaitUntil([] { return Window()->GetMode() == Wnd::kAccepted && Window()->Card(1); }));
    EXPECT_THAT(CardNames(), ElementsAre("钱不二"));
    EXPECT_TRUE(IsOpen(CardPart(1, Wnd::kStamp)));
    EXPECT_EQ(Picture(kAcceptedTab), "windows/yamen/yamen_accept_title_y.png");

    // The arrests: the kill value with its time, and the caught player once caught.
    Tap(kToArrested);
    EXPECT_TRUE(IsOpen({kWnd, Wnd::kArrestedPanel}));
    EXPECT_FALSE(IsOpen({kWnd, Wnd::kWantedPanel}));
    EXPECT_EQ(Text(kKillValue), "120");
    EXPECT_THAT(Text({kWnd, Wnd::kArrestedPanel, Wnd::kTimeLeft}), MatchesRegex("00:59:[0-9]{2}"));
    ASSERT_TRUE(WaitForText("钱不二已被缉拿归案"));
    ASSERT_TRUE(WaitUntil([this] { return Shows({kWnd, Wnd::kArrestedPanel, Wnd::kRows}, "钱不二"); }));
    EXPECT_FALSE(IsOpen({kWnd, Wnd::kArrestedPanel, Wnd::kNoArrests}));
    Look("yamen-arrests");

    // Clearing asks the price, and the confirmation sends the clearing and asks for the list again.
    ClearSent();
    Tap(kClear);
    EXPECT_THAT(Requests(), ElementsAre("14?1=45"));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::Prompt); }));
    EXPECT_EQ(Text({WndId::Prompt, CPromptWnd::kText}), "是否确定花费10元宝清除杀戮值？");
    const int gold = LordProp(en_Creature_PropID_HoldGold);
    ClearSent();
    Tap({WndId::Prompt, CPromptWnd::kConfirm});
    EXPECT_THAT(Sent(), ElementsAre(Hex("06 01 01 00  31 32 32 00"), Hex("14 0E")));
    ASSERT_TRUE(WaitForText("杀戮值已清除"));
    EXPECT_TRUE(WaitUntil([this] { return Text(kKillValue) == "0"; }));
    EXPECT_TRUE(WaitUntil([gold] { return LordProp(en_Creature_PropID_HoldGold) == gold - 10; }));

    // With no kill value left the button asks nothing.
    ClearSent();
    Tap(kClear);
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Yamen, ChangedRecordsRebuildTheCardsAndOddRepliesLayNothingOut)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(OpenYamen());
    Wnd& yamen = *Window();

    // The same page again with other records: the cards show the new ones, and pursuit names them.
    SWantedContext second = Wanted(8, "乙");
    second.country = 0;
    Push(MainId::Yamen, YamenMsg::Wanted, SWantedPageHead{0, 3}, std::vector{Wanted(7, "甲"), second});
    Settle();
    EXPECT_THAT(CardNames(), ElementsAre("甲", "乙"));
    EXPECT_TRUE(Shows({kWnd, Wnd::kWantedPanel, 1}, "蜀国"));
    EXPECT_TRUE(Shows({kWnd, Wnd::kWantedPanel, 2}, "乙"));
    EXPECT_TRUE(Shows({kWnd, Wnd::kWantedPanel, 2}, "吴国")) << "any country but the first two";
    EXPECT_FALSE(yamen.Card(3));
    Zoom(2);
    ClearSent();
    Tap(CardPart(2, Wnd::kPursue));
    EXPECT_THAT(Sent(), ElementsAre(Pack(Hex("14 0C"), int32_t{8})));
    Tap(CardPart(2, Wnd::kCardClose));
    Wait(Wnd::kMoveSeconds);

    // Ten records fill the top row and four of the bottom; no more than twelve cards and five marks are made.
    std::vector<SWantedContext> many;
    for (int index = 0; index < 14; ++index)
        many.push_back(Wanted(100 + index, "丙"));
    many[0].redLevel = 9;
    Push(MainId::Yamen, YamenMsg::Wanted, SWantedPageHead{0, 1000}, many);
    Settle();
    EXPECT_EQ(yamen.Records().size(), 12u);
    EXPECT_TRUE(yamen.Card(12));
    EXPECT_EQ(std::ranges::count(Pictures({kWnd, Wnd::kWantedPanel, 1}), "windows/yamen/yamen_redlevel.png"), 5);
    EXPECT_LE(Pictures({kWnd, Wnd::kWantedPanel, Wnd::kDots}).size(), 20u);

    // A record part that is no whole number of records takes the page numbers only.
    Push(Pack(SMessageHead{MainId::Yamen, YamenMsg::Wanted}, SWantedPageHead{0, 2}, Hex("01 02 03")));
    Settle();
    EXPECT_EQ(yamen.PageCount(), 2);
    EXPECT_EQ(yamen.Records().size(), 12u);
    // Only a page: its count is the page and one.
    Push(MainId::Yamen, YamenMsg::Wanted, int32_t{1});
    Settle();
    EXPECT_EQ(yamen.Page(), 1);
    EXPECT_EQ(yamen.PageCount(), 2);
    // An accepted page while the wanted list is shown, and an acceptance of nobody on the page, change nothing.
    Push(MainId::Yamen, YamenMsg::Accepted, SWantedPageHead{0, 1}, std::vector{Wanted(5, "丁")});
    Push(MainId::Yamen, YamenMsg::AcceptResult, int32_t{999});
    Push(MainId::Yamen, YamenMsg::Arrested, Hex("05 00"));
    Settle();
    EXPECT_EQ(yamen.Records().size(), 12u);
    EXPECT_EQ(yamen.KillValue(), 0);

    // A kill value whose time has run out cannot be cleared; with time left it can.
    Tap(kToArrested);
    Push(MainId::Yamen, YamenMsg::Arrested, SArrestedHead{120, 0});
    Settle();
    EXPECT_EQ(Text(kKillValue), "120");
    ClearSent();
    Tap(kClear);
    EXPECT_THAT(Sent(), IsEmpty());
    Push(MainId::Yamen, YamenMsg::Arrested, SArrestedHead{120, 30});
    Settle();
    Tap(kClear);
    EXPECT_THAT(Requests(), ElementsAre("14?1=45"));
    Tap(kToWanted);

    // The arrested-show list: a payload that is no whole number of names is ignored; an empty one blanks the list.
    const int shown = g_ArrestedShowMgr.GetCount();
    Push(Pack(SMessageHead{MainId::Yamen, YamenMsg::ArrestedShow}, Buffer(34, 'a')));
    Settle();
    EXPECT_EQ(g_ArrestedShowMgr.GetCount(), shown);
    Push(MainId::Yamen, YamenMsg::ArrestedShow, SArrestedShowContext{FixedText<33>::Of("ab")});
    Settle();
    EXPECT_EQ(g_ArrestedShowMgr.GetCount(), 1);
    Push(MainId::Yamen, YamenMsg::ArrestedShow);
    Settle();
    EXPECT_EQ(g_ArrestedShowMgr.GetCount(), 0);

    // A change of map with the window open: the cards are rebuilt from the records, without the lord's things.
    ASSERT_TRUE(ChangeMap());
    Push(MainId::Yamen, YamenMsg::Wanted, SWantedPageHead{0, 1}, std::vector{Wanted(7, "甲")});
    Settle();
}

} // namespace
