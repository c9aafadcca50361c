/*
 * Plays the client through a city on the practice server and checks what the city's script brings
 * about: walkers, music, the newcomer's guide, the steward's window and the functions that windows
 * call through Lua. The fixture's probes look at the live map, scene and audio engine on each
 * call, so a test asks again after a map change instead of keeping what it found. Where a state
 * must be in place before the city appears, such as a stored switch or the guide's step, the test
 * sets it first and only then enters. Checks on traffic empty the record of sent messages just
 * before the tap that matters.
 */
#include "core/GlobalClient.h"
#include "core/SoundUtil.h"
#include "core/script/BrightAreaSprite.h"
#include "core/startup/WindowTable.h"
#include "engine/Audio.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Settings.h"
#include "engine/TileMap.h"
#include "protocol/Actions.h"
#include "protocol/Properties.h"
#include "server/Lord.h"
#include "server/features/City.h"
#include "tests/driver/Commands.h"
#include "tests/support/CityJourney.h"
#include "ui/scene/LoadLayer.h"
#include "ui/scene/TransitionLayer.h"
#include "windows/city/MenuWnd.h"
#include "windows/city/SettingWnd.h"
#include "world/Lord.h"
#include "world/city/CreatureMapItem.h"
#include "world/city/MapTiles.h"
#include "world/city/RobotMapItem.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>

using namespace ::testing;

namespace {

/// The steward's window and its controls, as the practice server sends them.
constexpr int kStewardWnd = 60;
enum StewardControl { kClose = 1, kChatSettings = 10 };
constexpr int kGuideTag = 7100;

/// The city as the first script makes it: music, townsfolk, the newcomer's guide and the steward's errands.
class LivingCity : public CityJourney {
protected:
    // The reply comes back as JSON text with the Lua result as a string, so a returned 1 reads as
    // "value":"1".
    std::string Lua(std::string_view code) { return RunCommand(GetPlayer(), "lua " + std::string(code)); }

    // Picks the walkers out of the map's direct children by their type and gives an empty list
    // when there is no map. The pointers are borrowed from the scene tree, so collect them again
    // after a map change.
    static std::vector<CRobotMapItem*> Walkers()
    {
        std::vector<CRobotMapItem*> walkers;
        if (engine::TileMap* map = CurrentMap()) {
            for (engine::Node* child : map->children()) {
                if (auto* walker = dynamic_cast<CRobotMapItem*>(child))
                    walkers.push_back(walker);
            }
        }
        return walkers;
    }

    // Comparing only the end of the path leaves the asset folder out of the check.
    static bool MusicPlays(std::string_view file)
    {
        return engine::audio().isMusicPlaying() && engine::audio().currentMusic().ends_with(file);
    }

    /// Taps a switch of the settings window, which the menu's corner opens.
    void TurnSwitch(int control)
    {
        // A second call may find the window still open; going through the menu again is then
        // skipped and only the switch is tapped.
        if (!IsOpen(WndId::Setting)) {
            Tap({WndId::Menu, CMenuWnd::kFold});
            Wait(0.5);
            Tap({WndId::Menu, CMenuWnd::kCorner, CMenuWnd::kSettings});
        }
        Tap({WndId::Setting, control});
    }

    // Null stands for "no guide on show", which also covers a missing scene or a node of another
    // type under the tag.
    static CBrightAreaSprite* Spotlight()
    {
        engine::Scene* scene = engine::director().runningScene();
        return scene ? dynamic_cast<CBrightAreaSprite*>(scene->childByTag(kGuideTag)) : nullptr;
    }
};

TEST_F(LivingCity, TownsfolkWalkTheStreetAndSpeakTheirLines)
{
    ASSERT_TRUE(EnterCity());
    const std::vector<CRobotMapItem*> walkers = Walkers();
    ASSERT_EQ(walkers.size(), 3u);
    EXPECT_TRUE(Shows("王老汉"));
    const engine::Point before = walkers.front()->position();

    // Any of the three lines will do, because the test does not fix which walker speaks first.
    ASSERT_TRUE(WaitUntil([this] {
        return Shows("今年的麦子长得好哇！") || Shows("主公仁德，百姓安居。") || Shows("城外的田该浇水了。");
    }));
    EXPECT_NE(walkers.front()->position(), before) << "the first walker strolls";
    Look("living-city-walkers");
    Look("city-walker-talks");

    // A city entered again keeps its townsfolk, and a new map brings a new street with its own.
    const int32_t city = en_NodeIdentify_GameScene;
    // Repeats the scene's entry for the same city without changing the map. A script that simply
    // ran again would leave six walkers here.
    g_GlobalClient.GetEventServer()->FireResponse(AsBytes(city), Response::SceneEnter, en_Src_Type_ID_Scene, {});
    EXPECT_EQ(Walkers().size(), 3u);
    ASSERT_TRUE(ChangeMap());
    EXPECT_EQ(Walkers().size(), 3u);
}

TEST_F(LivingCity, TheCityPlaysItsMusicWhileTheSwitchIsOn)
{
    ASSERT_TRUE(Launch());
    EXPECT_TRUE(MusicPlays("login.wav"));
    ASSERT_TRUE(EnterCity());
    EXPECT_TRUE(MusicPlays("city.wav"));

    TurnSwitch(CSettingWnd::kMusic);
    EXPECT_FALSE(engine::audio().isMusicPlaying());
    // Entering a map is what could start the track again, so the switch has to hold across the
    // change.
    ASSERT_TRUE(ChangeMap());
    EXPECT_FALSE(engine::audio().isMusicPlaying()) << "nothing plays while the switch is off";

    // Turning the switch back on must start the city's track at once, without another map change.
    TurnSwitch(CSettingWnd::kMusic);
    EXPECT_TRUE(MusicPlays("city.wav"));
}

TEST_F(LivingCity, AStoredSwitchThatIsOffKeepsTheCityQuiet)
{
    // The process id in the name keeps test processes that run side by side out of each other's
    // settings.
    const auto folder = std::filesystem::temp_directory_path() / ("marrowind-music-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    engine::settings().open(folder.string());
    engine::settings().setInt(CSoundUtil::kMusicSetting, 0);
    // The client is pointed at the folder just written, before EnterCity launches it, so that it
    // comes up with the switch already off.
    m_options.settingsFolder = folder.string();

    ASSERT_TRUE(EnterCity());
    EXPECT_FALSE(engine::audio().isMusicPlaying());
    EXPECT_EQ(Walkers().size(), 3u) << "the rest of the script runs as ever";
    std::filesystem::remove_all(folder);
}

TEST_F(LivingCity, ANewLordIsShownAroundAndTheGuideIsRemembered)
{
    ASSERT_TRUE(LogIn());
    // The step goes back to 0 on the server's side after the login but before the city scene, so
    // the city meets a lord who has not seen the guide.
    GetLord().SetProp(en_Creature_PropID_NewbieGuideStep, 0);
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_GameScene));

    ASSERT_TRUE(Spotlight());
    EXPECT_TRUE(Shows("欢迎主公入城！点击空处，看看城中诸事。"));
    Look("living-city-guide-1");

    // A tap off the windows goes on, and the lord does not walk off meanwhile.
    const tagPOINTS stand = Lord()->GetLoc();
    TapAt({700, 300});
    EXPECT_TRUE(Shows("这是主公的名号、等级、金银与军令。"));
    EXPECT_EQ(Lord()->GetLoc(), stand);
    Look("living-city-guide-2");
    TapAt({700, 300});
    EXPECT_TRUE(Shows("城中杂务，可去找总管打点。") || Shows("总管在街东，走过去点他便可吩咐差事。"));
    Look("living-city-guide-3");

    ClearSent();
    TapAt({700, 300});
    EXPECT_FALSE(Spotlight());
    // The last four bytes are 1 in little-endian order, the same step that the server's lord holds
    // in the next check.
    EXPECT_THAT(Sent(), Contains(Hex("05 04 69 10 01 00 00 00")));
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_NewbieGuideStep), 1);

    // The guide is over: taps walk again, and the next city shows no guide.
    const tagPOINTS there = PixelToTile(*CurrentMap(), CurrentMap()->toLocal({150, 150})).value();
    // If both tiles were the same, the wait for arrival below would pass without a single step.
    ASSERT_NE(there, stand);
    TapAt({150, 150});
    EXPECT_TRUE(WaitUntil([there] { return Lord()->GetLoc() == there; }));
    ASSERT_TRUE(ChangeMap());
    EXPECT_FALSE(Spotlight());
}

TEST_F(LivingCity, AVeteranSeesNoGuide)
{
    ASSERT_TRUE(EnterCity());
    EXPECT_FALSE(Spotlight());
}

TEST_F(LivingCity, TheStewardsErrandsOpenWhatNoOtherButtonOpens)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(MeetNpc(server::Npc::Steward));
    ASSERT_TRUE(IsOpen(kStewardWnd));
    EXPECT_TRUE(Shows({kStewardWnd}, "主公有何吩咐？"));
    EXPECT_TRUE(Shows({kStewardWnd}, "聊天设置"));
    EXPECT_EQ(Picture(kStewardWnd), "windows/steward/bg.png");
    Look("living-city-steward");

    ClearSent();
    Tap({kStewardWnd, kChatSettings});
    // Exactly one request may go out, with the window's id as its argument.
    EXPECT_THAT(Requests(), ElementsAre("160?1=" + std::to_string(WndId::ChatSet)));
    EXPECT_FALSE(Shows("总管不办这件差事"));
    EXPECT_FALSE(CTransitionLayer::Running(CShamLoadLayer::kShamTag)) << "the answer ends the wait";
    // The request and its answer are checked in either case; whether a window opens can be asked
    // only when the client's table has a class for it.
    const bool clientHasChatSettings =
        std::ranges::any_of(WindowTable(), [](const SWindowClass& window) { return window.id == WndId::ChatSet; });
    if (clientHasChatSettings) {
        EXPECT_TRUE(IsOpen(WndId::ChatSet));
    }

    // An errand that the steward does not run is refused.
    Lua("return A_SendInteractData('160?1=" + std::to_string(WndId::ActorAttr) + "')");
    EXPECT_TRUE(WaitForText("总管不办这件差事"));

    // Its close button is the script's.
    if (clientHasChatSettings)
        Lua("return A_CloseWnd(" + std::to_string(WndId::ChatSet) + ")");
    Settle();
    Tap({kStewardWnd, kClose});
    EXPECT_FALSE(IsOpen(kStewardWnd));
}

TEST_F(LivingCity, TheFunctionsThatWindowsCallDoTheirWork)
{
    ASSERT_TRUE(EnterCity());
    const std::vector<server::Lord*> residents = server::GetResidents(GetServer());
    ASSERT_FALSE(residents.empty());
    // Counts afresh on each call, as a map change can replace the figures. A resident without a
    // figure counts as not shown.
    const auto shown = [&residents] {
        return std::ranges::count_if(residents, [](const server::Lord* resident) {
            const CCreatureMapItem* figure = FigureOf(resident->uid);
            return figure && figure->isVisible();
        });
    };
    // Without a lord in sight at the start, the zero counts below would prove nothing.
    ASSERT_GT(shown(), 0);

    // The settings window hides the other lords, also those that come later, and shows them again.
    TurnSwitch(CSettingWnd::kHideLords);
    EXPECT_EQ(shown(), 0);
    // The switch is for the others only; the player's own figure stays.
    EXPECT_TRUE(LordFigure()->isVisible());
    ASSERT_TRUE(ChangeMap());
    EXPECT_EQ(shown(), 0);
    TurnSwitch(CSettingWnd::kHideLords);
    EXPECT_GT(shown(), 0);
    // The returned 1 is not the new visibility, since the argument here is 0 and the lords do
    // vanish.
    EXPECT_EQ(Lua("return SetActorsVisible(0)"), R"({"ok":true,"value":"1"})");
    EXPECT_EQ(shown(), 0);
    Lua("SetActorsVisible(1)");

    // The goal-task window's guide walks the lord to the elder and closes the window.
    EXPECT_EQ(Lua("return OptionalTaskGuide(1)"), R"({"ok":true,"value":"2"})");
    const tagPOINTS elder = FindThing<ITaskNpc>(server::NpcUid(server::Npc::TaskElder))->GetLoc();
    EXPECT_TRUE(WaitUntil([elder] {
        // The walk ends one tile beside the elder on the x axis: for an elder at (20, 12) the lord
        // stops at (19, 12). The cast is needed because the subtraction yields an int, which
        // braces refuse to narrow.
        return Lord()->GetLoc() == tagPOINTS{static_cast<int16_t>(elder.x - 1), elder.y};
    }));

    // Without their windows the secretary's functions do nothing, and raise no error.
    EXPECT_EQ(Lua("LUA_CreateSecretaryWnd() return BtnClickCallBack(9, 9)"), R"({"ok":true,"value":"0"})");
}

} // namespace
