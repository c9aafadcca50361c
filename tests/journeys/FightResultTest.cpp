#include "ITollGatePart.h"
#include "SceneTag.h"
#include "engine/Director.h"
#include "engine/ProgressTimer.h"
#include "protocol/Messages.h"
#include "server/Lord.h"
#include "server/lord/Gates.h"
#include "tests/support/CampaignJourney.h"
#include "tests/support/DecodedFight.h"
#include "tests/support/Hex.h"
#include "ui/Windows.h"
#include "ui/XDesktop.h"
#include "ui/XMainWnd.h"
#include "ui/scene/SceneLayer.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XViewbox.h"
#include "windows/common/PromptWnd.h"
#include "windows/hero/BattleNews.h"
#include "windows/hero/CustomsWnd.h"
#include "windows/hero/FightResultWnd.h"
#include "windows/hero/HeroAttrWnd.h"
#include "windows/hero/PowerPromoteWnd.h"
#include "windows/hero/TollGateStarSortWnd.h"
#include "world/Lord.h"
#include "world/battle/FightRecord.h"
#include "world/battle/IFightReplay.h"
#include "world/maps/ExpeditionMapWnd.h"
#include "world/maps/MapState.h"

using namespace ::testing;

namespace {

using Map = CExpeditionMapWnd;
using Customs = CCustomsWnd;
using Won = CFightResultWnd;
using Lost = CPowerPromoteWnd;
using News = CBattleNews;

/// The battle window's part at the end of a battle: the replay that the result windows ask for.
struct StandInRing final : XMainWnd, IFightReplay {
    // Only counts, so a test can tell that the replay button reached the battle window without
    // anything being played.
    void Repeat() override { ++replays; }
    int replays = 0;
};

// FightOnStage must run before ShowResult, since the result windows open over the scene and the
// ring it puts in place. StarsShown and GoodsNamesStandUnderTheirCells dereference the win window
// unchecked, so it has to be open.
class FightResult : public CampaignJourney {
protected:
    static constexpr int kBattle = server::CampaignBattleId(server::kFirstCampaignBattle);

    /// Waits for the battle's record and its loading screen, and puts a scene of the fight's kind in its place,
    /// holding a battle window that has played the battle to its end. Answers the battle's result.
    SFightResult FightOnStage(BattleEar& ear, int sceneTag)
    {
        // Google Test allows ASSERT only in functions returning void, so the checks here are
        // EXPECT and the code goes on after a failure; that is why the next line guards against an
        // empty list before calling back().
        EXPECT_TRUE(WaitUntil([&] { return !ear.records.empty(); }));
        const SDecodedFight decoded = ear.records.empty() ? SDecodedFight{} : DecodeFight(ear.records.back());
        EXPECT_TRUE(decoded.accepted);
        EXPECT_TRUE(WaitForScene(en_NodeIdentify_LoadSceneEx));
        engine::director().replaceScene(engine::make<CSceneLayer>()->BuildScene(sceneTag, {}));
        EXPECT_TRUE(WaitForScene(sceneTag));
        m_ring = engine::make<StandInRing>();
        RunningDesktop()->addChild(m_ring, 0, WndId::Ring);
        return decoded.Result();
    }

    /// What window 300 does once its battle is over.
    void ShowResult(const SFightResult& result)
    {
        // Both windows implement IFightResultWnd, so one path serves win and loss. The cast yields
        // null if no window opened or if it lacks the interface.
        auto* window =
            dynamic_cast<IFightResultWnd*>(OpenWnd(result.IsWon() ? WndId::FightResult : WndId::PowerPromote));
        ASSERT_TRUE(window);
        dynamic_cast<XWindow*>(window)->setVisible(true);
        // The result is stored first because ShowResult takes no argument and draws from what the
        // window holds.
        window->SetResult(result);
        window->ShowResult();
    }

    /// Whether each prize goods cell has a name centred under it, clear of the cell.
    static bool GoodsNamesStandUnderTheirCells()
    {
        const auto& children = FindWnd(WndId::FightResult)->children();
        int cells = 0;
        for (const engine::Node* child : children) {
            const auto* cell = dynamic_cast<const XViewbox*>(child);
            if (!cell || !cell->GetBackGroundBitmap())
                continue;
            ++cells;
            const engine::Rect box = cell->GetBackGroundBitmap()->worldBoundingBox();
            const bool named = std::ranges::any_of(children, [&](const engine::Node* other) {
                const auto* label = dynamic_cast<const XLabel*>(other);
                if (!label)
                    return false;
                const engine::Rect name = label->worldTransform().apply(label->GetHitRect());
                // The y axis points up, so below means smaller y. The name's centre may be off by
                // less than 1, and its top edge must lie within 20 units under the cell: for a
                // cell with its bottom at 200, a top edge at 200 or 181 passes, while 201 or 180
                // fails.
                return std::abs(name.center().x - box.center().x) < 1 && name.maxY() <= box.minY()
                       && name.maxY() > box.minY() - 20;
            });
            if (!named)
                return false;
        }
        // Without a single cell the answer is false, so a window that shows no prizes cannot pass.
        return cells > 0;
    }

    // A star is counted by its ProgressTimer, a direct child of the win window, so adding another
    // timer there for something else would change this count.
    int StarsShown() const
    {
        int stars = 0;
        for (const engine::Node* child : FindWnd(WndId::FightResult)->children())
            if (dynamic_cast<const engine::ProgressTimer*>(child))
                ++stars;
        return stars;
    }

    // Each FightOnStage call puts a new ring here, so the replay count starts again from 0. The
    // Ref keeps the ring readable after its scene is gone.
    engine::Ref<StandInRing> m_ring;
};

TEST_F(FightResult, AWonGateShowsItsStarsPrizesAndFireworksAndLeadsBackToTheGateMap)
{
    ASSERT_TRUE(EnterExpedition());
    ASSERT_TRUE(OpenCity(kFrontierCity));
    Wait(1);
    BattleEar ear;
    Tap({WndId::Customs, Customs::kSecondPage, 5, Customs::kAttack});
    const SFightResult result = FightOnStage(ear, en_NodeIdentify_ExpedtionFightScene);
    ASSERT_TRUE(result.IsWon());
    ASSERT_GT(result.silver, 0);
    ShowResult(result);
    Wait(2.2);
    Look("fight-won");
    EXPECT_EQ(StarsShown(), Won::StarsOf(result.grade));
    EXPECT_TRUE(Shows(WndId::FightResult, "+" + std::to_string(result.silver)));
    EXPECT_TRUE(IsOpen({WndId::FightResult, Won::kPrizeMark}));
    EXPECT_EQ(FindWnd<Won>(WndId::FightResult)->GetResult().goods, result.goods);
    EXPECT_TRUE(GoodsNamesStandUnderTheirCells());

    Tap({WndId::FightResult, Won::kReplay});
    EXPECT_EQ(m_ring->replays, 1);
    EXPECT_FALSE(IsOpen(WndId::FightResult)) << "the replay plays under no result window";
    ShowResult(result);

    ClearSent();
    Tap({WndId::FightResult, Won::kConfirm});
    EXPECT_THAT(Requests(), ElementsAre("64?1=2"));
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_ExpedtionScene));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::Customs); })) << "back at the gates of the same city";
}

// FightOnStage is not used here: the real battle window plays the record, opens the result by
// itself, and after a replay opens it a second time. The limit of 200 given to WaitUntil leaves
// room for a whole battle.
TEST_F(FightResult, ABattleWindowPlaysTheAttackToItsResultWhoseReplayEndsThereAgain)
{
    ASSERT_TRUE(EnterExpedition());
    ASSERT_TRUE(OpenCity(kFrontierCity));
    Wait(1);
    Tap({WndId::Customs, Customs::kSecondPage, 5, Customs::kAttack});
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_ExpedtionFightScene));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::FightResult); }, 200));
    Wait(2.5);
    Look("fight-won-after-battle");
    EXPECT_EQ(StarsShown(), Won::StarsOf(FindWnd<Won>(WndId::FightResult)->GetResult().grade));
    EXPECT_GE(StarsShown(), 1) << "every win has its stars";
    EXPECT_TRUE(IsOpen({WndId::FightResult, Won::kPrizeMark}));

    Tap({WndId::FightResult, Won::kReplay});
    EXPECT_FALSE(IsOpen(WndId::FightResult));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::FightResult); }, 200)) << "the replay ends in it again";
    ClearSent();
    Tap({WndId::FightResult, Won::kConfirm});
    EXPECT_THAT(Requests(), ElementsAre("64?1=2"));
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_ExpedtionScene));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::Customs); }));
}

TEST_F(FightResult, ALostGateShowsTheLossWindowWhoseHintOpensTheHeroes)
{
    ASSERT_TRUE(EnterExpedition());
    const int city = server::ExpeditionCityId(2, 1);
    ASSERT_TRUE(OpenCity(city));
    Tap({WndId::Customs, Customs::kModes, 3});
    Wait(1);
    BattleEar ear;
    Tap({WndId::Customs, Customs::kFirstPage, 5, Customs::kAttack});
    SFightResult result = FightOnStage(ear, en_NodeIdentify_ExpedtionFightScene);
    ASSERT_FALSE(result.IsWon());
    // What a lost battle may still bring, which the practice server never gives: no plus sign before it.
    result.silver = 120;
    result.repute = 3;
    ShowResult(result);
    Wait(3);
    Look("fight-lost");
    EXPECT_TRUE(IsOpen(WndId::PowerPromote));
    EXPECT_TRUE(Shows(WndId::PowerPromote, "120"));
    EXPECT_TRUE(Shows(WndId::PowerPromote, "3"));
    EXPECT_FALSE(Shows(WndId::PowerPromote, "+120"));
    EXPECT_TRUE(IsOpen({WndId::PowerPromote, Lost::kPrizeMark}));
    EXPECT_TRUE(Find<XButton>({WndId::PowerPromote, Lost::kAttackAgain})->IsEnabled()) << "from the gate map";

    Tap({WndId::PowerPromote, Lost::kGrowStronger});
    Settle();
    ASSERT_TRUE(IsOpen(WndId::HeroAttr)) << "the scripts' advice";
    EXPECT_FALSE(IsOpen(WndId::PowerPromote)) << "the heroes are not drawn beneath the loss";
    Look("fight-lost-heroes");
    // Closing the heroes gives back the loss window, whose buttons are the only way off the battlefield.
    Tap({WndId::HeroAttr, CHeroAttrWnd::kClose});
    ASSERT_TRUE(IsOpen(WndId::PowerPromote));
    ClearSent();
    Tap({WndId::PowerPromote, Lost::kConfirm});
    EXPECT_THAT(Requests(), ElementsAre("64?1=2"));
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_ExpedtionScene));
}

TEST_F(FightResult, AttackingAgainFromTheWinSendsTheSameGate)
{
    ASSERT_TRUE(EnterExpedition());
    ASSERT_TRUE(OpenCity(kFrontierCity));
    Wait(1);
    const int gate = g_ExpedtionData.gateId;
    BattleEar ear;
    Tap({WndId::Customs, Customs::kSecondPage, 5, Customs::kAttack});
    SFightResult result = FightOnStage(ear, en_NodeIdentify_ExpedtionFightScene);
    // Two heroes fell: four stars; and the prizes that the practice server never gives.
    result.grade = 2;
    // The values differ from one another so that each label tested below, +30, +5 and +2, points
    // to one field.
    result.bonus = 30;
    result.flags = 5;
    result.armyOrders = 2;
    ShowResult(result);
    Wait(2);
    EXPECT_EQ(StarsShown(), 4);
    EXPECT_EQ(Text({WndId::FightResult, Won::kBonus}), "+30");
    EXPECT_TRUE(IsOpen({WndId::FightResult, Won::kBonusMark}));
    EXPECT_TRUE(Shows(WndId::FightResult, "+5"));
    EXPECT_TRUE(Shows(WndId::FightResult, "+2"));
    Look("fight-won-4stars");

    // After a strategy was watched the gate is not attacked again from here.
    g_ExpedtionData.watchesStrategy = true;
    // The window is closed and shown anew after each change of the flag, so that the button's
    // state is worked out with the value just set.
    CloseWnd(WndId::FightResult);
    ShowResult(result);
    EXPECT_FALSE(Find<XButton>({WndId::FightResult, Won::kAttackAgain})->IsEnabled());
    g_ExpedtionData.watchesStrategy = false;
    CloseWnd(WndId::FightResult);
    ShowResult(result);
    // The button must agree with CanAttackAgain whatever the answer. The skip below then drops
    // only the part that needs an enabled button, after the checks above have run.
    ASSERT_EQ(Won::CanAttackAgain(), Find<XButton>({WndId::FightResult, Won::kAttackAgain})->IsEnabled());
    if (!Won::CanAttackAgain())
        GTEST_SKIP() << "the lord has no army order or no room in the bag";
    ClearSent();
    Tap({WndId::FightResult, Won::kAttackAgain});
    EXPECT_THAT(Requests(), ElementsAre("8?1=" + std::to_string(gate)));
    EXPECT_FALSE(IsOpen(WndId::FightResult));
}

TEST_F(FightResult, TheBattleNewsResetsASpentGateAndFightsAnother)
{
    ASSERT_TRUE(EnterExpedition());
    Drag(engine::Point{60, 520}, engine::Point{410, 520});
    Wait(1);
    Tap({WndId::ExpeditionMap, Map::kStrip, kBattle});
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::BattleNews); }));
    EXPECT_EQ(g_iFightMode, FightMode::Campaign);
    Wait(2.5);
    Look("battle-news");
    const News& news = *FindWnd<News>(WndId::BattleNews);
    // Entries have consecutive ids from kFirstEntry and count from 0 like the gates of a battle:
    // entry i stands for CampaignGateId(kBattle, i), so the last entry is gate 3.
    for (int i = 0; i < News::kEntries; ++i) {
        EXPECT_EQ(news.GetGateIn(i), server::CampaignGateId(kBattle, i));
        EXPECT_TRUE(IsOpen({WndId::BattleNews, News::kFirstEntry + i})) << "the entry animation showed " << i;
    }
    EXPECT_EQ(Text({WndId::BattleNews, News::kFirstEntry, News::kName}), "张角");
    EXPECT_EQ(Text({WndId::BattleNews, News::kLastEntry, News::kHitsLeft}), "0次");
    // The action button has two uses: at 0 attempts it reads 重置 (reset), and with attempts left it
    // reads 挑战 (challenge) and attacks.
    EXPECT_EQ(Text({WndId::BattleNews, News::kLastEntry, News::kAction}), "重置");

    // The drop of the first entry opens its card.
    Tap({WndId::BattleNews, News::kFirstEntry, News::kDrops, 0});
    EXPECT_TRUE(IsOpen(WndId::AttackLookEquipment));
    CloseWnd(WndId::AttackLookEquipment);

    // Without gold a reset is not even asked for.
    const int64_t gold = GetLord().Prop(en_Creature_PropID_HoldGold);
    GetLord().SetProp(en_Creature_PropID_HoldGold, 0);
    // The gold is set on the server, but the shortage is noticed on the client without a request,
    // so the tap must wait until the client's own copy is 0.
    ASSERT_TRUE(WaitUntil([] { return LordProp(en_Creature_PropID_HoldGold) == 0; }));
    ClearSent();
    Tap({WndId::BattleNews, News::kLastEntry, News::kAction});
    EXPECT_THAT(Requests(), IsEmpty());
    EXPECT_TRUE(WaitForText("元宝不足"));
    GetLord().SetProp(en_Creature_PropID_HoldGold, static_cast<int>(gold));
    ASSERT_TRUE(WaitUntil([gold] { return LordProp(en_Creature_PropID_HoldGold) == gold; }));

    const int spent = server::CampaignGateId(kBattle, 3);
    ClearSent();
    Tap({WndId::BattleNews, News::kLastEntry, News::kAction});
    // The reset takes two steps: request 14 carries the gate and is followed by a prompt, and
    // confirming that sends request 89, which brings the attempts from 0 to 2.
    EXPECT_THAT(Requests(), ElementsAre("14?1=25&2=" + std::to_string(spent)));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::Prompt); }));
    Look("battle-news-reset");
    Tap({WndId::Prompt, CPromptWnd::kConfirm});
    EXPECT_THAT(Requests(), Contains("89?1=" + std::to_string(spent)));
    ASSERT_TRUE(WaitUntil([this] { return Text({WndId::BattleNews, News::kLastEntry, News::kHitsLeft}) == "2次"; }));
    EXPECT_EQ(Text({WndId::BattleNews, News::kLastEntry, News::kAction}), "挑战");
    EXPECT_TRUE(Find<XWindow>({WndId::BattleNews, News::kFirstEntry})->IsEnabled()) << "enabled again";

    // A later update of another gate is drawn where that gate stands, not into the entry that asked for the reset.
    STollGateWithDetail* other = server::Find(GetLord().gates, server::CampaignGateId(kBattle, 1));
    ASSERT_TRUE(other);
    // Changing the server's gate shows nothing by itself; SendGate pushes it to the client. Entry
    // 1 must then read 1次 while the last entry, where the reset was asked for, keeps 2次 and its
    // name.
    other->detail.hitsLeft = 1;
    server::SendGate(GetLord(), *other);
    ASSERT_TRUE(WaitUntil([this] {
        return Text({WndId::BattleNews, News::kFirstEntry + 1, News::kHitsLeft}) == "1次";
    }));
    EXPECT_EQ(Text({WndId::BattleNews, News::kLastEntry, News::kHitsLeft}), "2次");
    EXPECT_EQ(Text({WndId::BattleNews, News::kLastEntry, News::kName}), "曹操");

    BattleEar ear;
    ClearSent();
    Tap({WndId::BattleNews, News::kFirstEntry + 1, News::kAction});
    EXPECT_THAT(Requests(), ElementsAre("9?1=" + std::to_string(server::CampaignGateId(kBattle, 1))));
    const SFightResult result = FightOnStage(ear, en_NodeIdentify_BattleFightScene);
    ShowResult(result);
    Wait(1);
    // Won::kAttackAgain is used for either window, so both must keep the same id for this button.
    EXPECT_FALSE(
        Find<XButton>({result.IsWon() ? WndId::FightResult : WndId::PowerPromote, Won::kAttackAgain})->IsEnabled())
        << "a campaign battle is not attacked again from its result";
    ClearSent();
    if (result.IsWon())
        Tap({WndId::FightResult, Won::kConfirm});
    else
        Tap({WndId::PowerPromote, Lost::kConfirm});
    EXPECT_THAT(Requests(), Contains("64?1=2")) << "a campaign battle goes back as a gate's does";
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_ExpedtionScene));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::BattleNews); })) << "the same battle's news again";
}

TEST_F(FightResult, TheStarRankingListsTheLordAmongItsRivals)
{
    ASSERT_TRUE(EnterExpedition());
    for (const unsigned id : {WndId::ActorAttr, WndId::ActionFloatMsg, WndId::Animation})
        EXPECT_TRUE(FindWnd(id)) << "the expedition scene builds window " << id << " after the ranking";
    EXPECT_FALSE(IsOpen(WndId::TollGateStarSort));
    Tap({WndId::ExpeditionMap, Map::kStarRanking});
    // Waits for the first row and not just the window, because the rows come with the server's
    // answer.
    ASSERT_TRUE(WaitUntil([this] { return IsOpen({WndId::TollGateStarSort, CTollGateStarSortWnd::kFirstRow}); }));
    Wait(0.5);
    Look("star-ranking");
    const auto& rows = FindWnd<CTollGateStarSortWnd>(WndId::TollGateStarSort)->GetRows();
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_TRUE(std::ranges::any_of(
        rows, [this](const STollGateStartSortItem& row) { return row.name.View() == GetLord().Name(); }));
    EXPECT_EQ(Text({WndId::TollGateStarSort, CTollGateStarSortWnd::kFirstRow, 1}), "卧龙先生");
    EXPECT_EQ(Text({WndId::TollGateStarSort, CTollGateStarSortWnd::kFirstRow, 2}), "812");

    Tap({WndId::TollGateStarSort, CTollGateStarSortWnd::kClose});
    ASSERT_TRUE(WaitUntil([this] { return !IsOpen(WndId::TollGateStarSort); }));
}

TEST_F(FightResult, TheStarRankingTakesWholeRowsAndTheLaterOfTwoOfARank)
{
    ASSERT_TRUE(EnterExpedition());
    Tap({WndId::ExpeditionMap, Map::kStarRanking});
    ASSERT_TRUE(WaitUntil([this] { return IsOpen({WndId::TollGateStarSort, CTollGateStarSortWnd::kFirstRow}); }));
    const auto row = [](int rank, std::string_view name, int first) {
        STollGateStartSortItem item{};
        item.rank = rank;
        item.name = std::string(name);
        item.first = first;
        item.second = 1;
        return item;
    };
    // A rank is a place in the list: rank r fills row kFirstRow + r - 1, whatever the order of
    // arrival. Of the two rows of rank 1, b comes later and wins; rank 7 fills the last row, rank
    // 8 lies past it and is dropped, and rank 2, which nobody holds, leaves its row hidden.
    const std::vector<STollGateStartSortItem> rows = {row(1, "a", 10), row(8, "far", 3), row(1, "b", 20),
                                                      row(7, "g", 5)};
    Push(MainId::Sort, SortMsg::GateStars, rows);
    Settle();
    using Sort = CTollGateStarSortWnd;
    EXPECT_EQ(Text({WndId::TollGateStarSort, Sort::kFirstRow, Sort::kName}), "b");
    EXPECT_EQ(Text({WndId::TollGateStarSort, Sort::kFirstRow, Sort::kFirstNumber}), "20");
    EXPECT_EQ(Text({WndId::TollGateStarSort, Sort::kLastRow, Sort::kName}), "g");
    EXPECT_FALSE(Find<XWindow>({WndId::TollGateStarSort, Sort::kFirstRow + 1})->isVisible());

    // One row as it travels: rank, four bytes not read, the name in 33, the second number, the first.
    std::string digits = "11 21 01 00 00 00 ff ff ff ff 63";
    // With the 63 before them, these 32 zero bytes fill the 33 of the name, so a row takes 4 + 4 +
    // 33 + 4 + 4 = 49 bytes.
    for (int i = 0; i < 32; ++i)
        digits += " 00";
    digits += " 09 00 00 00 2a 00 00 00";
    Push(Hex(digits));
    EXPECT_EQ(Text({WndId::TollGateStarSort, Sort::kFirstRow, Sort::kName}), "c");
    // The numbers travel lowest byte first, and the second one ahead of the first: 2a is 2 * 16 +
    // 10 = 42.
    EXPECT_EQ(Text({WndId::TollGateStarSort, Sort::kFirstRow, Sort::kFirstNumber}), "42");
    EXPECT_EQ(Text({WndId::TollGateStarSort, Sort::kFirstRow, Sort::kSecondNumber}), "9");

    // One byte short of four whole rows. The list is refused as a whole: the three complete rows
    // are not kept either, and the rows shown before are cleared.
    Buffer cut = Pack(rows);
    cut.pop_back();
    Push(MainId::Sort, SortMsg::GateStars, cut);
    Settle();
    EXPECT_THAT(FindWnd<Sort>(WndId::TollGateStarSort)->GetRows(), IsEmpty());
    EXPECT_FALSE(Find<XWindow>({WndId::TollGateStarSort, Sort::kFirstRow})->isVisible());
}

} // namespace
