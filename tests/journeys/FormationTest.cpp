/*
 * Drives the formation window over the city and compares what it shows, which packets it sends and
 * what the server then keeps. A typical test opens the window from the menu, clears the sent
 * packets, taps list and grid cells, checks the packets and then waits for the grid to follow the
 * server's answer. Two numberings meet here: cells are in the window's order, positions are the
 * formation's own, and kNineGirdCellOrder turns a cell into its position. Where the window itself
 * would stand in the way, a test sends commands directly or changes the lord on the server.
 */
#include "IHeroPart.h"
#include "INineGirdPart.h"
#include "core/net/Send.h"
#include "protocol/Actions.h"
#include "server/Lord.h"
#include "server/lord/Heroes.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "windows/city/MenuWnd.h"
#include "windows/hero/FormationWnd.h"
#include "world/Lord.h"

using namespace ::testing;

namespace {

using Wnd = CFormationWnd;

/// The veteran's battle formation: the lord's hero in the middle, three heroes round it, one open cell free.
constexpr int kBattleFormation = 500;
// These are cells of the window; the grid number beside each is the position that packets carry.
// Cell 3, for example, is position 7, and cell 5 is position 1.
constexpr int kOwnHeroCell = 4;    // grid 4
constexpr int kPlacedHeroCell = 5; // grid 1
constexpr int kFreeCell = 3;       // grid 7
constexpr int kFreePosition = 7;
constexpr int kClosedCell = 0; // grid 6
/// The last formation has opened only two of its cells.
constexpr int kSmallFormationTab = 8;
// A locked cell waits for a higher level of the formation and is drawn with a lock, while a closed
// cell has the banrelease picture.
constexpr int kLockedCell = 7; // grid 5

/// The formation window over the city, against the practice server.
class Formations : public CityJourney {
protected:
    // Needs the city to be entered already, because both taps go to its menu. It returns void, as
    // the ASSERT inside demands, and is done once the window exists.
    void OpenFromMenu()
    {
        Tap({WndId::Menu, CMenuWnd::kFold});
        Tap({WndId::Menu, CMenuWnd::kFormation});
        ASSERT_TRUE(WaitUntil([] { return FindWnd<Wnd>(WndId::Formation); }));
    }

    // Dereferences the window without asking, so it may be called only while the window is open.
    // The test that changes the map uses FindWnd() instead, since the window may be gone there.
    static Wnd& Window() { return *FindWnd<Wnd>(WndId::Formation); }
    static const INineGird& Formation(int id) { return *LordPart<INineGirdPart>()->GetNineGird(id); }

    /// The hero standing in a cell of the window's grid.
    static int HeroInCell(int cell)
    {
        // An id of 0 means that no formation is current; the answer is then 0, for no hero, and no
        // formation is looked up.
        return Window().CurrentFormationId()
                   ? Formation(Window().CurrentFormationId()).GetHeroByPos(kNineGirdCellOrder[cell])
                   : 0;
    }

    static std::string NameOf(int heroId) { return ToUtf8(FindHero(heroId)->GetName()); }

    // The packet that a move must produce: four bytes of header, then formation, hero and position
    // at four bytes each, 16 in all. The position is the formation's own and not a cell; -1 takes
    // the hero out.
    static Buffer Move(int formation, int hero, int position)
    {
        return Pack(Hex("05 04 25 10"), int32_t{formation}, int32_t{hero}, int32_t{position});
    }
};

TEST_F(Formations, TheMenuOpensTheBattleFormationWithItsHeroesAndTabs)
{
    ASSERT_TRUE(EnterCity());
    OpenFromMenu();

    EXPECT_EQ(Window().CurrentFormationId(), kBattleFormation);
    // The space at the end belongs to the label's text, and the match is exact.
    EXPECT_EQ(Text({WndId::Formation, Wnd::kName}), "鱼鳞阵Lv10 ");
    EXPECT_EQ(Text({WndId::Formation, Wnd::kEffect}), "上阵武将防御提高120点");
    // The formation shown is already the one for battle, so there is nothing to choose; the button
    // appears when another tab is opened.
    EXPECT_FALSE(IsOpen({WndId::Formation, Wnd::kUse}));
    for (int tab = 1; tab <= Wnd::kTabCount; ++tab)
        EXPECT_TRUE(IsOpen({WndId::Formation, Wnd::kTabs, tab})) << tab;
    EXPECT_THAT(Text({WndId::Formation, Wnd::kTabs, 2}), HasSubstr("长蛇阵"));

    // Four heroes stand in the formation, under their names; the three other heroes in service wait in the list.
    const int own = server::OwnHero(GetLord()).DbId();
    EXPECT_EQ(HeroInCell(kOwnHeroCell), own);
    EXPECT_EQ(Text({WndId::Formation, Wnd::kFirstGridName + kOwnHeroCell}), NameOf(own));
    EXPECT_FALSE(IsOpen({WndId::Formation, Wnd::kFirstGridName + kFreeCell}));
    EXPECT_EQ(Picture({WndId::Formation, Wnd::kGrid, kClosedCell}), "windows/formation/formation_banrelease_bg.png");
    ASSERT_EQ(Window().UnplacedHeroes().size(), 3u);
    for (int cell = 0; cell < 3; ++cell)
        EXPECT_EQ(Text({WndId::Formation, Wnd::kFirstListName + cell}), NameOf(Window().UnplacedHeroes()[cell]));
    // Three waiting heroes use the labels 0 to 2, so the fourth must be hidden.
    EXPECT_FALSE(IsOpen({WndId::Formation, Wnd::kFirstListName + 3}));
}

TEST_F(Formations, AHeroFromTheListGoesOntoAnOpenCell)
{
    ASSERT_TRUE(EnterCity());
    OpenFromMenu();
    // The list's cell 0 shows the first unplaced hero, so front() is the one that a tap on that
    // cell chooses.
    const int waiting = Window().UnplacedHeroes().front();

    ClearSent();
    Tap({WndId::Formation, Wnd::kList, 0});
    EXPECT_EQ(Window().SelectedHero(), waiting);
    // Highlight() may give null, so it is asserted before the pointer is used. For the two cells
    // that must not be offered, no highlight and an invisible one are equally good.
    ASSERT_TRUE(Window().Highlight(kFreeCell));
    EXPECT_TRUE(Window().Highlight(kFreeCell)->isVisible());
    // The lord's own hero is never pushed out by a hero of the list, and a closed cell takes nobody.
    EXPECT_FALSE(Window().Highlight(kOwnHeroCell) && Window().Highlight(kOwnHeroCell)->isVisible());
    EXPECT_FALSE(Window().Highlight(kClosedCell) && Window().Highlight(kClosedCell)->isVisible());

    Tap({WndId::Formation, Wnd::kGrid, kFreeCell});
    EXPECT_THAT(Sent(), ElementsAre(Move(kBattleFormation, waiting, kFreePosition)));
    // The packet leaves with the tap, but the hero stands in the cell only after the server has
    // answered, hence the wait between the two checks.
    ASSERT_TRUE(WaitUntil([&] { return HeroInCell(kFreeCell) == waiting; }));
    EXPECT_EQ(Text({WndId::Formation, Wnd::kFirstGridName + kFreeCell}), NameOf(waiting));
    EXPECT_THAT(Window().UnplacedHeroes(), Not(Contains(waiting)));
    // A move uses up the choice: nobody stays selected and the highlight goes out, so the next tap
    // starts afresh.
    EXPECT_EQ(Window().SelectedHero(), 0);
    EXPECT_FALSE(Window().Highlight(kFreeCell)->isVisible());
}

TEST_F(Formations, AGridHeroTradesPlacesWithAListHero)
{
    ASSERT_TRUE(EnterCity());
    OpenFromMenu();
    const int placed = HeroInCell(kPlacedHeroCell);
    const int waiting = Window().UnplacedHeroes().front();
    const int position = kNineGirdCellOrder[kPlacedHeroCell];

    ClearSent();
    Tap({WndId::Formation, Wnd::kGrid, kPlacedHeroCell});
    // A second tap on the same hero keeps it chosen.
    Tap({WndId::Formation, Wnd::kGrid, kPlacedHeroCell});
    EXPECT_EQ(Window().SelectedHero(), placed);
    Tap({WndId::Formation, Wnd::kList, 0});
    // The order matters: the placed hero leaves first, with -1, and so frees the position that the
    // waiting one takes with the second packet.
    EXPECT_THAT(Sent(), ElementsAre(Move(kBattleFormation, placed, -1), Move(kBattleFormation, waiting, position)));
    ASSERT_TRUE(WaitUntil([&] { return HeroInCell(kPlacedHeroCell) == waiting; }));
    // The hero that left goes to the end of the list.
    EXPECT_EQ(Window().UnplacedHeroes().back(), placed);
    EXPECT_THAT(Texts({WndId::Formation}), Contains(NameOf(placed)));
}

TEST_F(Formations, TwoHeroesOfTheFormationChangePlaces)
{
    ASSERT_TRUE(EnterCity());
    OpenFromMenu();
    const int own = HeroInCell(kOwnHeroCell);
    const int placed = HeroInCell(kPlacedHeroCell);

    ClearSent();
    Tap({WndId::Formation, Wnd::kGrid, kOwnHeroCell});
    Tap({WndId::Formation, Wnd::kGrid, kPlacedHeroCell});
    // One packet is enough inside the formation: the server puts the hero it finds there on the
    // place left behind, as the two checks below show. The lord's own hero may move like this,
    // though it may not leave.
    EXPECT_THAT(Sent(), ElementsAre(Move(kBattleFormation, own, kNineGirdCellOrder[kPlacedHeroCell])));
    ASSERT_TRUE(WaitUntil([&] { return HeroInCell(kPlacedHeroCell) == own; }));
    EXPECT_EQ(HeroInCell(kOwnHeroCell), placed);
}

TEST_F(Formations, MovesThatCannotBeMadeSendNothing)
{
    ASSERT_TRUE(EnterCity());
    OpenFromMenu();

    ClearSent();
    // The lord's own hero cannot be taken out for a hero of the list.
    Tap({WndId::Formation, Wnd::kGrid, kOwnHeroCell});
    Tap({WndId::Formation, Wnd::kList, 0});
    // A refused tap drops the choice as well, so each attempt below has to choose its hero again.
    EXPECT_EQ(Window().SelectedHero(), 0);
    // A hero of the list goes neither onto the lord's hero nor onto a closed cell.
    Tap({WndId::Formation, Wnd::kList, 0});
    Tap({WndId::Formation, Wnd::kGrid, kOwnHeroCell});
    EXPECT_EQ(Window().SelectedHero(), 0);
    Tap({WndId::Formation, Wnd::kList, 0});
    Tap({WndId::Formation, Wnd::kGrid, kClosedCell});
    EXPECT_EQ(Window().SelectedHero(), 0);

    // Nor onto a cell that the formation's level has not opened yet.
    Tap({WndId::Formation, Wnd::kTabs, kSmallFormationTab});
    Tap({WndId::Formation, Wnd::kList, 0});
    Tap({WndId::Formation, Wnd::kGrid, kLockedCell});
    EXPECT_EQ(Window().SelectedHero(), 0);
    EXPECT_EQ(Picture({WndId::Formation, Wnd::kGrid, kLockedCell}), "common/box_lock.png");
    // The packets were cleared once, before the first attempt, so a packet from any of the four
    // attempts would show up here.
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Formations, AnotherFormationIsChosenToFight)
{
    ASSERT_TRUE(EnterCity());
    OpenFromMenu();

    Tap({WndId::Formation, Wnd::kTabs, 2});
    // The tabs count from 1 and the second one holds formation 501, the id after the veteran's
    // 500.
    EXPECT_EQ(Window().CurrentFormationId(), kBattleFormation + 1);
    EXPECT_EQ(Text({WndId::Formation, Wnd::kName}), "长蛇阵Lv9 ");
    ASSERT_TRUE(IsOpen({WndId::Formation, Wnd::kUse}));

    ClearSent();
    Tap({WndId::Formation, Wnd::kUse});
    // After the header comes the formation's id, low byte first: f5 01 00 00 is 0x1f5, which is
    // 501.
    EXPECT_THAT(Sent(), ElementsAre(Hex("05 04 2d 10 f5 01 00 00")));
    // The button goes once the formation shown is the one for battle; the client's part is asked
    // only after that.
    ASSERT_TRUE(WaitUntil([this] { return !IsOpen({WndId::Formation, Wnd::kUse}); }));
    EXPECT_EQ(LordPart<INineGirdPart>()->GetBattleNineGird()->GetPropNum(NineGirdProp::Id), kBattleFormation + 1);

    Tap({WndId::Formation, Wnd::kClose});
    EXPECT_TRUE(WaitUntil([] { return !FindWnd<Wnd>(WndId::Formation); }));
}

TEST_F(Formations, AChangeOfMapWhileAHeroIsChosenBreaksNothing)
{
    ASSERT_TRUE(EnterCity());
    OpenFromMenu();
    Tap({WndId::Formation, Wnd::kList, 0});
    // The map change starts while a hero is still chosen, and a few steps run with that choice
    // pending.
    OrderChangeOfMap();
    Step(3);
    ClearSent();
    // The window may or may not have outlived the steps, so the tap depends on the grid being
    // there. No packet is expected either way: the test passes by getting through the change.
    if (IsOpen({WndId::Formation, Wnd::kGrid}))
        Tap({WndId::Formation, Wnd::kGrid, kFreeCell});
    ASSERT_TRUE(ChangeMap());
    if (FindWnd<Wnd>(WndId::Formation)) {
        Tap({WndId::Formation, Wnd::kTabs, 2});
        Tap({WndId::Formation, Wnd::kClose});
    }
}

TEST_F(Formations, TheServerRefusesWhatTheWindowWouldNotSend)
{
    ASSERT_TRUE(EnterCity());
    const int own = server::OwnHero(GetLord()).DbId();
    // The fifth hero in the server's list, which needs at least five; the veteran has seven in
    // service, four placed and three waiting.
    const int waiting = std::next(GetLord().heroes.begin(), 4)->DbId();
    // Reads the hero ids from the server's lord anew at each call, in the order of its cells, so
    // that two calls can be compared as a whole.
    const auto cells = [this] {
        std::vector<int> heroes;
        for (const SNineGirdCell& cell : GetLord().formations.at(kBattleFormation).cells)
            heroes.push_back(int{cell.heroId});
        return heroes;
    };
    const std::vector<int> before = cells();

    // SendCommand() goes past the window, whose own checks would send none of these. Each refusal
    // is awaited before the next command goes out, so that a text belongs to one command.
    SendCommand(Command::OptionFormation, int32_t{kBattleFormation}, int32_t{own}, int32_t{-1});
    EXPECT_TRUE(WaitForText("主公不能离开阵形"));
    // The 0 is a position and not a cell: the window's cell 0 is position 6.
    SendCommand(Command::OptionFormation, int32_t{kBattleFormation}, int32_t{waiting}, int32_t{0});
    EXPECT_TRUE(WaitForText("这个格子尚未开启"));
    // 500 + 20 gives 520, an id that the server has no formation for.
    SendCommand(Command::OptionFormation, int32_t{kBattleFormation + 20}, int32_t{waiting}, int32_t{kFreePosition});
    EXPECT_TRUE(WaitForText("没有这个阵形"));
    EXPECT_EQ(cells(), before);
}

TEST_F(Formations, TheListShowsTheFirstEightOfTheHeroesWaiting)
{
    ASSERT_TRUE(EnterCity());
    for (const int type : {15, 16, 17, 18, 19, 23}) {
        server::Hero* hero = server::GiveHero(GetLord(), type, 10);
        // GiveHero() returns a pointer, which is checked before it is dereferenced for the flag.
        ASSERT_TRUE(hero);
        server::SetHeroProp(GetLord(), *hero, en_Creature_PropID_RecruitFlag, 1);
    }
    Settle();
    OpenFromMenu();

    // Six new heroes and the three who already waited make nine, one more than the list has cells.
    ASSERT_EQ(Window().UnplacedHeroes().size(), 9u);
    for (int cell = 0; cell < Wnd::kListCells; ++cell)
        EXPECT_EQ(Text({WndId::Formation, Wnd::kFirstListName + cell}), NameOf(Window().UnplacedHeroes()[cell]));
    // The ninth waits off the list until a cell is free.
    Tap({WndId::Formation, Wnd::kList, 0});
    Tap({WndId::Formation, Wnd::kGrid, kFreeCell});
    // Nine less the one placed leaves eight, so the hero who was ninth moves up into the last
    // cell, index 7.
    ASSERT_TRUE(WaitUntil([] { return Window().UnplacedHeroes().size() == 8; }));
    EXPECT_EQ(Text({WndId::Formation, Wnd::kFirstListName + 7}), NameOf(Window().UnplacedHeroes()[7]));
}

} // namespace
