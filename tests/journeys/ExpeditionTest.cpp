/*
 * Drives the expedition map and its city window by taps and drags, then checks what the player
 * sees, which requests go out and what the server's answers change. A typical journey enters the
 * expedition, opens a city, perhaps picks a mode, and attacks a gate, whose battle record then
 * comes back. The chosen chapter, city, mode and gate are read from the global g_ExpedtionData.
 * ClearSent has to precede a tap whose requests are compared exactly, and a BattleEar has to exist
 * before the attack whose record it should catch.
 */
#include "ITollGatePart.h"
#include "IWorldMapPart.h"
#include "SceneTag.h"
#include "core/net/Send.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "protocol/Request.h"
#include "server/Lord.h"
#include "server/lord/Gates.h"
#include "server/lord/Heroes.h"
#include "tests/support/CampaignJourney.h"
#include "tests/support/DecodedFight.h"
#include "ui/Windows.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XGrade.h"
#include "ui/widgets/XTapMenu.h"
#include "windows/city/MenuWnd.h"
#include "windows/common/PromptWnd.h"
#include "windows/hero/CustomsWnd.h"
#include "world/Lord.h"
#include "world/maps/ExpeditionMapWnd.h"
#include "world/maps/MapState.h"

using namespace ::testing;

namespace {

using Map = CExpeditionMapWnd;
using Customs = CCustomsWnd;

// TheMap and TheCustoms dereference the found window without a check, so call them only once
// EnterExpedition or OpenCity has been asserted and the window is known to be open.
class Expedition : public CampaignJourney {
protected:
    // First city of chapter 3, absent from the map until gate 10 of the frontier city's mode 1 is
    // won.
    static constexpr int kNextCity = server::ExpeditionCityId(3, 1);

    static Map& TheMap() { return *FindWnd<Map>(WndId::ExpeditionMap); }
    static Customs& TheCustoms() { return *FindWnd<Customs>(WndId::Customs); }
};

TEST_F(Expedition, TheMapShowsTheOpenCitiesByChapterAndTheirStars)
{
    ASSERT_TRUE(EnterExpedition());
    Wait(1);
    Look("map");
    EXPECT_EQ(TheMap().GetMaxChapter(), 2);
    EXPECT_EQ(TheMap().GetCurChapter(), 2) << "the map opens on the last chapter";
    EXPECT_TRUE(IsOpen({WndId::ExpeditionMap, Map::kStrip, kFrontierCity}));
    EXPECT_FALSE(Find({WndId::ExpeditionMap, Map::kStrip, kNextCity}));
    // Each city of the second chapter but the frontier is won whole: 100 of 100 stars, less the ratings.
    EXPECT_THAT(Text({WndId::ExpeditionMap, Map::kStarCount}), Not(IsEmpty()));

    // Dragging 350 units to the right, from x 60 to x 410 at one height, turns the map back one
    // chapter, here from 2 to 1.
    Drag(engine::Point{60, 520}, engine::Point{410, 520});
    Wait(1);
    EXPECT_EQ(TheMap().GetCurChapter(), 1);
    Look("map-chapter1");

    Tap({WndId::ExpeditionMap, Map::kFormation});
    EXPECT_TRUE(IsOpen(WndId::Formation));
}

TEST_F(Expedition, AnAttackGoesOutAndItsBattleRecordArrivesWhole)
{
    ASSERT_TRUE(EnterExpedition());
    ASSERT_TRUE(OpenCity(kFrontierCity));
    Wait(1);
    Look("customs");
    // GateId takes city, mode and gate number. With five gates to a page, gate 10 is the fifth on
    // the second page (10 = 5 + 5), which is why the attack below is tapped under kSecondPage, 5.
    const int frontier = server::GateId(kFrontierCity, 1, 10);
    EXPECT_EQ(g_ExpedtionData.gateId, frontier) << "the first gate not yet beaten";
    EXPECT_EQ(TheCustoms().GetPageFlag(), 0) << "its page shows";

    // The ear must be listening before the tap, because the record arrives as a consequence of the
    // attack.
    BattleEar ear;
    ClearSent();
    Tap({WndId::Customs, Customs::kSecondPage, 5, Customs::kAttack});
    EXPECT_THAT(Requests(), Contains("8?1=" + std::to_string(frontier)));
    ASSERT_TRUE(WaitUntil([&] { return !ear.records.empty(); }));
    const SDecodedFight battle = DecodeFight(ear.records.front());
    ASSERT_TRUE(battle.accepted);
    ASSERT_TRUE(battle.Left() && battle.Right());
    EXPECT_EQ(battle.Right()->Creatures().size(), 9u);
    EXPECT_TRUE(battle.Result().IsWon());
    Look("attack");
}

TEST_F(Expedition, AWonFrontierGateOpensTheNextModeAndTheNextCity)
{
    ASSERT_TRUE(EnterExpedition());
    ASSERT_TRUE(OpenCity(kFrontierCity));
    const int frontier = server::GateId(kFrontierCity, 1, 10);
    EXPECT_EQ(TheCustoms().GetUnlockAnimationMode(), 0) << "a first visit never animates";
    BattleEar ear;
    Tap({WndId::Customs, Customs::kSecondPage, 5, Customs::kAttack});
    ASSERT_TRUE(WaitUntil([&] { return !ear.records.empty(); }));
    ASSERT_TRUE(WaitUntil([] { return LordPart<IWorldMapPart>()->GetWoldMapItem(kNextCity) != nullptr; }));
    const ITollGate* won = LordPart<ITollGatePart>()->GetTollGate(frontier);
    ASSERT_TRUE(won);
    EXPECT_THAT(won->GetPropNum(TollGateProp::Rating), AllOf(Ge(1), Le(5)));
    EXPECT_TRUE(LordPart<ITollGatePart>()->GetTollGate(server::GateId(kFrontierCity, 2, 1))->IsUnLock());

    // The battle is left unwatched, as its result window leaves it at the end.
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_ExpedtionFightScene));
    SendRequest(Request::LeaveFight, 2);
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_LoadSceneEx));
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_ExpedtionScene));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::Customs); })) << "the city is still chosen";
    EXPECT_EQ(g_ExpedtionData.gateId, frontier) << "the last gate stays chosen";
    // The value is the mode just unlocked: 0 on the first visit above, 2 now that gate 10 of mode
    // 1 is beaten.
    EXPECT_EQ(TheCustoms().GetUnlockAnimationMode(), 2);
    // newCityId names the city to be revealed until the map has drawn the way to it; its return to
    // 0 is what the test later takes as the end of the animation.
    EXPECT_EQ(g_ExpeditionUnlockData.newCityId, kNextCity);
    Wait(0.6);
    Look("unlocked-mode");

    Tap({WndId::Customs, Customs::kClose});
    EXPECT_FALSE(IsOpen(WndId::Customs));
    // The button already exists but stays hidden until the path has been drawn, so visibility is
    // tested instead of presence.
    EXPECT_FALSE(Find<XButton>({WndId::ExpeditionMap, Map::kStrip, kNextCity})->isVisible());
    Wait(0.4);
    EXPECT_TRUE(TheMap().IsBusy()) << "the way to the new city is drawn dot by dot";
    Wait(1.5);
    Look("new-city-path");
    ASSERT_TRUE(WaitUntil([] { return g_ExpeditionUnlockData.newCityId == 0; }));
    EXPECT_FALSE(TheMap().IsBusy());
    EXPECT_TRUE(IsOpen({WndId::ExpeditionMap, Map::kStrip, kNextCity}));
    EXPECT_EQ(TheMap().GetCurChapter(), 3);
    Wait(1);
    Look("new-city");

    // The new chapter's battles wait for its stars; the way out leads back to the city.
    Tap({WndId::ExpeditionMap, Map::kStrip, server::CampaignBattleId(107)});
    EXPECT_TRUE(WaitForText("\"官渡之战\"地图收集30颗星星解锁"));
    EXPECT_FALSE(IsOpen(WndId::BattleNews));
    ClearSent();
    Tap({WndId::ExpeditionMap, Map::kExit});
    EXPECT_THAT(Requests(), ElementsAre("36"));
    EXPECT_EQ(g_ExpedtionData.cityId, 0);
    EXPECT_EQ(g_ExpedtionData.chapter, 3);
    EXPECT_TRUE(WaitForScene(en_NodeIdentify_GameScene));
}

TEST_F(Expedition, ALostGateKeepsItsRatingAndTakesAnAttempt)
{
    ASSERT_TRUE(EnterExpedition());
    const int city = server::ExpeditionCityId(2, 1);
    ASSERT_TRUE(OpenCity(city));
    Tap({WndId::Customs, Customs::kModes, 3});
    Wait(1);
    const int gateId = g_ExpedtionData.gateId;
    EXPECT_EQ(gateId, server::GateId(city, 3, 5)) << "every gate is open, so the last one is chosen";
    // The pointer is kept across the battle and read again afterwards, so the test relies on the
    // part updating this gate object in place.
    const ITollGate* gate = LordPart<ITollGatePart>()->GetTollGate(gateId);
    ASSERT_TRUE(gate);
    const int rating = gate->GetPropNum(TollGateProp::Rating);
    const int hits = gate->GetPropNum(TollGateProp::HitsLeft);
    // With 2 attempts left the label would read 2/3.
    EXPECT_EQ(Text({WndId::Customs, Customs::kDetailHolder, Customs::kDetail, Customs::kHits}),
              std::to_string(hits) + "/3");
    Look("customs-mode3");

    BattleEar ear;
    Tap({WndId::Customs, Customs::kFirstPage, 5, Customs::kAttack});
    ASSERT_TRUE(WaitUntil([&] { return !ear.records.empty(); }));
    const SDecodedFight battle = DecodeFight(ear.records.front());
    ASSERT_TRUE(battle.accepted);
    EXPECT_FALSE(battle.Result().IsWon());
    EXPECT_THAT(battle.Result().goods, IsEmpty());
    // Waiting for the lower count first proves that the gate's update has arrived; only then does
    // an unchanged rating mean that the loss left it alone.
    ASSERT_TRUE(WaitUntil([&] { return gate->GetPropNum(TollGateProp::HitsLeft) == hits - 1; }));
    EXPECT_EQ(gate->GetPropNum(TollGateProp::Rating), rating);
}

TEST_F(Expedition, ALockedModeTellsWhyAndKeepsTheModeThatWasChosen)
{
    ASSERT_TRUE(EnterExpedition());
    ASSERT_TRUE(OpenCity(kFrontierCity));
    const int chosen = g_ExpedtionData.gateId;
    // Each mode needs the one before it: the text for mode 3 asks for the hard mode to be cleared,
    // the one for mode 2 for the normal mode. Neither is cleared here, so both taps must leave
    // mode 1, its gate and its menu entry chosen.
    for (const auto& [mode, why] : {std::pair{3, "通关困难难度后开启"}, std::pair{2, "通关普通难度后开启"}}) {
        Tap({WndId::Customs, Customs::kModes, mode});
        EXPECT_TRUE(WaitForText(why));
        EXPECT_EQ(g_ExpedtionData.gateMode, 1);
        EXPECT_EQ(g_ExpedtionData.gateId, chosen);
        EXPECT_EQ(Find<XTapMenu>({WndId::Customs, Customs::kModes})->GetHoldTap()->tag(), 1);
    }
    Look("locked-mode");
}

TEST_F(Expedition, AStrategyIsAskedForOnce)
{
    ASSERT_TRUE(EnterExpedition());
    const int city = server::ExpeditionCityId(2, 1);
    ASSERT_TRUE(OpenCity(city));
    Wait(1);
    const int gate = g_ExpedtionData.gateId;
    // This city is already won whole, so the last gate of mode 1 is chosen, not a first unbeaten
    // one.
    ASSERT_EQ(gate, server::GateId(city, 1, 10));
    ASSERT_TRUE(IsOpen({WndId::Customs, Customs::kActions, Customs::kStrategy})) << "the gate has a recorded battle";

    BattleEar ear;
    ClearSent();
    // The battle's loading screen takes the map's place at once.
    const engine::Ref<XButton> strategy = Find<XButton>({WndId::Customs, Customs::kActions, Customs::kStrategy});
    // The Ref keeps the button alive after the scene that held it is replaced, so IsEnabled can
    // still be read below.
    Tap(strategy.get());
    EXPECT_THAT(Requests(), ElementsAre("88?1=" + std::to_string(gate)));
    EXPECT_TRUE(g_ExpedtionData.watchesStrategy);
    // A disabled button takes no second tap, which keeps the request from being sent twice.
    EXPECT_FALSE(strategy->IsEnabled());
    ASSERT_TRUE(WaitUntil([&] { return !ear.records.empty(); }));
    EXPECT_TRUE(DecodeFight(ear.records.front()).accepted);
}

TEST_F(Expedition, TheDropOfTheChosenGateOpensItsCard)
{
    ASSERT_TRUE(EnterExpedition());
    ASSERT_TRUE(OpenCity(kFrontierCity));
    Wait(1);
    Tap({WndId::Customs, Customs::kDetailHolder, Customs::kDetail, Customs::kDropBox});
    EXPECT_TRUE(IsOpen(WndId::AttackLookEquipment));
}

TEST_F(Expedition, HeroesThatCaughtUpWithTheMainCityAreNamedBeforeALateCityIsAttacked)
{
    // The lord is changed on the server while still in the city, so the new gate and level are in
    // place before the expedition map is opened.
    ASSERT_TRUE(EnterCity());
    server::Lord& lord = GetLord();
    // Settling gate 10 as won opens kNextCity, which OpenCity needs further down.
    server::SettleGate(lord, server::GateId(kFrontierCity, 1, 10), true, 1);
    server::Hero& own = server::OwnHero(lord);
    server::SetHeroProp(lord, own, en_Creature_PropID_Level, 60);
    Tap({WndId::Menu, CMenuWnd::kExpedition});
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::ExpeditionMap); }));
    ASSERT_TRUE(OpenCity(kNextCity));
    Wait(1);
    ClearSent();
    Tap({WndId::Customs, Customs::kFirstPage, 1, Customs::kAttack});
    EXPECT_THAT(Requests(), IsEmpty()) << "the warning comes first";
    ASSERT_TRUE(IsOpen(WndId::Prompt));
    EXPECT_THAT(Text(WndId::Prompt), HasSubstr(ToUtf8(own.context.shown.name.Str()) + "的角色等级已追上主城等级"));
    Look("warning");
    Tap({WndId::Prompt, CPromptWnd::kConfirm});
    EXPECT_THAT(Requests(), ElementsAre("8?1=" + std::to_string(server::GateId(kNextCity, 1, 1))));
}

// The hero gets the same level 60 as in the test before, so what keeps the prompt away is the
// city, which comes before kNextCity.
TEST_F(Expedition, AnEarlierCityIsAttackedWithoutTheWarning)
{
    ASSERT_TRUE(EnterCity());
    server::Lord& lord = GetLord();
    server::SetHeroProp(lord, server::OwnHero(lord), en_Creature_PropID_Level, 60);
    Tap({WndId::Menu, CMenuWnd::kExpedition});
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::ExpeditionMap); }));
    ASSERT_TRUE(OpenCity(kFrontierCity));
    Wait(1);
    ClearSent();
    Tap({WndId::Customs, Customs::kSecondPage, 5, Customs::kAttack});
    EXPECT_THAT(Requests(), ElementsAre("8?1=" + std::to_string(server::GateId(kFrontierCity, 1, 10))));
    EXPECT_FALSE(IsOpen(WndId::Prompt));
}

TEST_F(Expedition, AGateWithoutAttemptsLeftCannotBeAttackedOrPutOnHook)
{
    ASSERT_TRUE(EnterExpedition());
    // The map opens on chapter 2, so it is turned back before the first city of chapter 1 is
    // opened.
    Drag(engine::Point{60, 520}, engine::Point{410, 520});
    Wait(1);
    ASSERT_TRUE(OpenCity(server::ExpeditionCityId(1, 1)));
    Tap({WndId::Customs, Customs::kModes, 3});
    Wait(1);
    // This gate's three attempts are all used up, which disables both the attack button and the
    // on-hook button.
    EXPECT_EQ(Text({WndId::Customs, Customs::kDetailHolder, Customs::kDetail, Customs::kHits}), "0/3");
    EXPECT_FALSE(Find<XButton>({WndId::Customs, Customs::kFirstPage, 5, Customs::kAttack})->IsEnabled());
    EXPECT_FALSE(Find<XButton>({WndId::Customs, Customs::kActions, Customs::kOnHook})->IsEnabled());
    Look("spent");
}

} // namespace
