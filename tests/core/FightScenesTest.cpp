/*
 * Takes the game from the city through the loading screen into each kind of fight and follows one
 * battle record on the way. The record counts only between two moments: after the loading screen
 * has built its target scene and before that scene runs. The second test needs no scenes: it
 * writes the city and battle ids into the globals that the map lookup reads and compares the map
 * ids that come back.
 */
#include "IWndMgr.h"
#include "SceneTag.h"
#include "core/GlobalClient.h"
#include "core/scenes/FightScene.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "protocol/Loading.h"
#include "protocol/Messages.h"
#include "tests/support/BattleRecord.h"
#include "tests/support/CityWorld.h"
#include "tests/support/Hex.h"
#include "tests/support/ScratchAssets.h"
#include "ui/XDesktop.h"
#include "ui/scene/EventScene.h"
#include "ui/scene/TransitionLayer.h"
#include "world/battle/RingWnd.h"
#include "world/maps/MapState.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace {

/// The window's place in its desktop's drawing order: a later window is drawn over an earlier one.
std::ptrdiff_t DrawingPlace(const engine::Node* window)
{
    // The window must have a parent; its child list then holds the window, so the search can't run
    // off the end.
    const auto& windows = window->parent()->children();
    return std::ranges::find(windows, window, &engine::Ref<engine::Node>::get) - windows.begin();
}

class FightScenesTest : public testing::Test, public CityWorld {
protected:
    FightScenesTest()
    {
        // Ids left over from another test would otherwise steer the map lookup, as the second test
        // sets both.
        g_ExpedtionData = {};
        g_BattleData = {};
    }

    /// The battle window of the fight scene that the running loading screen has built.
    static CRingWnd* TargetRing()
    {
        // Each step passes a null on instead of following it, so a call made before the target
        // scene exists gives null, which the test can assert on.
        const CTransitionLayer* loading = CTransitionLayer::Running();
        engine::Scene* target = loading ? loading->GetTargetScene() : nullptr;
        XDesktop* desktop = target ? g_GlobalClient.GetWndMgr()->GetDesktop(target) : nullptr;
        return desktop ? dynamic_cast<CRingWnd*>(g_GlobalClient.GetWndMgr()->GetWnd(WndId::Ring, desktop)) : nullptr;
    }
};

TEST_F(FightScenesTest, TheRecordReachesTheBattleWindowWithTheMapOfItsScene)
{
    struct Case {
        uint16_t load;
        int sceneTag;
        int mapId;
        const char* picture;
    };
    for (const Case& c :
         {Case{LoadKind::EntryAreaFight, en_NodeIdentify_AreaFightScene, 15007, "fight/map/area.jpg"},
          Case{LoadKind::EntryArenaFight, en_NodeIdentify_ArenaFightScene, 15009, "fight/map/arena.jpg"},
          Case{LoadKind::EntryExpeditionFight, en_NodeIdentify_ExpedtionFightScene, 15001, "fight/map/plain.jpg"}}) {
        SCOPED_TRACE(c.sceneTag);
        EnterCity();
        Receive(MainId::Interact, InteractMsg::LoadStart, c.load);
        // Before the loading screen has built its fight scene, a record goes nowhere.
        Receive(MainId::Battle, BattleMsg::Record, Hex(kShuBattle));
        // Long enough to build the target scene, but it must not reach that scene's start, or the
        // next record would be ignored.
        RunFor(0.1f);
        CRingWnd* ring = TargetRing();
        ASSERT_TRUE(ring);
        // A record kept from before the scene was built would have shown the window by now.
        EXPECT_FALSE(ring->isVisible()) << "hidden until a record comes";
        const XWindow* news = g_GlobalClient.GetWndMgr()->GetWnd(WndId::RollMsg, ring->GetDesktop());
        ASSERT_TRUE(news);
        const engine::Point home = news->position();
        EXPECT_NE(home, CFightScene::kNewsPlace);
        EXPECT_TRUE(g_GlobalClient.GetWndMgr()->GetWnd(WndId::ActionFloatMsg, ring->GetDesktop()));

        Receive(MainId::Battle, BattleMsg::Record, Hex(kShuBattle));
        // The same record is sent in each case, so the differing map ids can only come from the
        // scene.
        EXPECT_EQ(ring->GetMapID(), c.mapId);
        ASSERT_TRUE(ring->isVisible());
        const auto* background = dynamic_cast<const engine::Sprite*>(ring->children().front().get());
        ASSERT_TRUE(background && background->texture());
        EXPECT_THAT(background->texture()->name(), testing::EndsWith(c.picture)) << "the map id came first";

        Receive(MainId::Interact, InteractMsg::LoadFinish, c.load);
        // At most 600 steps of 0.05 are run, 30 seconds of game time, so a load that never ends
        // fails the assertion below instead of hanging.
        for (int frame = 0; frame < 600 && RunningSceneTag() != c.sceneTag; ++frame)
            RunFor(0.05f);
        ASSERT_EQ(RunningSceneTag(), c.sceneTag);
        EXPECT_EQ(news->position(), CFightScene::kNewsPlace) << "the news runs below the field";
        EXPECT_GT(DrawingPlace(news), DrawingPlace(ring)) << "and is drawn over it";
        // Once the fight scene runs, a record has no loading screen to go through.
        const int packets = ring->GetPlayMgr()->GetFightPaketNum();
        Receive(MainId::Battle, BattleMsg::Record, Hex(kShuBattle));
        EXPECT_EQ(ring->GetPlayMgr()->GetFightPaketNum(), packets);

        EnterCity();
        // The pointer is still used after the fight scene is left, so the news window has to
        // outlive the change of scene.
        EXPECT_EQ(news->position(), home) << "and back in its place after the battle";
    }
}

TEST_F(FightScenesTest, TheMapOfAnExpeditionOrCampaignBattleComesFromTheGateMapTable)
{
    g_ExpedtionData.cityId = 1002;
    EXPECT_EQ(CExpeditionFightScene::GetMapID(), 7322);
    g_ExpedtionData.cityId = 1999;
    EXPECT_EQ(CExpeditionFightScene::GetMapID(), 15001) << "a city that the table lacks";
    g_BattleData.battleId = 2103;
    EXPECT_EQ(CBattleFightScene::GetMapID(), 15002);
    g_BattleData.battleId = 2107;
    EXPECT_EQ(CBattleFightScene::GetMapID(), 15004) << "the snow of the third chapter";
    g_BattleData.battleId = 2999;
    EXPECT_EQ(CBattleFightScene::GetMapID(), 0) << "a campaign battle that the table lacks";
    EXPECT_EQ(CAreaFightScene::GetMapID(), 15007);
    EXPECT_EQ(CArenaFightScene::GetMapID(), 15009);

    // A table that cannot be read gives no picture, whichever the battle.
    ScratchAssets assets;
    // The text breaks off inside the city element, so it isn't well-formed XML although it names
    // the very row asked for. The result is 0 and not the 15001 of a missing city: an unreadable
    // table and a missing row are told apart.
    assets.Write("scp/tollgatemap.xml", "<tollgatemap><city id=\"1002\" imgid=\"7322\"");
    g_ExpedtionData.cityId = 1002;
    EXPECT_EQ(CExpeditionFightScene::GetMapID(), 0);
    g_BattleData.battleId = 2103;
    EXPECT_EQ(CBattleFightScene::GetMapID(), 0);
}

} // namespace
