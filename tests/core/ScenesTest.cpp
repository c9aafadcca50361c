/*
 * Runs the arena, area and expedition scenes on top of a city world whose map has been left, then
 * checks what they announce, what they send to the server and what they leave in the global state.
 * The scenes take their input from globals such as g_AreaDate and g_BattleData, so a test fills
 * those first, empties the sent list with TakeSent and only then calls a Scene() factory. Run puts
 * the result on screen and lets a moment pass before the checks. The exit window is tested apart,
 * on a bare UI stage with real taps.
 */
#include "IWndMgr.h"
#include "SceneTag.h"
#include "core/GlobalClient.h"
#include "core/XmlParser.h"
#include "core/scenes/AreaScene.h"
#include "core/scenes/ArenaScene.h"
#include "core/scenes/Exit.h"
#include "core/scenes/ExpeditionScene.h"
#include "engine/Director.h"
#include "protocol/Properties.h"
#include "tests/support/CityWorld.h"
#include "tests/support/Hex.h"
#include "tests/support/UiStage.h"
#include "ui/builder/WndSysHelper.h"
#include "ui/scene/EventScene.h"
#include "world/maps/MapState.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ScenesTest : public testing::Test, public CityWorld {
protected:
    // The globals outlive a single test, so they are reset here. Without this, a battleId of 9
    // left by the expedition test would still be set when another test builds its scene.
    ScenesTest()
    {
        // None of these scenes has the city's map.
        LeaveCity();
        g_iFightMode = FightMode::City;
        g_AreaDate = {};
        g_ExpedtionData = {};
        g_BattleData = {};
        g_GlobalClient.SetIsTaskLoadArea(0);
    }

    /// Runs the scene in place of the bare one of the fixture, which leaves the window manager's list with it.
    void Run(engine::Ref<engine::Scene> scene)
    {
        engine::Scene* old = engine::director().runningScene();
        // The cast tells a bare scene from a CEventScene. Only a bare one is taken off the list by
        // hand.
        if (old && !dynamic_cast<CEventScene*>(old))
            g_GlobalClient.GetWndMgr()->PopSceneFromCache(old);
        engine::director().replaceScene(scene);
        RunFor(0.1f);
    }

    static Buffer TagBytes(int32_t tag) { return Pack(tag); }
};

TEST_F(ScenesTest, EachSceneAnnouncesItsEntryAndExitWithItsTag)
{
    auto& entered = Hear(Response::SceneEnter, en_Src_Type_ID_Scene);
    auto& left = Hear(Response::SceneExit, en_Src_Type_ID_Scene);
    Run(CArenaScene::Scene());
    EXPECT_THAT(entered, ElementsAre(TagBytes(en_NodeIdentify_ArenaScene)));
    EXPECT_THAT(left, IsEmpty());

    Run(CAreaScene::Scene());
    // Both lists are references that keep growing and are not emptied between runs, so after the
    // second scene entered holds two tags in order while left holds only the arena's.
    EXPECT_THAT(left, ElementsAre(TagBytes(en_NodeIdentify_ArenaScene)));
    EXPECT_THAT(entered, ElementsAre(TagBytes(en_NodeIdentify_ArenaScene), TagBytes(en_NodeIdentify_AreaScene)));
}

TEST_F(ScenesTest, TheArenaAsksForItsOpponentsAndPrizeWhenItIsBuiltEvenIfNeverShown)
{
    // Drops what the setup sent. Run is not called here, so what follows comes from building the
    // scene alone.
    TakeSent();
    const auto arena = CArenaScene::Scene();
    EXPECT_THAT(TakeSent(), ElementsAre(Hex("11 1c"), Hex("0601 0100 363000")));
    EXPECT_EQ(g_iFightMode, FightMode::Arena);
}

TEST_F(ScenesTest, TheAreaSceneRestoresTheRememberedAreaOrTheLordsOwn)
{
    struct Case {
        const char* what;
        int taskLoad;
        SAreaData remembered;
        int lordArea; ///< -1: no lord.
        std::vector<Buffer> sent;
        int32_t areaAfter;
    };
    // The lord comes with the first row that has one, and stays.
    const Case cases[] = {
        {"no lord", 0, {}, -1, {}, 0},
        {"a task loads its own area", 1, {5, 2}, 7, {}, 0},
        {"the remembered page", 0, {5, 2}, 7, {Hex("0f 16  05000000 02000000")}, 5},
        {"the lord's area", 0, {}, 7, {Hex("0f 0e  07000000")}, 7},
        {"a lord outside any area", 0, {}, 0, {}, 0},
    };
    for (const Case& row : cases) {
        // A lordArea of 0 still asks for a lord, one who stands in no area. Only -1 means none,
        // and that row has to come first because the lord is not removed again.
        if (row.lordArea >= 0 && !Lord()) {
            // A lord is made on the city's map.
            EnterCity();
            AddOwnLord();
            LeaveCity();
        }
        if (Lord())
            Lord()->SetPropNum(en_Creature_PropID_AreaID, row.lordArea, 0);
        g_GlobalClient.SetIsTaskLoadArea(row.taskLoad);
        g_AreaDate = row.remembered;
        TakeSent();

        Run(CAreaScene::Scene());
        EXPECT_EQ(TakeSent(), row.sent) << row.what;
        // The task row starts with area 5 remembered and ends with 0, and nothing is sent. With no
        // memory and a lord in area 7, the scene asks for 7 and remembers it.
        EXPECT_EQ(g_AreaDate.areaId, row.areaAfter) << row.what;
        // The task flag serves for one scene only: it is 0 again after the run, even in the row
        // that set it to 1.
        EXPECT_EQ(g_GlobalClient.GetiIsTaskLoadArea(), 0) << row.what;
        EXPECT_EQ(g_iFightMode, FightMode::Area) << row.what;
    }
}

TEST_F(ScenesTest, TheExpeditionSceneOpensTheChosenCityBeforeTheCampaignBattle)
{
    g_ExpedtionData.cityId = 4;
    g_ExpedtionData.gateId = 2;
    g_BattleData.battleId = 9;
    Run(CExpeditionScene::Scene());
    // With both a city and a battle chosen the city wins, and the battle is cleared from 9 to 0.
    EXPECT_EQ(g_BattleData.battleId, 0);
    EXPECT_EQ(g_ExpedtionData.cityId, 4);
    EXPECT_EQ(g_ExpedtionData.gateMode, 1) << "a gate mode below 2 becomes 1";
    EXPECT_EQ(g_iFightMode, FightMode::Gate);

    // The fields left out fall back to their defaults, so the city of the first half is gone and
    // the battle decides. This time the gate is cleared and gate mode 3 is kept.
    g_ExpedtionData = {.gateId = 2, .gateMode = 3};
    g_BattleData.battleId = 9;
    Run(CExpeditionScene::Scene());
    EXPECT_EQ(g_BattleData.battleId, 9);
    EXPECT_EQ(g_ExpedtionData.gateId, 0);
    EXPECT_EQ(g_ExpedtionData.gateMode, 3);
    EXPECT_EQ(g_iFightMode, FightMode::Campaign);
}

} // namespace

namespace {

TEST(ExitWindow, LeavesTheGameOrTakesItsQuestionAway)
{
    UiStage stage;
    // The button ids in the markup have to match CExit::kConfirm and CExit::kCancel, because Find
    // looks the buttons up by them.
    const auto open = [&stage] {
        CXmlParser parser;
        parser.Parse(R"(<mainwnd id="1" rect="312,220,400,200">
            <button id="1" rect="40,30,140,54"/><button id="2" rect="220,30,140,54"/></mainwnd>)",
                     TIXML_ENCODING_UTF8);
        const auto window = engine::make<CExit>();
        EXPECT_TRUE(window->Create(&g_WndSysHelper, &stage.Desktop(), parser.GetRootNode()));
        stage.Desktop().addChild(window);
        return window;
    };

    const auto asked = open();
    stage.Tap(asked->Find(CExit::kCancel));
    stage.Step();
    EXPECT_EQ(asked->parent(), nullptr);
    EXPECT_FALSE(engine::director().isEnding());

    // Confirming comes last and needs a new window, since cancelling took the first away. Once the
    // director is ending, the check that cancelling leaves the game running could no longer hold.
    stage.Tap(open()->Find(CExit::kConfirm));
    EXPECT_TRUE(engine::director().isEnding());
}

} // namespace
