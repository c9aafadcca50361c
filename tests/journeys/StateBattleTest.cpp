/*
 * Checks the state battle window, first its sorting and camp names on their own, then the window
 * as a player meets it. The journey goes from the city to the steward, through his war errand to
 * the sign-up view, on to the battle view with its sample rows, and back to the city. OpenWar does
 * the walk and expects the player to be in the city already.
 */
#include "SceneTag.h"
#include "core/text/Gbk.h"
#include "protocol/WndId.h"
#include "tests/driver/Commands.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "windows/hero/StateBattleWnd.h"

#include <gmock/gmock.h>

using namespace ::testing;

namespace {

/// The steward's window and its errand of the war, as the practice server sends them.
constexpr int kStewardWnd = 60;
constexpr int kWarErrand = 11;

using War = StateBattleWnd;

// The camp is the same for each row, since the sorting test varies just the names and the kill
// counts.
engine::Ref<War::Kill> Kill(std::string_view name, int kills)
{
    auto kill = engine::make<War::Kill>();
    kill->camp = 1;
    kill->name = std::string(name);
    kill->kills = kills;
    return kill;
}

TEST(StateBattleRows, KillsSortMostFirstAndTiesKeepTheirOrder)
{
    // Expected order: d with 9, then b and e with 7, then a and c with 3. Within each tie the
    // earlier entry stays ahead, which gives "dbeac"; an unstable sort could swap them.
    const auto sorted = War::SortKills({Kill("a", 3), Kill("b", 7), Kill("c", 3), Kill("d", 9), Kill("e", 7)});
    std::string order;
    for (const auto& kill : sorted)
        order += kill->name;
    EXPECT_EQ(order, "dbeac");
    EXPECT_TRUE(War::SortKills({}).empty());
    // Camps run from 1 to 3. The numbers on either side, 0 and 4, must give an empty name.
    EXPECT_EQ(ToUtf8(War::CampName(3)), "吴");
    EXPECT_TRUE(War::CampName(0).empty());
    EXPECT_TRUE(War::CampName(4).empty());
}

class StateBattle : public CityJourney {
protected:
    [[nodiscard]] Result OpenWar()
    {
        if (Result gift = WaitForWelcomeGift(); !gift)
            return gift;
        if (Result met = MeetNpc(server::Npc::Steward); !met)
            return met;
        // Without this check the errand tap would go to a window that is not there, and the
        // failure would show up later with a less telling message.
        if (!IsOpen(kStewardWnd))
            return AssertionFailure() << "no steward's window";
        // The news on the roll line passes over every window; it has gone by when the pictures are taken.
        if (Result quiet = WaitUntil([this] { return !IsOpen(WndId::RollMsg); }); !quiet)
            return quiet;
        Look("steward");
        Tap({kStewardWnd, kWarErrand});
        return WaitUntil([this] { return IsOpen(WndId::StateBattle); });
    }
};

TEST_F(StateBattle, TheStewardOpensTheWarWhichSignsUpAndShowsItsSampleRows)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(OpenWar());
    EXPECT_TRUE(IsOpen({WndId::StateBattle, War::kSignUpView}));
    EXPECT_FALSE(IsOpen({WndId::StateBattle, War::kBattleView}));
    Look("state-battle-signup");

    Tap({WndId::StateBattle, War::kSignUpView, War::kSignUp});
    // There is no wait here: the tap itself has to switch from the sign-up view to the battle
    // view.
    EXPECT_FALSE(IsOpen({WndId::StateBattle, War::kSignUpView}));
    ASSERT_TRUE(IsOpen({WndId::StateBattle, War::kBattleView}));
    Look("state-battle");

    const auto* war = FindWnd<War>(WndId::StateBattle);
    ASSERT_TRUE(war);
    ASSERT_EQ(war->SortedKills().size(), 5u);
    for (size_t i = 0; i < war->SortedKills().size(); ++i) {
        const War::Kill& kill = *war->SortedKills()[i];
        // The sample rows are held to ranges and to falling order, not to exact figures: camps 1
        // to 3 and kills 1 to 20.
        EXPECT_THAT(kill.camp, AllOf(Ge(1), Le(3)));
        EXPECT_THAT(kill.kills, AllOf(Ge(1), Le(20)));
        if (i > 0) {
            EXPECT_GE(war->SortedKills()[i - 1]->kills, kill.kills);
        }
    }
    // Six notices were made; the first went out.
    ASSERT_EQ(war->Notices().size(), War::kMostNotices);
    EXPECT_EQ(ToUtf8(war->Notices().front()->winner), "飞机51号");
    EXPECT_EQ(ToUtf8(war->Notices().back()->loser), "飞机105号");
    EXPECT_TRUE(Shows({WndId::StateBattle, War::kBattleView, War::kNoticeArea}, "飞机55号"));
    EXPECT_FALSE(Shows({WndId::StateBattle, War::kBattleView, War::kNoticeArea}, "飞机50号"));
    EXPECT_TRUE(Shows({WndId::StateBattle, War::kBattleView, War::kKillArea}, "飞机60号"));
    EXPECT_EQ(Pictures({WndId::StateBattle, War::kBattleView, War::kKillArea}).size(), 5u);

    Tap({WndId::StateBattle, War::kBattleView, War::kInspire});
    Tap({WndId::StateBattle, War::kBattleView, War::kJoinBattle});
    const auto& dialogs = GetPlayer().Dialogs();
    // The index size() - 2 below would wrap round with fewer than two dialogs, so the test stops
    // here in that case. Counting from the end ignores dialogs shown earlier.
    ASSERT_GE(dialogs.size(), 2u);
    EXPECT_EQ(dialogs[dialogs.size() - 2].text, "鼓舞");
    EXPECT_EQ(dialogs.back().text, "参战");
    EXPECT_EQ(dialogs.back().title, "123");

    // Earlier requests are dropped so that the close button can be held to exactly one, "36".
    ClearSent();
    Tap({WndId::StateBattle, War::kClose});
    EXPECT_THAT(Requests(), ElementsAre("36"));
    EXPECT_FALSE(IsOpen(WndId::StateBattle));
    EXPECT_TRUE(WaitForScene(en_NodeIdentify_GameScene)) << "back in the city";
}

} // namespace
