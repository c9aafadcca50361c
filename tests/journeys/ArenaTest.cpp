/*
 * Plays the arena through its windows: the lord meets the master, enters the ladder, picks a
 * rival, fights or pays, takes the award and pages through the hero ranking. A tap is judged
 * twice, by what it sends (Requests() gives the readable form, Sent() the raw bytes) and by what
 * the windows then show. Pushed messages stand in for server answers, broken ones included.
 * Properties set through GetLord() reach LordProp() and the windows a little later, so tests wait
 * before reading them there. ClearSent() comes right before the action under test, since the
 * checks look at everything sent since.
 */
#include "protocol/Arena.h"
#include "IColdTimePart.h"
#include "SceneTag.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "protocol/ColdTime.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/WndId.h"
#include "server/Lord.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "windows/common/PromptWnd.h"
#include "windows/hero/ArenaAwardWnd.h"
#include "windows/hero/ArenaWnd.h"
#include "windows/hero/FightResultWnd.h"
#include "windows/hero/HeroesWnd.h"
#include "windows/hero/PowerPromoteWnd.h"
#include "world/Lord.h"

#include <gmock/gmock.h>

using namespace ::testing;

namespace {

using ArenaWnd = CArenaWnd;
/// A whole battle, played at its own pace.
constexpr double kBattlePatience = 240;

// The fixture's name hides the protocol's Arena inside this namespace, so the protocol's values
// are written ::Arena::Silver and ::Arena::Normal.
class Arena : public CityJourney {
protected:
    // Needs the lord in the city. Each step returns its own failed Result, so the caller's
    // ASSERT_TRUE reports the step that did not happen.
    [[nodiscard]] Result EnterArena()
    {
        if (Result gift = WaitForWelcomeGift(); !gift)
            return gift;
        if (Result met = MeetNpc(server::Npc::ArenaMaster); !met)
            return met;
        if (Result scene = WaitForScene(en_NodeIdentify_ArenaScene); !scene)
            return scene;
        // Reaching the scene is not enough: the opponents come in a message of their own. Once the
        // first node shows, Opponents() can be read.
        return WaitUntil([this] { return IsOpen({WndId::Arena, ArenaWnd::kFirstOpponent}); });
    }

    // Looks the window up afresh on each call, because a fight or a change of map replaces the
    // scene. It may be called only while the arena window exists.
    static ArenaWnd& Window() { return *FindWnd<ArenaWnd>(WndId::Arena); }

    /// The clock's colour, and whether it is outlined.
    std::pair<engine::Color, bool> ClockLook() const
    {
        const auto* clock = Find<XLabel>({WndId::Arena, ArenaWnd::kCoolDown});
        return {clock->GetFontColor(), clock->isStroke()};
    }

    /// Taps the button of the confirm window that the last request opened.
    void Confirm(std::string_view question, const std::string& shot)
    {
        // An ASSERT in a helper leaves the helper, not the test that called it.
        ASSERT_TRUE(WaitUntil([this] { return IsOpen({WndId::Prompt, CPromptWnd::kConfirm}); }));
        EXPECT_EQ(Text({WndId::Prompt, CPromptWnd::kText}), question);
        Look(shot);
        // Drops the price question sent earlier, so that the caller finds in Sent() just what the
        // confirm button sends.
        ClearSent();
        Tap({WndId::Prompt, CPromptWnd::kConfirm});
    }
};

// The clock at rest has this colour and an outline; a blocking rest turns it to kBlockedColor and
// takes the outline away.
constexpr engine::Color kClockColor{54, 253, 246};
constexpr engine::Color kBlockedColor{255, 0, 0};

// The one test that plays a fight to its end and comes back, so it also covers the fight count and
// the rest that follow a battle.
TEST_F(Arena, TheMasterLeadsToTheLadderWhereTheChosenOpponentIsFoughtAndTheArenaComesBack)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(EnterArena());
    // The lord stands tenth, below nine rivals; the four just above are his to challenge.
    EXPECT_EQ(Window().Rank(), 9);
    // Rank() counts from 0 and the label from 1: index 9 reads "10".
    EXPECT_EQ(Text({WndId::Arena, ArenaWnd::kRank}), "10");
    EXPECT_EQ(Window().Opponents().size(), 4u);
    for (int tag = ArenaWnd::kFirstOpponent; tag < ArenaWnd::kFirstOpponent + 4; ++tag)
        EXPECT_TRUE(IsOpen({WndId::Arena, tag})) << tag;
    // The nodes run from the best rank down: for a lord in tenth place they hold 6, 7, 8 and 9.
    EXPECT_TRUE(Shows({WndId::Arena, ArenaWnd::kFirstOpponent}, "第6名"));
    // Each rival carries the icon of his country.
    const std::pair<int, const char*> countries[] = {
        {0, "common/country_shu_icon.png"}, {2, "common/country_wei_icon.png"}, {3, "common/country_wu_icon.png"}};
    for (const auto& [node, icon] : countries)
        EXPECT_THAT(Pictures({WndId::Arena, ArenaWnd::kFirstOpponent + node}), Contains(icon)) << node;
    EXPECT_EQ(Text({WndId::Arena, ArenaWnd::kFightsLeft}), "15");
    // rfind with position 0 can match only at the start, so this tests for the prefix "LV:".
    EXPECT_EQ(Text({WndId::Arena, ArenaWnd::kLevel}).rfind("LV:", 0), 0u);
    Wait(0.5);
    Look("arena");

    // Without a choice the battle button only says so.
    ClearSent();
    Tap({WndId::Arena, ArenaWnd::kBattle});
    EXPECT_THAT(Requests(), IsEmpty());

    Tap({WndId::Arena, ArenaWnd::kFirstOpponent + 3});
    // Selected() holds the node's tag, not an index; 0 means no choice. The index into Opponents()
    // is the tag less kFirstOpponent, here 3.
    EXPECT_EQ(Window().Selected(), ArenaWnd::kFirstOpponent + 3);
    Look("arena-chosen");
    const int rival = Window().Opponents().at(3).actorId;
    Tap({WndId::Arena, ArenaWnd::kBattle});
    // Parameter 1 is the rival's actor id. Parameter 2 is 0 for a plain challenge and 1 for one
    // that buys its fight.
    EXPECT_THAT(Requests(), ElementsAre("63?1=" + std::to_string(rival) + "&2=0"));
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_ArenaFightScene));
    // How the fight ends decides which of the two windows opens, and the test accepts either. Both
    // confirm buttons must send request 65, which leads back to the arena.
    ASSERT_TRUE(
        WaitUntil([this] { return IsOpen(WndId::FightResult) || IsOpen(WndId::PowerPromote); }, kBattlePatience));
    ClearSent();
    if (IsOpen(WndId::FightResult))
        Tap({WndId::FightResult, CFightResultWnd::kConfirm});
    else
        Tap({WndId::PowerPromote, CPowerPromoteWnd::kConfirm});
    EXPECT_THAT(Requests(), Contains("65"));
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_ArenaScene));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen({WndId::Arena, ArenaWnd::kFirstOpponent}); }));
    EXPECT_EQ(Text({WndId::Arena, ArenaWnd::kFightsLeft}), "14");
    EXPECT_TRUE(WaitUntil([this] {
        return Text({WndId::Arena, ArenaWnd::kCoolDown}) != "00:00:00";
    })) << "the rest between fights runs";
    Look("arena-after-fight");

    // While it runs, the battle button asks the price of ending it.
    ClearSent();
    // A rival has to be chosen again, since without a choice the battle button sends nothing and
    // the price would not be asked.
    Tap({WndId::Arena, ArenaWnd::kFirstOpponent});
    Tap({WndId::Arena, ArenaWnd::kBattle});
    EXPECT_THAT(Requests(), ElementsAre("14?1=1&2=10"));
}

TEST_F(Arena, ANewListTakesThePlaceOfTheOldAndItsChoice)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(EnterArena());
    Tap({WndId::Arena, ArenaWnd::kFirstOpponent + 1});
    // Without a choice made first, the check for 0 after the new list would prove nothing.
    ASSERT_NE(Window().Selected(), 0);

    // The rank, then one entry as it travels: rank index, actor id, picture, the name in 33, level, country.
    std::string digits = "11 1d 07 00 00 00  02 00 00 00  85 03 00 00  b9 0b 00 00  61";
    // The name fills 33 bytes: 61, the letter a, and 32 zeros. One byte more or less would make
    // the entry a broken length.
    for (int i = 0; i < 32; ++i)
        digits += " 00";
    // Numbers travel with the low byte first: 1e 00 00 00 is level 30, shown as "30级", and the
    // country is 3.
    digits += " 1e 00 00 00 03 00 00 00";
    // The leading rank index 7 must read "8", and 85 03 00 00 is 0x385, actor 901.
    Push(Hex(digits));
    EXPECT_EQ(Window().Selected(), 0) << "the choice went with the old list";
    EXPECT_EQ(Text({WndId::Arena, ArenaWnd::kRank}), "8");
    ASSERT_EQ(Window().Opponents().size(), 1u);
    EXPECT_EQ(Window().Opponents().at(0).actorId, 901);
    EXPECT_TRUE(IsOpen({WndId::Arena, ArenaWnd::kFirstOpponent}));
    EXPECT_FALSE(IsOpen({WndId::Arena, ArenaWnd::kFirstOpponent + 1}));
    EXPECT_TRUE(Shows({WndId::Arena, ArenaWnd::kFirstOpponent}, "30级"));
    ClearSent();
    Tap({WndId::Arena, ArenaWnd::kBattle});
    EXPECT_THAT(Requests(), IsEmpty()) << "no choice, no challenge";

    // A list of broken length keeps the rank it carries and shows nobody; one shorter than the rank, nothing.
    Push(Hex("11 1d 04 00 00 00 01 02"));
    // Index 4 reads "5"; the two bytes after it are too few for an entry.
    EXPECT_EQ(Text({WndId::Arena, ArenaWnd::kRank}), "5");
    EXPECT_TRUE(Window().Opponents().empty());
    // Two bytes cannot hold the four-byte rank, so the label stays at "5" from the message before.
    Push(Hex("11 1d 01 00"));
    EXPECT_EQ(Text({WndId::Arena, ArenaWnd::kRank}), "5");
}

TEST_F(Arena, TheAwardGoesByYesterdaysRankAndTheHeroRankingIsAsked)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(EnterArena());
    // EnterArena() waits for the opponents, not for the awards, which come separately. Kind 0
    // marks an empty place.
    ASSERT_TRUE(WaitUntil([] { return Window().Awards()[0].kind != 0; }));
    EXPECT_EQ(Window().Awards()[0].kind, ::Arena::Silver);

    Tap({WndId::Arena, ArenaWnd::kAward});
    ASSERT_TRUE(IsOpen(WndId::ArenaAward));
    EXPECT_TRUE(Shows({WndId::ArenaAward}, "昨日排名:第10名"));
    Look("arena-award");
    // Read before the award is taken, as the amount to compare with afterwards.
    const int silver = GetLord().Prop(en_Creature_PropID_HoldSilver);
    ClearSent();
    Tap({WndId::ArenaAward, CArenaAwardWnd::kTake});
    EXPECT_THAT(Requests(), ElementsAre("61"));
    ASSERT_TRUE(WaitUntil([this] { return !IsOpen(WndId::ArenaAward); }));
    EXPECT_GT(GetLord().Prop(en_Creature_PropID_HoldSilver), silver);

    ClearSent();
    Tap({WndId::Arena, ArenaWnd::kHeroes});
    EXPECT_THAT(Sent(), Contains(Hex("11 1e")));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen({WndId::Heroes, CHeroesWnd::kPages, 0}); }));
    const auto* heroes = FindWnd<CHeroesWnd>(WndId::Heroes);
    // Nine heroes are three on the places of honour and six in the rows, which fill exactly one
    // page.
    EXPECT_EQ(heroes->Entries().size(), 9u);
    EXPECT_EQ(heroes->Pages(), 1);
    EXPECT_TRUE(Shows({WndId::Heroes}, "飞将吕布")) << "the first stands on its place";
    EXPECT_TRUE(Shows({WndId::Heroes, CHeroesWnd::kPages, 0}, "战斗力:52000")) << "the ninth in the last row";
    Wait(0.5);
    Look("arena-heroes");
    Tap({WndId::Heroes, CHeroesWnd::kClose});
    EXPECT_FALSE(IsOpen(WndId::Heroes));

    // An award list of broken length leaves none.
    Push(Pack(SMessageHead{MainId::Report, ReportMsg::ArenaAward}, uint8_t{1}, uint16_t{0}));
    // A broken award list empties what was there, whereas a broken hero list leaves the old heroes
    // standing.
    EXPECT_EQ(Window().Awards()[0].kind, 0);

    ClearSent();
    Tap({WndId::Arena, ArenaWnd::kClose});
    EXPECT_THAT(Requests(), ElementsAre("36"));
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_GameScene));
}

TEST_F(Arena, WithNoFightsLeftTheBattleButtonSellsOneAndTheBoughtFightIsFought)
{
    ASSERT_TRUE(EnterCity());
    // More fights used than allowed leaves none, not fewer than none.
    GetLord().SetProp(en_Creature_PropID_ArenaFightTimes, GetLord().Prop(en_Creature_PropID_ArenaFightTimesMax) + 2);
    // The fight count is set before entering, so the window opens with it. Used fights stand two
    // above the maximum, which would give -2; the label must stop at 0.
    ASSERT_TRUE(EnterArena());
    GetLord().SetProp(en_Creature_PropID_HoldGold, 100);
    // The purse shown to the client has to hold the 100 before the purchase is tried.
    ASSERT_TRUE(WaitUntil([] { return LordProp(en_Creature_PropID_HoldGold) == 100; }));
    EXPECT_EQ(Text({WndId::Arena, ArenaWnd::kFightsLeft}), "0");

    Tap({WndId::Arena, ArenaWnd::kFirstOpponent + 3});
    ASSERT_EQ(Window().Opponents().at(3).actorId, 908);
    ClearSent();
    Tap({WndId::Arena, ArenaWnd::kBattle});
    EXPECT_THAT(Requests(), ElementsAre("14?1=5"));
    Confirm("是否需要花费10元宝购买竞技次数？", "arena-buy-fight");
    // The bytes spell the request: "63" with its closing zero, 02 for two parameters, then "1",
    // "908", "2", "1", each closed by a zero.
    EXPECT_THAT(Sent(), ElementsAre(Hex("06 01  01 00  36 33 00  02  31 00 39 30 38 00  32 00 31 00")))
        << "63?1=908&2=1, the challenge that buys its fight";
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_ArenaFightScene));
    // The 10 named in the question are taken from the 100.
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_HoldGold), 90);
}

TEST_F(Arena, DuringTheRestTheBattleButtonSellsItsEndAndThenChallenges)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(EnterArena());
    EXPECT_EQ(ClockLook(), std::pair(kClockColor, true));
    GetLord().StartColdTime(en_ColdID_Arena, std::chrono::minutes(5));
    // Waiting for 00:04:59 instead of the full five minutes shows that the clock really counts
    // down.
    ASSERT_TRUE(WaitUntil([this] { return Text({WndId::Arena, ArenaWnd::kCoolDown}) == "00:04:59"; }));
    EXPECT_EQ(ClockLook(), std::pair(kBlockedColor, false)) << "a rest that blocks is red, without its outline";

    Tap({WndId::Arena, ArenaWnd::kFirstOpponent});
    ClearSent();
    Tap({WndId::Arena, ArenaWnd::kBattle});
    EXPECT_THAT(Requests(), ElementsAre("14?1=1&2=10"));
    Confirm("是否花费5元宝清除冷却时间？", "arena-end-rest");
    EXPECT_THAT(Sent(), ElementsAre(Hex("06 01  01 00  31 31 00  01  31 00 31 30 00"))) << "11?1=10";
    ASSERT_TRUE(WaitUntil([this] { return Text({WndId::Arena, ArenaWnd::kCoolDown}) == "00:00:00"; }));
    EXPECT_EQ(ClockLook(), std::pair(kClockColor, true));

    ClearSent();
    // The rival is not tapped again: the choice made before the rest was bought off must still
    // hold, and parameter 2 is back to 0.
    Tap({WndId::Arena, ArenaWnd::kBattle});
    EXPECT_THAT(Requests(), ElementsAre("63?1=905&2=0"));
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_ArenaFightScene));
}

TEST_F(Arena, ABlockingRestAtItsEndHoldsTheChallengeBack)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(EnterArena());
    Tap({WndId::Arena, ArenaWnd::kFirstOpponent});
    // No time is left but the state is still Blocking, so it is the state, not the remaining
    // seconds, that must hold the challenge back.
    LordPart<IColdTimePart>()->AddColdTime(en_ColdID_Arena, 0, ColdState::Blocking);
    ClearSent();
    // Called directly instead of through the button, so that the refusal has to come from Battle()
    // itself.
    Window().Battle(::Arena::Normal);
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Arena, OnlyRivalsGetANodeAndNoMoreThanFour)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(EnterArena());
    const int self = GetLord().Prop(en_Creature_PropID_ActorID);
    // One pushed entry, and whether its node is expected to show.
    struct Row {
        int rank;
        int actorId;
        bool shown;
    };
    // The lord himself, nobody, a place below the ladder, a rival; the fifth and sixth are past the four.
    const Row rows[] = {{0, self, false}, {1, 0, false},   {-1, 903, false},
                        {3, 904, true},   {4, 905, false}, {5, 906, false}};
    std::vector<SArenaAttackList> list;
    for (const Row& row : rows) {
        SArenaAttackList entry{};
        entry.rank = row.rank;
        entry.actorId = row.actorId;
        // Borrowed from a real opponent, so the picture is one the window already shows.
        entry.picture = Window().Opponents().at(0).picture;
        entry.name = FixedText<33>::Of("x");
        entry.level = 1;
        entry.country = 9; // no such country: no icon
        list.push_back(entry);
    }
    Push(MainId::Sort, SortMsg::ArenaOpponents, int32_t{6}, list);
    // The limit counts entries, not rivals. The first three take up places though they get no
    // node, so 904 stands at the fourth and the rivals 905 and 906 are cut off.
    EXPECT_EQ(Window().Opponents().size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(IsOpen({WndId::Arena, ArenaWnd::kFirstOpponent + i}), rows[i].shown) << i;
    // Find, not IsOpen: a fifth node must not exist at all, not even hidden.
    EXPECT_FALSE(Find({WndId::Arena, ArenaWnd::kFirstOpponent + 4}));
    EXPECT_THAT(Pictures({WndId::Arena, ArenaWnd::kFirstOpponent + 3}), Not(Contains(HasSubstr("country"))))
        << "no icon for a country of no name";
}

TEST_F(Arena, YesterdaysRankOpensTheAwardAndStandsInItAsGiven)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(EnterArena());
    const auto* award = Find<XButton>({WndId::Arena, ArenaWnd::kAward});
    GetLord().SetProp(en_Creature_PropID_ArenaRanking, 0);
    // Yesterday's rank 0 means there was none, which disables the button, and the tap that follows
    // must open nothing.
    ASSERT_TRUE(WaitUntil([award] { return award->getButtonState() == ButtonState::Disabled; }));
    Tap({WndId::Arena, ArenaWnd::kAward});
    EXPECT_FALSE(IsOpen(WndId::ArenaAward));

    GetLord().SetProp(en_Creature_PropID_ArenaRanking, 3);
    ASSERT_TRUE(WaitUntil([award] { return award->getButtonState() == ButtonState::Up; }));
    Tap({WndId::Arena, ArenaWnd::kAward});
    ASSERT_TRUE(IsOpen(WndId::ArenaAward));
    // Yesterday's rank already counts from 1 and is shown as given, 3 as 3, unlike the ladder's
    // index, where 9 reads "10".
    EXPECT_TRUE(Shows({WndId::ArenaAward}, "昨日排名:第3名"));
    Look("arena-award-shaded");
    EXPECT_EQ(Text({WndId::Arena, ArenaWnd::kRank}), "10") << "the ladder's own rank, counted from 1";
}

TEST_F(Arena, LeavingTheArenaWhileTheRankingSlidesBreaksNothing)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(EnterArena());
    Tap({WndId::Arena, ArenaWnd::kHeroes});
    ASSERT_TRUE(WaitUntil([this] { return IsOpen({WndId::Heroes, CHeroesWnd::kPages, 0}); }));
    // Sixteen heroes make three pages, so there is a next page for the drag to slide to.
    std::vector<SArenaHeroEntry> list(16);
    for (SArenaHeroEntry& entry : list)
        entry.name = FixedText<33>::Of("h");
    Push(MainId::Sort, SortMsg::ArenaHeroes, int32_t{0}, list);
    const engine::Point middle = CenterOf({WndId::Heroes, CHeroesWnd::kPages});
    Drag(middle, {middle.x - 300, middle.y});
    // If the page were not sliding at this moment, the test would not cover leaving in the middle
    // of a slide.
    ASSERT_TRUE(FindWnd<CHeroesWnd>(WndId::Heroes)->IsMoving());

    ClearSent();
    ASSERT_TRUE(ChangeMap());
    // The map change takes the lord out without the close button, so neither its request 36 nor a
    // challenge may go out, and the ranking is not asked again.
    EXPECT_THAT(Requests(), Not(Contains(AnyOf("36", StartsWith("63")))));
    EXPECT_THAT(Sent(), Not(Contains(Hex("11 1e"))));

    // The arena's answers, come late to the city, find no window and are dropped.
    ClearSent();
    Push(Hex("11 1d 01 00 00 00"));
    Push(MainId::Sort, SortMsg::ArenaHeroes, int32_t{0}, list);
    Push(Pack(SMessageHead{MainId::Report, ReportMsg::ArenaAward}, SArenaAwardInfo{1, 0, 5}));
    // Gives the late messages time to do any harm before the scene and the sent bytes are checked.
    Settle();
    EXPECT_EQ(SceneTag(), en_NodeIdentify_GameScene);
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST(ArenaHeroes, PagesHoldSixAfterTheFirstThree)
{
    // Past the first three, a started page counts as a whole one: 10 leaves 7, two pages, and 16
    // leaves 13, three pages. Exactly three heroes give 0 pages, while fewer give 1.
    const std::pair<size_t, int> cases[] = {{0, 1}, {2, 1}, {3, 0}, {4, 1}, {9, 1}, {10, 2}, {16, 3}};
    for (const auto& [entries, pages] : cases)
        EXPECT_EQ(CHeroesWnd::PageCount(entries), pages) << entries;
}

TEST_F(Arena, TheHeroRankingPagesBySwipesAndShowsAShortListAsItIs)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(EnterArena());
    Tap({WndId::Arena, ArenaWnd::kHeroes});
    ASSERT_TRUE(WaitUntil([this] { return IsOpen({WndId::Heroes, CHeroesWnd::kPages, 0}); }));
    // Builds heroes named h1, h2 and so on, with falling power, so a name tells the place in the
    // list.
    const auto entries = [](int count) {
        std::vector<SArenaHeroEntry> list;
        for (int i = 1; i <= count; ++i) {
            SArenaHeroEntry entry{};
            entry.head = 1011;
            entry.name = Format("h%d", i);
            entry.level = i;
            entry.power = 1000 - i;
            list.push_back(entry);
        }
        return list;
    };
    Push(MainId::Sort, SortMsg::ArenaHeroes, int32_t{0}, entries(16));
    const auto* heroes = FindWnd<CHeroesWnd>(WndId::Heroes);
    ASSERT_EQ(heroes->Pages(), 3);
    // After the first three, the pages hold h4 to h9, h10 to h15, and h16 alone, on page index 2.
    EXPECT_TRUE(Shows({WndId::Heroes, CHeroesWnd::kPages, 2}, "h16"));
    const engine::Point middle = CenterOf({WndId::Heroes, CHeroesWnd::kPages});
    Drag(middle, {middle.x - 300, middle.y});
    EXPECT_TRUE(heroes->IsMoving());
    // The slide has to end before Page() is read and the next drag begins.
    ASSERT_TRUE(WaitUntil([heroes] { return !heroes->IsMoving(); }));
    EXPECT_EQ(heroes->Page(), 1);
    Drag(middle, {middle.x + 300, middle.y});
    ASSERT_TRUE(WaitUntil([heroes] { return !heroes->IsMoving(); }));
    EXPECT_EQ(heroes->Page(), 0);
    Drag(middle, {middle.x + 300, middle.y});
    EXPECT_FALSE(heroes->IsMoving()) << "there is no page before the first";

    // Two heroes stand on their places; a broken length changes nothing.
    Push(MainId::Sort, SortMsg::ArenaHeroes, int32_t{0}, entries(2));
    EXPECT_EQ(heroes->Entries().size(), 2u);
    EXPECT_TRUE(Shows({WndId::Heroes}, "h2"));
    // The rows of the longer list must be gone, not just covered by the new ones.
    EXPECT_FALSE(Shows({WndId::Heroes}, "h16"));
    Buffer cut = Pack(int32_t{0}, entries(3));
    // One byte short, the data no longer divides into whole entries, so the two heroes from before
    // stay.
    cut.pop_back();
    Push(MainId::Sort, SortMsg::ArenaHeroes, cut);
    EXPECT_EQ(heroes->Entries().size(), 2u);
}

} // namespace
