#include "benchmarks/Frames.h"
#include "engine/Director.h"
#include "hunting/HWCreature.h"
#include "hunting/HunterWorldLayer.h"
#include "hunting/HunterWorldMenuLayer.h"
#include "hunting/HunterWorldScene.h"
#include "tests/support/UiStage.h"

#include <fstream>
#include <string>

namespace {

double ResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            return std::stod(line.substr(6));
    }
    return 0;
}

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
void Guard(UiStage& stage, CHunterWorldLayer& play)
{
    for (const auto& child : std::vector(play.children()))
        if (auto* monster = dynamic_cast<CHWMonster*>(child.get()); monster && monster->position().x < 260)
            monster->Crash(nullptr);
    stage.Step();
}

void LateStage(bench::Report& report)
{
    UiStage stage;
    // Stage 20: the base run is 1 s and monsters come up to seven a second.
    CHunterWorldLayer* play = StartHunt(stage, 20 * 30 + 25);
    if (!play)
        return report.Fail("the hunting scene did not come up");
    for (int frame = 0; frame < 90; ++frame)
        Guard(stage, *play);
    const bench::FrameTimes times = bench::MeasureFrames(400, [&] { Guard(stage, *play); });
    if (play->IsOver())
        return report.Fail("the hunter was caught while measuring");
    report.AtMost("hunting, stage 20: drawn frame, 99th percentile", times.frame.P99(), bench::kFrameMilliseconds,
                  "ms");
}

void TwentyHunts(bench::Report& report)
{
    UiStage stage;
    const auto hunt = [&stage] {
        CHunterWorldLayer* play = StartHunt(stage);
        if (!play)
            return false;
        for (int frame = 0; frame < 45 * 5; ++frame)
            Guard(stage, *play);
        play->GameOver();
        g_HuntReports.OnPrize(play->GetPoints() / 1000);
        stage.Step(5);
        return true;
    };
    for (int warmUp = 0; warmUp < 3; ++warmUp)
        if (!hunt())
            return report.Fail("the hunting scene did not come up");
    const double before = ResidentKilobytes();
    for (int round = 0; round < 20; ++round)
        hunt();
    report.AtMost("memory grown over twenty more hunts", (ResidentKilobytes() - before) / 1024, 2, "MiB");
}

const bench::Benchmark kLateStage("hunting: a late stage", LateStage);
const bench::Benchmark kTwentyHunts("hunting: memory over twenty hunts", TwentyHunts);

} // namespace
