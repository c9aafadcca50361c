#include "engine/Director.h"
#include "engine/Label.h"
#include "hunting/HWCreature.h"
#include "hunting/HunterWorldLayer.h"
#include "hunting/HunterWorldMenuLayer.h"
#include "hunting/HunterWorldScene.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "server/Lord.h"
#include "tests/support/CityJourney.h"
#include "world/Lord.h"

using namespace ::testing;

namespace {

using Play = CHunterWorldLayer;
using Over = CHunterWorldMenuLayer;

class HuntingField : public CityJourney {
protected:
    /// In the city, the server's load of the hunting field, as it gives it for a hunt that it has granted.
    Result EnterField()
    {
        if (auto entered = EnterCity(); !entered)
            return entered;
        if (auto welcomed = WaitForWelcomeGift(); !welcomed)
            return welcomed;
        Push(MainId::Interact, InteractMsg::LoadStart, uint16_t{LoadKind::EntryHunter});
        Push(MainId::Interact, InteractMsg::LoadFinish, uint16_t{LoadKind::EntryHunter});
        return WaitForScene(en_NodeIdentify_HunterScene);
    }

    static Play& Field() { return *CHunterWorldScene::RunningPlayLayer(); }
    static engine::Node* Item(int tag) { return Field().childByTag(Play::kMenu)->childByTag(tag); }
    static std::string Shown(int tag) { return Field().childByTag<engine::Label>(tag)->text(); }
    static Over* OverLayer() { return engine::director().runningScene()->childByTag<Over>(Over::kLayerTag); }
    static engine::Node* OverButton(int button) { return OverLayer()->childByTag(Over::kMenu)->childByTag(button); }
    static engine::Node* PanelButton(int button)
    {
        return OverLayer()->childByTag(Over::kRestartPanel)->childByTag(Over::kMenu)->childByTag(button);
    }
};

TEST_F(HuntingField, AHuntIsPlayedByTouchToItsEndAndTheScoreShownIsTheScoreSent)
{
    ASSERT_TRUE(EnterField());
    const engine::Point start = Field().GetActor()->position();
    EXPECT_EQ(start, Play::kHunterStart);
    Look("hunting-field");

    // The finger drags him up the field; he stands a little inside its left edge, and is put on it.
    Drag(engine::Point(300, 300), engine::Point(300, 380));
    EXPECT_EQ(Field().GetActor()->position(), engine::Point(111.0f / 2, start.y + 80));

    // Paused, nothing moves; resumed, the clock runs again.
    Tap(Item(Play::kPauseItem));
    ASSERT_TRUE(Field().IsPaused());
    const std::string clock = Shown(Play::kTimeLabel);
    Wait(2);
    EXPECT_EQ(Shown(Play::kTimeLabel), clock);
    Look("hunting-paused");
    Tap(Item(Play::kResumeItem));
    EXPECT_FALSE(Field().IsPaused());

    // The bomb item with no bomb in hand goes dead.
    Tap(Item(Play::kBombItem));
    EXPECT_FALSE(dynamic_cast<engine::MenuItem*>(Item(Play::kBombItem))->isEnabled());

    // Sooner or later an animal reaches him.
    ClearSent();
    ASSERT_TRUE(WaitUntil([] { return Field().IsOver(); }, 120));
    Settle();
    const std::string score = Shown(Play::kPointsLabel);
    EXPECT_EQ(score, std::to_string(Field().GetPoints()));
    EXPECT_THAT(Requests(), Contains("112?1=" + score));
    Look("hunting-caught");

    // The prize comes back, and another hunt is asked for and confirmed once.
    GetLord().SetProp(en_Creature_PropID_HoldGold, 500);
    Push(MainId::Report, ReportMsg::HuntPrize, int32_t{12});
    ASSERT_TRUE(OverLayer());
    EXPECT_TRUE(Shows("军功+12"));
    Look("hunting-prize");
    ClearSent();
    Tap(OverButton(Over::kRestart));
    EXPECT_THAT(Requests(), Contains("14?1=34"));
    Push(MainId::Report, ReportMsg::BuyHuntTimesNeedGold, int32_t{0}, int32_t{20});
    ASSERT_TRUE(Shows("是否花费20元宝开始狩猎？"));
    Look("hunting-restart");
    Tap(PanelButton(Over::kClose));
    EXPECT_FALSE(OverLayer()->childByTag(Over::kRestartPanel));

    // The way back to the city.
    ClearSent();
    Tap(OverButton(Over::kReturn));
    EXPECT_THAT(Requests(), Contains("36"));
}

TEST_F(HuntingField, TheBackKeyPausesTheHuntAndAsksWhetherToQuit)
{
    ASSERT_TRUE(EnterField());
    GetPlayer().Press(engine::Key::Back);
    Settle();
    EXPECT_TRUE(Field().IsPaused());
    EXPECT_THAT(GetPlayer().Dialogs(), Not(IsEmpty()));
    GetPlayer().EnterBackground();
    GetPlayer().EnterForeground();
    Wait(1);
    EXPECT_TRUE(Field().IsPaused());
    EXPECT_THAT(Requests(), Not(Contains(HasSubstr("112"))));
}

} // namespace
