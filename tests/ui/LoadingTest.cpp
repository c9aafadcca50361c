/*
 * Checks the loading screens that stand between two scenes, and the overlay that covers the
 * desktop for a while. A loading scene builds its target within its first frames, but moves on to
 * it only after Start, once it is finished or out of time. The tests replace the running scene,
 * step the stage and compare the tag of the scene that then runs. The screen at work is found
 * through CTransitionLayer::Running, which is null when there is none.
 */
#include "SceneTag.h"
#include "core/XmlParser.h"
#include "core/scenes/LoadScene.h"
#include "core/scenes/LoadSceneEx.h"
#include "engine/Caches.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "tests/support/ScratchAssets.h"
#include "tests/support/UiStage.h"
#include "ui/scene/LoadLayer.h"
#include "ui/scene/TransitionAction.h"

#include <functional>
#include <gmock/gmock.h>

namespace {

class LoadingTest : public testing::Test {
protected:
    static int RunningTag() { return engine::director().runningScene()->tag(); }

    /// Runs the scene, starts its loading screen and lets the frame that builds the target pass.
    CTransitionLayer* Show(engine::Ref<engine::Scene> scene)
    {
        // EXPECT is used here because ASSERT works only in functions that return void.
        EXPECT_NE(scene, nullptr);
        engine::director().replaceScene(scene);
        stage.Step(2);
        CTransitionLayer* screen = CTransitionLayer::Running();
        EXPECT_NE(screen, nullptr);
        screen->Start();
        return screen;
    }

    UiStage stage;
};

TEST_F(LoadingTest, TheBarRunsToItsEndBeforeTheTargetShowsHoweverSoonTheServerFinishes)
{
    CTransitionLayer* screen = Show(CLoadScene::Scene({en_SceneClass_Area}));
    EXPECT_EQ(CLoadScene::Scene({en_SceneClass_Area}), nullptr) << "a second loading screen of the same kind";
    // The server is done at once, yet the bar still needs its time: after 29 frames the loading
    // scene runs, and after 33 the target does.
    screen->Finish();
    stage.Step(29);
    EXPECT_EQ(RunningTag(), en_NodeIdentify_LoadScene);
    stage.Step(4);
    EXPECT_EQ(RunningTag(), en_NodeIdentify_AreaScene);
}

TEST_F(LoadingTest, ThePicturesOfTheSceneLeftAreDroppedBeforeTheTargetIsBuilt)
{
    // A picture that the scene being left shows, and neither the loading screen nor its target.
    constexpr std::string_view kLeftBehind = "common/arena_icon.png";
    {
        // The block ends this reference to the scene. Held any longer, it would keep the scene and
        // its sprite alive, and with them the picture.
        const auto left = engine::make<engine::Scene>();
        left->addChild(engine::Sprite::fromPicture(kLeftBehind));
        engine::director().replaceScene(left);
    }
    stage.Step();
    // Makes sure that the picture was loaded at all; otherwise its absence below would prove
    // nothing.
    ASSERT_NE(engine::textures().find(kLeftBehind), nullptr);

    Show(CLoadScene::Scene({en_SceneClass_Area}));
    // Likewise, the picture must be gone at a moment when the target already exists.
    ASSERT_NE(CTransitionLayer::Running()->GetTargetScene(), nullptr);
    EXPECT_EQ(engine::textures().find(kLeftBehind), nullptr) << "kept while the target was built";
}

TEST_F(LoadingTest, ABattleScreenThatTimesOutGoesBackOrOnToAMapOrElseStays)
{
    // `ends` is the tag of the scene that runs after the time-out. The tag of the loading scene
    // itself means that the screen found nowhere to go and stays.
    const struct {
        en_SceneClass target, previous;
        int ends;
    } cases[] = {
        // Into a battle of the area: back to the area.
        {en_SceneClass_AreaFight, en_SceneClass_Area, en_NodeIdentify_AreaScene},
        // Back from a battle, with nothing to go back to: on to the map.
        {en_SceneClass_Expedition, en_SceneClass_Min, en_NodeIdentify_ExpedtionScene},
        {en_SceneClass_Arena, en_SceneClass_Min, en_NodeIdentify_ArenaScene},
        // A campaign's battles have no scene to go back to, and neither does the way back from them.
        {en_SceneClass_BattleFight, en_SceneClass_Battle, en_NodeIdentify_LoadSceneEx},
        {en_SceneClass_Battle, en_SceneClass_Min, en_NodeIdentify_LoadSceneEx},
        // The login is no scene that a battle screen builds.
        {en_SceneClass_AreaFight, en_SceneClass_Login, en_NodeIdentify_LoadSceneEx},
    };
    for (const auto& [target, previous, ends] : cases) {
        SCOPED_TRACE(target);
        // Leaves the loading scene of the case before, so that each case starts without a loading
        // screen.
        stage.ChangeScene();
        stage.Step();
        CTransitionLayer* screen = Show(CLoadSceneEx::Scene(target, previous, nullptr));
        // The limit is 30 seconds. The scene is checked after 29 of them, and again 10 frames past
        // the limit.
        stage.Step(29 * Player::kFramesPerSecond);
        EXPECT_EQ(RunningTag(), en_NodeIdentify_LoadSceneEx) << "before its time";
        stage.Step(Player::kFramesPerSecond + 10);
        EXPECT_EQ(RunningTag(), ends);
        // The screen is read only while its own scene still runs, since it may be gone once
        // another scene has taken over.
        if (ends == en_NodeIdentify_LoadSceneEx) {
            EXPECT_EQ(screen->GetTargetScene(), nullptr) << "the abandoned target is kept";
        }
    }
}

TEST_F(LoadingTest, EachFormBuildsOnlyTheKindsOfSceneThatBelongToIt)
{
    // The scenes are made by functions so that each comes into being inside the loop, after the
    // screen before it has been left.
    const struct {
        const char* what;
        std::function<engine::Ref<engine::Scene>()> make;
        int target; ///< The tag of the scene built; 0 for none.
    } cases[] = {
        {"the login", [] { return CLoadScene::Scene({en_SceneClass_Login}); }, en_NodeIdentify_LoginScene},
        {"a battle without its screen", [] { return CLoadScene::Scene({en_SceneClass_ArenaFight}); }, 0},
        {"a map after a battle", [] { return CLoadSceneEx::Scene(en_SceneClass_Arena, en_SceneClass_Min, nullptr); },
         en_NodeIdentify_ArenaScene},
        {"the login after a battle",
         [] { return CLoadSceneEx::Scene(en_SceneClass_Login, en_SceneClass_Min, nullptr); }, 0},
        {"the city after a battle", [] { return CLoadSceneEx::Scene(en_SceneClass_Game, en_SceneClass_Min, nullptr); },
         0},
        {"anything but the city after the login", [] { return CLoginLoadScene::Scene({en_SceneClass_Area}); }, 0},
    };
    for (const auto& [what, make, target] : cases) {
        SCOPED_TRACE(what);
        stage.ChangeScene();
        stage.Step();
        // The loading screen itself appears even where it builds no target. Finish is not called,
        // so the target can be read while the screen is still running.
        const engine::Scene* built = Show(make())->GetTargetScene();
        EXPECT_EQ(built ? built->tag() : 0, target);
    }
}

TEST_F(LoadingTest, NothingEndsBeforeTheStartAndProgressStaysInItsBounds)
{
    CTransitionLayer* screen = CTransitionLayer::Running();
    EXPECT_EQ(screen, nullptr);
    const auto layer = CLoadScene::Scene({en_SceneClass_Area});
    engine::director().replaceScene(layer);
    stage.Step(2);
    screen = CTransitionLayer::Running();
    // Finish without Start has no effect, even after 20 seconds.
    screen->Finish();
    stage.Step(Player::kFramesPerSecond * 20);
    EXPECT_EQ(RunningTag(), en_NodeIdentify_LoadScene);
    EXPECT_FALSE(screen->IsStart());

    // The answer does not tell whether the value took effect: this call answers false, and yet 150
    // is then cut to 80.
    EXPECT_FALSE(screen->SetCurMaxProgress(80));
    EXPECT_TRUE(screen->SetCurProgress(150));
    EXPECT_EQ(screen->GetCurProgress(), 80);
    EXPECT_TRUE(screen->SetMaxProgress(0));
    // Answers true although the speed then reads 0.6 and not -1.
    EXPECT_TRUE(screen->SetSpeed(-1));
    EXPECT_EQ(screen->GetSpeed(), 0.6f);
}

TEST_F(LoadingTest, ActionsTakeAWindowIdOfFourBytesAndNothingElse)
{
    const CTransitionActionFactory& factory = *CTransitionActionFactory::GetInstance();
    const uint8_t id[4] = {103, 0, 0, 0};
    EXPECT_NE(factory.CreateAction(TransitionActionType::ShowWnd, id), nullptr);
    // The same id cut to three bytes is refused, as is a type that the factory does not know in
    // the next check.
    EXPECT_EQ(factory.CreateAction(TransitionActionType::ShowWnd, Bytes(id).first(3)), nullptr);
    EXPECT_EQ(factory.CreateAction(static_cast<TransitionActionType>(4), id), nullptr);
}

TEST_F(LoadingTest, AnOverlayOfNoSecondsClosesOnTheNextFrameAndGivesTheDesktopBack)
{
    // The test adds the overlay to no scene; Start alone makes it the running screen. The
    // reference held here keeps it alive for the comparison.
    const auto overlay = CLoadLayer::Create(0);
    overlay->Start();
    EXPECT_EQ(CTransitionLayer::Running(), overlay.get());
    EXPECT_FALSE(stage.Desktop().isTouchEnabled()) << "nothing beneath it can be touched";
    stage.Step();
    EXPECT_EQ(CTransitionLayer::Running(), nullptr);
    EXPECT_TRUE(stage.Desktop().isTouchEnabled());
}

struct SPromptCase {
    const char* table;
    const char* shows; ///< Empty for no tip.
};

/// The tips are read once and kept, so each table has a test of its own that reads it afresh and leaves none behind.
class LoadingPromptTest : public testing::TestWithParam<SPromptCase> {
protected:
    // Forgetting before the test makes it read its own table, and forgetting afterwards keeps that
    // table from the tests that follow.
    LoadingPromptTest() { ForgetXmlTables(); }
    ~LoadingPromptTest() override { ForgetXmlTables(); }
};

TEST_P(LoadingPromptTest, ShowsOneOfTheTipsOrNoneForABadTable)
{
    // The folder must be filled before the stage is made, because the stage is given it as a place
    // to look for assets.
    ScratchAssets assets;
    assets.Write("scp/loadingprompt.xml", GetParam().table);
    UiStage stage({1024, 640}, {assets.Folder()});
    engine::director().replaceScene(CLoadScene::Scene({en_SceneClass_Area}));
    stage.Step();
    const engine::Label* tip = nullptr;
    for (const auto& child : engine::director().runningScene()->children()) {
        // The layer is there for a bad table too, but without children, so `tip` stays null.
        if (dynamic_cast<const CLoadingPromptLayer*>(child.get()) && !child->children().empty())
            tip = dynamic_cast<const engine::Label*>(child->children().front().get());
    }
    if (std::string_view(GetParam().shows).empty()) {
        EXPECT_EQ(tip, nullptr);
        return;
    }
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->text(), GetParam().shows);
    // Centred on the width of 1024, and 32 below the top of the 640 high stage.
    EXPECT_EQ(tip->position(), (engine::Point{512, 608}));
}

// The first table has the same text twice, so the result is the same whichever tip is picked. A
// table without MAXNUM still gives its tip. A MAXNUM of 0 or below gives none, and neither does a
// tip with id 1 where MAXNUM is 1, because ids count from 0. The last table is not well-formed
// XML. The tests are named by index since test names may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Tables, LoadingPromptTest,
    testing::Values(SPromptCase{R"(<r MAXNUM="2"><p id="0" detail="勤练兵"/><p id="1" detail="勤练兵"/></r>)",
                                "勤练兵"},
                    SPromptCase{R"(<r><p id="0" detail="屯田"/></r>)", "屯田"},
                    SPromptCase{R"(<r MAXNUM="0"><p id="0" detail="a"/></r>)", ""},
                    SPromptCase{R"(<r MAXNUM="-3"><p id="0" detail="a"/></r>)", ""},
                    SPromptCase{R"(<r MAXNUM="1"><p id="1" detail="a"/></r>)", ""}, SPromptCase{"<r", ""}),
    [](const auto& info) { return "Table" + std::to_string(info.index); });

} // namespace
