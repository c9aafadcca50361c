#include "benchmarks/Frames.h"
#include "engine/Director.h"
#include "hunting/HWCreature.h"
#include "hunting/HunterWnd.h"
#include "hunting/HunterWorldLayer.h"
#include "hunting/HunterWorldMenuLayer.h"
#include "hunting/HunterWorldScene.h"
#include "protocol/Properties.h"
#include "server/Lord.h"
#include "tests/support/CityJourney.h"
#include "tests/support/UiStage.h"
#include "ui/Windows.h"
#include "windows/city/DayActivityWnd.h"
#include "windows/city/MenuWnd.h"
#include "windows/common/PromptWnd.h"

#include <functional>
#include <string>

namespace {

/// Starts a hunt on the stage; null when the scene did not come up.
CHunterWorldLayer* StartHunt(UiStage& stage, int secondsPlayed = 0)
{
    const auto scene = CHunterWorldScene::Scene();
    if (auto* play = scene->childByTag<CHunterWorldLayer>(CHunterWorldScene::kPlayLayerTag))
        for (int second = 0; second < secondsPlayed; ++second)
            play->DispathcerManager(1);
    engine::director().replaceScene(scene);
    stage.Step(2);
    return CHunterWorldScene::RunningPlayLayer();
}

/// One frame of a player who never lets a monster reach the hunter.
void Guard(CHunterWorldLayer& play, const std::function<void()>& step)
{
    for (const auto& child : std::vector(play.children()))
        if (auto* monster = dynamic_cast<CHWMonster*>(child.get()); monster && monster->position().x < 260)
            monster->Crash(nullptr);
    step();
}

void LateStage(bench::Report& report)
{
    UiStage stage;
    // Stage 20: the base run is 1 s and monsters come up to seven a second.
    CHunterWorldLayer* play = StartHunt(stage, 20 * 30 + 25);
    if (!play)
        return report.Fail("the hunting scene did not come up");
    for (int frame = 0; frame < 90; ++frame)
        Guard(*play, [&] { stage.Step(); });
    const bench::FrameTimes times = bench::MeasureFrames(400, [&] { Guard(*play, [&] { stage.Step(); }); });
    if (play->IsOver())
        return report.Fail("the hunter was caught while measuring");
    bench::ReportFrames(report, "stage 20", times);
}

/// The whole client against the practice server, which grants each hunt and takes its score.
class HuntingGrounds : public CityJourney {
public:
    /// In the city with gold enough for every hunt, from the hunting window's button to the first field.
    bool FirstHunt()
    {
        if (!EnterCity() || !WaitForWelcomeGift())
            return false;
        GetLord().SetProp(en_Creature_PropID_HoldGold, 1'000'000);
        Tap({WndId::Menu, CMenuWnd::kDaily, CMenuWnd::kDailyActivity});
        Tap({WndId::DayActivity, CDayActivityWnd::kHuntingTab});
        Tap({WndId::DayActivity, CDayActivityWnd::kHuntingPanel, CDayActivityWnd::kActivityButton});
        if (!WaitUntil([this] { return IsOpen(WndId::Hunter) && !Text({WndId::Hunter, CHunterWnd::kCost}).empty(); }))
            return false;
        Tap({WndId::Hunter, CHunterWnd::kHunt});
        if (FindWnd<CPromptWnd>(WndId::Prompt))
            Tap({WndId::Prompt, CPromptWnd::kConfirm});
        return WaitForField();
    }

    /// Five seconds of play, the end, the prize, and the next hunt bought from the game-over layer.
    bool NextHunt()
    {
        CHunterWorldLayer* play = CHunterWorldScene::RunningPlayLayer();
        if (!play)
            return false;
        for (int frame = 0; frame < 45 * 5; ++frame)
            Guard(*play, [this] { Step(); });
        play->GameOver();
        if (!WaitUntil([] { return GameOverLayer(); }))
            return false;
        Tap(GameOverLayer()->childByTag(CHunterWorldMenuLayer::kMenu)->childByTag(CHunterWorldMenuLayer::kRestart));
        if (!WaitUntil([] { return GameOverLayer()->childByTag(CHunterWorldMenuLayer::kRestartPanel); }))
            return false;
        Tap(GameOverLayer()
                ->childByTag(CHunterWorldMenuLayer::kRestartPanel)
                ->childByTag(CHunterWorldMenuLayer::kMenu)
                ->childByTag(CHunterWorldMenuLayer::kConfirm));
        return WaitForField();
    }

private:
    static CHunterWorldMenuLayer* GameOverLayer()
    {
        return engine::director().runningScene()->childByTag<CHunterWorldMenuLayer>(CHunterWorldMenuLayer::kLayerTag);
    }
    bool WaitForField()
    {
        return WaitUntil([] { return CHunterWorldScene::RunningPlayLayer() && !GameOverLayer(); });
    }

    void TestBody() override {}
};

void TwentyHunts(bench::Report& report)
{
    HuntingGrounds grounds;
    if (!grounds.FirstHunt())
        return report.Fail("the server's hunting field did not come up");
    for (int warmUp = 0; warmUp < 3; ++warmUp)
        if (!grounds.NextHunt())
            return report.Fail("the server did not grant another hunt");
    const double before = bench::ResidentMegabytes();
    for (int round = 0; round < 20; ++round)
        if (!grounds.NextHunt())
            return report.Fail("the server did not grant another hunt");
    report.AtMost("memory grown over twenty more hunts that the server granted", bench::ResidentMegabytes() - before, 2,
                  "MiB");
}

const bench::Benchmark kLateStage("hunting: a late stage", LateStage);
const bench::Benchmark kTwentyHunts("hunting: memory over twenty hunts", TwentyHunts);

} // namespace
