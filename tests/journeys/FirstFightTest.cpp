/*
 * Plays a newcomer's first battle from the login to the return to the city. The fixture logs in
 * without a lord, taps the story away and creates one; the test then goes through menu, expedition
 * map, gate window, battle and result window. Scenes and windows are waited for between the taps,
 * because a tap needs its window to be there already. The outcome is read in two places: the
 * server's record of the gate and the client's own view of the next one.
 */
#include "ITollGatePart.h"
#include "core/login/CreateActorWnd.h"
#include "core/scenes/OpeningDirector.h"
#include "server/Lord.h"
#include "server/lord/Gates.h"
#include "tests/support/CampaignJourney.h"
#include "ui/Windows.h"
#include "windows/city/MenuWnd.h"
#include "windows/hero/CustomsWnd.h"
#include "windows/hero/FightResultWnd.h"
#include "world/Lord.h"
#include "world/battle/RingWnd.h"
#include "world/maps/MapState.h"

using namespace ::testing;

namespace {

using Customs = CCustomsWnd;

/// A player who has just made a lord goes on the expedition with the one hero that the lord starts with.
class FirstFight : public CampaignJourney {
protected:
    static constexpr int kFirstCity = server::ExpeditionCityId(1, 1);
    static constexpr int kFirstGate = server::GateId(kFirstCity, 1, 1);

    /// Logs in where the account has no lord, taps through the story and makes the lord that the window offers.
    [[nodiscard]] Result MakeLord()
    {
        if (auto in = LogIn(server::Realm::Newcomers); !in)
            return in;
        // Even taps go to (300, 500) and odd ones to (700, 200), until the creation window opens.
        // After sixty taps the loop gives up and the check below reports it.
        for (int tap = 0; tap < kTapsThroughTheStory && !IsOpen(WndId::CreateActor); ++tap)
            TapAt(tap % 2 ? kElsewhere : kAnywhere);
        if (!IsOpen(WndId::CreateActor))
            return AssertionFailure() << "no lord creation after the story";
        // The creation window may open before the director is gone, so the button is tapped only
        // once Current() is null.
        if (auto lifted = WaitUntil([] { return COpeningDirector::Current() == nullptr; }); !lifted)
            return lifted << " (the story stays)";
        Tap({WndId::CreateActor, CCreateActorWnd::kCreate});
        return WaitForScene(en_NodeIdentify_GameScene);
    }

private:
    static constexpr int kTapsThroughTheStory = 60;
    static constexpr engine::Point kAnywhere{300, 500};
    static constexpr engine::Point kElsewhere{700, 200};
};

TEST_F(FirstFight, ANewLordWinsTheFirstGateWithItsOneHeroAndTheNextGateOpens)
{
    ASSERT_TRUE(MakeLord());
    ASSERT_FALSE(GetLord().identity.veteran);
    ASSERT_EQ(GetLord().heroes.size(), 1u);
    Tap({WndId::Menu, CMenuWnd::kExpedition});
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_ExpedtionScene));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::ExpeditionMap); }));
    ASSERT_TRUE(OpenCity(kFirstCity));
    Wait(1);
    // Checked before the fight, so that the same question at the end proves a change.
    ASSERT_FALSE(LordPart<ITollGatePart>()->GetTollGate(server::GateId(kFirstCity, 1, 2))->IsUnLock());

    Tap({WndId::Customs, Customs::kFirstPage, 1, Customs::kAttack});
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_ExpedtionFightScene));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::Ring); }));
    EXPECT_EQ(g_ExpedtionData.gateId, kFirstGate);
    Wait(1.5);
    Look("first-fight");
    // The battle runs without a tap from the test, so this wait gets its own limit of 600.
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::FightResult); }, 600)) << "the battle is won";
    Wait(2.5);
    Look("first-fight-won");
    EXPECT_FALSE(IsOpen(WndId::PowerPromote));
    EXPECT_TRUE(FindWnd<CFightResultWnd>(WndId::FightResult)->GetResult().IsWon());
    // The rating is a grade and not a number of stars: 1 stands for five.
    EXPECT_EQ(GetLord().gates.at(kFirstGate).gate.rating, 1) << "five stars: the hero stands to the end";

    Tap({WndId::FightResult, CFightResultWnd::kConfirm});
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_ExpedtionScene));
    // The gate window comes back by itself after the scene change; nothing here taps the city
    // again.
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::Customs); }));
    EXPECT_TRUE(LordPart<ITollGatePart>()->GetTollGate(server::GateId(kFirstCity, 1, 2))->IsUnLock());
}

} // namespace
