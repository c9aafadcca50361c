/*
 * Sends the server's load messages to a running city and checks which scene or overlay follows. A
 * start with its kind and data puts up a loading screen, or an overlay over the scene that stays;
 * the finish of the same kind ends it. The tests read the running scene's tag, the overlay now
 * running and the announcements that a scene is about to be replaced. The fixture is itself the
 * city world, so its helpers are called directly.
 */
#include "IWndMgr.h"
#include "SceneTag.h"
#include "core/GlobalClient.h"
#include "engine/Director.h"
#include "protocol/Loading.h"
#include "protocol/WndId.h"
#include "tests/support/CityWorld.h"
#include "ui/XWindow.h"
#include "ui/scene/EventScene.h"
#include "ui/scene/LoadLayer.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SceneSwitchTest : public testing::Test, public CityWorld {
protected:
    // Marks a row whose kind puts up no loading screen: the tag must then be the one from before
    // the start.
    static constexpr int kPlainScene = -1;

    // An announcement carries the tag of the scene being left as the raw bytes of a 32-bit number.
    static Buffer TagBytes(int32_t tag)
    {
        const Bytes bytes = AsBytes(tag);
        return Buffer(bytes.begin(), bytes.end());
    }

    template <class... Data>
    void Start(uint16_t kind, Data... data)
    {
        Receive(MainId::Interact, InteractMsg::LoadStart, kind, data...);
        // The new screen is looked for after a short run, not straight after the message. Finish
        // has no such run, so its callers move the clock when they need to.
        RunFor(0.05f);
    }

    template <class... Data>
    void Finish(uint16_t kind, Data... data)
    {
        Receive(MainId::Interact, InteractMsg::LoadFinish, kind, data...);
    }
};

TEST_F(SceneSwitchTest, EachKindOfLoadPutsUpItsOwnScreenAndAnnouncesTheChange)
{
    struct Case {
        uint16_t kind;
        int screen; ///< The running scene's tag afterwards.
    };
    const Case cases[] = {
        {LoadKind::LoginGame, kPlainScene},
        {LoadKind::EntryArea, en_NodeIdentify_LoadScene},
        {LoadKind::EntryExpedition, en_NodeIdentify_LoadScene},
        {LoadKind::EntryBattle, kPlainScene},
        {LoadKind::EntryArena, en_NodeIdentify_LoadScene},
        {LoadKind::EntryAreaFight, en_NodeIdentify_LoadSceneEx},
        {LoadKind::EntryExpeditionFight, en_NodeIdentify_LoadSceneEx},
        {LoadKind::EntryBattleFight, en_NodeIdentify_LoadSceneEx},
        {LoadKind::EntryArenaFight, en_NodeIdentify_LoadSceneEx},
        {LoadKind::BackArea, en_NodeIdentify_LoadSceneEx},
        {LoadKind::BackExpedition, en_NodeIdentify_LoadSceneEx},
        {LoadKind::BackBattle, en_NodeIdentify_LoadSceneEx},
        {LoadKind::BackArena, en_NodeIdentify_LoadSceneEx},
        {LoadKind::EntryHunter, en_NodeIdentify_LoadScene},
        {LoadKind::ShamLoadLayer, kPlainScene},
        {99, kPlainScene},
    };
    auto& announced = Hear(Response::SceneWillReplace, en_Src_Type_ID_Scene);
    for (const Case& row : cases) {
        // Each row starts from the city again, because a loading screen left by the row before
        // would keep the next one from appearing.
        EnterCity();
        const int32_t left = RunningSceneTag();
        announced.clear();
        Start(row.kind);
        EXPECT_EQ(RunningSceneTag(), row.screen == kPlainScene ? left : row.screen) << "kind " << row.kind;
        // One announcement is due for each row, even where no screen follows and for the unknown
        // kind 99.
        EXPECT_THAT(announced, ElementsAre(TagBytes(left))) << "kind " << row.kind;
    }
}

TEST_F(SceneSwitchTest, TheWayBackToTheCityNeedsAKnownMapAndWholeData)
{
    auto& announced = Hear(Response::SceneWillReplace, en_Src_Type_ID_Scene);
    const int32_t left = RunningSceneTag();
    // The first start lacks half of the entry point, the second names map 7, which is not known,
    // and the third has a byte too many. Each leaves the scene as it was.
    Start(LoadKind::BackCity, uint16_t{1}, int16_t{2});
    Start(LoadKind::BackCity, uint16_t{7}, SBackCity{}.entry);
    Start(LoadKind::BackCity, uint16_t{1}, tagPOINTS{2, 5}, uint8_t{0});
    EXPECT_EQ(RunningSceneTag(), left);
    EXPECT_EQ(announced.size(), 3u) << "announced all the same";

    Start(LoadKind::BackCity, SBackCity{1, {2, 5}});
    EXPECT_EQ(RunningSceneTag(), en_NodeIdentify_LoadScene);
    Start(LoadKind::EntryArea);
    EXPECT_EQ(RunningSceneTag(), en_NodeIdentify_LoadScene) << "one loading screen at a time";
}

TEST_F(SceneSwitchTest, AFinishCountsOnlyForTheScreenOfItsKind)
{
    Start(LoadKind::EntryArea);
    auto* screen = engine::director().runningScene();
    // Finishes of other kinds are ignored. The check compares the scene object and not its tag, so
    // a fresh screen with the same tag would be noticed.
    Finish(LoadKind::EntryAreaFight);
    Finish(LoadKind::LoginGame);
    RunFor(3);
    EXPECT_EQ(engine::director().runningScene(), screen);

    Finish(LoadKind::EntryArea);
    RunFor(3);
    EXPECT_EQ(RunningSceneTag(), en_NodeIdentify_AreaScene);
}

TEST_F(SceneSwitchTest, EveryStartEndsTheWaitingOverlayAndAGeneralOverlayKeepsTheScene)
{
    auto& announced = Hear(Response::SceneWillReplace, en_Src_Type_ID_Scene);
    // Asked for twice, the waiting overlay must still be gone after a single start.
    g_GlobalClient.FireEventStarShamLoadLayer();
    g_GlobalClient.FireEventStarShamLoadLayer();
    ASSERT_TRUE(CTransitionLayer::Running(CShamLoadLayer::kShamTag));
    Start(LoadKind::GeneralLayer, SGeneralLayer{0, 0});
    RunFor(1);
    EXPECT_FALSE(CTransitionLayer::Running(CShamLoadLayer::kShamTag));
    // A general overlay lies over the scene and does not replace it, so there is nothing to
    // announce.
    EXPECT_THAT(announced, IsEmpty());

    auto* overlay = dynamic_cast<CLoadLayer*>(CTransitionLayer::Running());
    ASSERT_TRUE(overlay);
    Start(LoadKind::GeneralLayer, SGeneralLayer{0, 9});
    EXPECT_EQ(CTransitionLayer::Running(), overlay) << "a second one is ignored";
    // With the short runs inside Start the overlay has now been up for about 0.05 + 1 + 0.05 + 3.5
    // = 4.6 s, past its limit of 4 s.
    RunFor(3.5f);
    EXPECT_FALSE(CTransitionLayer::Running()) << "closed by itself after 4 s";

    // Carries the window id without the field that follows it.
    Start(LoadKind::GeneralLayer, uint16_t{0});
    Finish(LoadKind::GeneralLayer);
    EXPECT_FALSE(CTransitionLayer::Running()) << "short data is dropped";
}

TEST_F(SceneSwitchTest, AGeneralOverlayBuildsItsWindowHiddenAndShowsItWhenItCloses)
{
    constexpr uint16_t kHelp = WndId::FAQ;
    Start(LoadKind::GeneralLayer, SGeneralLayer{kHelp, 0});
    XWindow* help = g_GlobalClient.GetWndMgr()->GetWnd(kHelp, g_GlobalClient.GetDeskTop());
    ASSERT_TRUE(help);
    EXPECT_FALSE(help->isVisible()) << "built under the overlay, out of sight";

    // The finish names the same window as the start. The overlay closes within the message itself,
    // with no run of the clock in between.
    Finish(LoadKind::GeneralLayer, kHelp);
    EXPECT_FALSE(CTransitionLayer::Running());
    EXPECT_TRUE(help->isVisible()) << "shown as the overlay goes";
}

} // namespace
