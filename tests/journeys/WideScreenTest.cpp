#include "SceneTag.h"
#include "core/GlobalClient.h"
#include "core/script/BrightAreaSprite.h"
#include "engine/Director.h"
#include "protocol/Properties.h"
#include "server/Lord.h"
#include "tests/driver/Commands.h"
#include "tests/support/CityJourney.h"
#include "windows/city/MenuWnd.h"

#include <gmock/gmock.h>

using namespace ::testing;

namespace {

constexpr int kDesktopTag = 1000;
/// The tag under which the script puts its guide on the running scene.
constexpr int kGuideTag = 7100;

/// The client on a 1280 × 720 screen, played through the driver's commands, which speak in design points.
class WideScreen : public CityJourney {
protected:
    WideScreen() { m_options.size = {1280, 720}; }

    std::string Send(std::string_view line) { return RunCommand(GetPlayer(), line); }
};

TEST_F(WideScreen, TheCityFillsTheScreenAndTheDriverTapsInDesignPoints)
{
    ASSERT_TRUE(EnterCity());
    const engine::Scene* scene = engine::director().runningScene();
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->contentSize(), (engine::Size{1280, 720}));
    const engine::Node* desktop = scene->childByTag(kDesktopTag);
    ASSERT_TRUE(desktop);
    EXPECT_EQ(desktop->position(), (engine::Point{128, 40}));
    EXPECT_EQ(desktop->worldBoundingBox(), (engine::Rect{0, 0, 1280, 720}));

    // The street is as tall as the screen, so a wider screen shows more of it.
    const engine::Node* map = g_GlobalClient.GetMapNode();
    ASSERT_TRUE(map);
    EXPECT_FLOAT_EQ(map->contentSize().height * map->scale(), 720);

    // The driver gives the screen back in design points, and takes its taps in them.
    const std::string state = Send("state");
    EXPECT_THAT(state, HasSubstr(R"({"tag":1000,"visible":true,"rect":[0.0,0.0,1024.0,640.0],)"));
    // The menu's hero button, 70 by 72 at (380, 44) of the design area, is at (475, 49.5) on the screen.
    EXPECT_EQ(Find({WndId::Menu, CMenuWnd::kHero})->worldBoundingBox().center(), (engine::Point{475, 49.5}));
    EXPECT_THAT(state, HasSubstr(R"({"tag":2,"visible":true,"rect":[345.0,8.0,70.0,72.0],)"));

    EXPECT_EQ(Send("tap 380 44"), R"({"ok":true})");
    Settle();
    EXPECT_TRUE(IsOpen(WndId::HeroAttr));
    Look("wide-screen-hero");
}

TEST_F(WideScreen, TheNewcomersGuideDarkensTheWholeScreenAndLightsWhatItNames)
{
    ASSERT_TRUE(LogIn());
    GetLord().SetProp(en_Creature_PropID_NewbieGuideStep, 0);
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_GameScene));
    const auto* guide =
        dynamic_cast<const CBrightAreaSprite*>(engine::director().runningScene()->childByTag(kGuideTag));
    ASSERT_TRUE(guide && !guide->children().empty());
    EXPECT_EQ(guide->children().front()->worldBoundingBox(), (engine::Rect{0, 0, 1280, 720}));
    Look("wide-screen-guide");
    // The second step lights the lord bar, where the bar is on this screen.
    TapAt({700, 300});
    ASSERT_TRUE(WaitForText("这是主公的名号、等级、金银与军令。"));
    Look("wide-screen-guide-bar");
}

} // namespace
