/*
 * Sends protocol lines to a player that runs the sample app, and compares the JSON answers as
 * text, so the order of fields is checked as well. What an answer does not tell is read from the
 * director, the player or the log. The last test repeats the touches on a wider screen, where
 * design points and screen points differ.
 */
#include "tests/driver/Commands.h"

#include "core/script/ScriptEngine.h"
#include "core/sdk/PlatformSdk.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TextInput.h"
#include "tests/driver/Player.h"
#include "tests/sample/SampleApp.h"

#include <gmock/gmock.h>

#include <filesystem>

using testing::HasSubstr;
using testing::StartsWith;

namespace {

constexpr std::string_view kOk = R"({"ok":true})";

class Driver : public testing::Test {
protected:
    // An ASSERT returns from the function it stands in, which a constructor does not allow, so the
    // launch happens here.
    void SetUp() override { ASSERT_TRUE(m_player.Launch()); }
    std::string Send(std::string_view line) { return RunCommand(m_player, line); }

    // The user is the name with which the SDK login answers.
    Player m_player{{.user = "关羽"}, std::make_unique<SampleApp>()};
};

TEST_F(Driver, TouchesByPointAndByPathAndShowsTheResult)
{
    // Three of these gestures press the drum: both taps on it and the drag that stays inside. The
    // press released at (5, 5) and the tap there do not count, hence the 3 below.
    for (const char* line : {"tap 512 210", "tap 1/2\r", "down 420.5 190", "move 430 190", "up 430 190", "down 512 210",
                             "up 5 5", "tap 5 5"})
        EXPECT_EQ(Send(line), kOk) << line;

    const std::string state = Send("state");
    EXPECT_THAT(state, HasSubstr(R"({"tag":2,"visible":true,"rect":[412.0,180.0,200.0,60.0],"children":[{"tag":1,)"));
    EXPECT_THAT(state, HasSubstr(R"("text":"击鼓 3","color":[255,255,255],"children":[]})"));
    // Hidden nodes are listed too, marked as not visible.
    EXPECT_THAT(state, HasSubstr(R"({"tag":4,"visible":false,)"));
}

TEST_F(Driver, RefusesWhatItCannotDoAndRunsNoFrameForIt)
{
    const auto frames = engine::director().frameCount();
    // Covers unknown names, bad numbers, paths that lead nowhere, the hidden control 1/4, and a
    // byte that is not UTF-8 and must not break the answer that quotes it.
    for (const char* line : {"", "dance", "\xff", "step", "step -1", "step 2x", "tap", "tap 1/9", "tap 1/4",
                             "tap 1/4/1", "tap 1/", "tap 1 2 3", "down 1", "up a b", "key home", "shot /no/such/x.png"})
        EXPECT_THAT(Send(line), StartsWith(R"({"ok":false,"error":")")) << line;
    EXPECT_EQ(engine::director().frameCount(), frames);
}

TEST_F(Driver, RunsAChunkAndGivesItsFirstResultAsText)
{
    EXPECT_THAT(Send("lua return 1"), StartsWith(R"({"ok":false,"error":"no script)"));
    // From here on a script engine is running, which the line before still had to do without.
    CScriptEngine scripts;
    EXPECT_EQ(Send("lua return 6 * 7, 'more'"), R"({"ok":true,"value":"42"})");
    // A chunk that returns nothing answers "nil". The length is 4 because the script sees two GBK
    // characters of two bytes each.
    EXPECT_EQ(Send("lua  greeting = '魏国 ' .. #'魏国'"), R"({"ok":true,"value":"nil"})");
    // Globals outlive the chunk that set them.
    EXPECT_EQ(Send("lua return greeting"), R"({"ok":true,"value":"魏国 4"})");
    EXPECT_EQ(Send("lua return A_ReadContext_int(12345)"), R"({"ok":true,"value":"-1"})");
    // What a script prints goes to the log, never into the answers.
    std::vector<std::string> logged;
    engine::setLogSink([&logged](std::string_view line) { logged.emplace_back(line); });
    EXPECT_EQ(Send("lua print('一', 2, nil) return true"), R"({"ok":true,"value":"true"})");
    // The sink refers to a local vector, so it has to go before the test ends.
    engine::setLogSink({});
    EXPECT_THAT(logged, testing::Contains("一\t2\tnil"));
    EXPECT_THAT(Send("lua error('broken')"), StartsWith(R"({"ok":false,"error":"lua:1: broken)"));
    EXPECT_THAT(Send("lua return ("), StartsWith(R"({"ok":false,"error":"lua:1: unexpected symbol)"));
}

TEST_F(Driver, TimeMovesOnlyWithFramesAndNotInTheBackground)
{
    // Game time goes on from earlier launches in the same process, so only what this one adds counts.
    const double start = engine::director().time();
    Send("step 899");
    Send("state");
    Send("tap 5 5");
    // 899 frames and the one of the tap make 900, which at 45 a second is 20 seconds; asking for
    // the state adds none.
    EXPECT_NEAR(engine::director().time() - start, 20, 1e-4);
    Send("background");
    Send("step 10");
    Send("foreground");
    // The last three commands add a single frame between them, so the ten steps in the background
    // did not count.
    EXPECT_NEAR(engine::director().time() - start, 20 + 1.0 / 45, 1e-4);
}

TEST_F(Driver, TypesIntoTheTappedBox)
{
    // The tap gives the box the focus, without which the typed text would have nowhere to go.
    Send("tap 1/3");
    Send("type 赵 云 ");
    // The space at the end survives because "type" keeps its argument untrimmed.
    EXPECT_EQ(dynamic_cast<engine::EditBox&>(*m_player.Find("1/3")).text(), "赵 云 ");
}

TEST_F(Driver, ListsEveryBoxAndEndsOnQuit)
{
    // The quotes and the line break have to come back escaped, or the answer would not be one line
    // of JSON.
    engine::messageBox("a \"quoted\"\nline", "error");
    Send("key back");
    EXPECT_THAT(Send("state"), HasSubstr(R"("dialogs":[{"title":"error","text":"a \"quoted\"\nline"},)"
                                         R"({"title":"提示","text":"确定要离开吗？"}]})"));
    // The back key has only brought up the question whether to leave; it ends nothing by itself.
    EXPECT_FALSE(engine::director().isEnding());
    EXPECT_EQ(Send("quit"), kOk);
    EXPECT_TRUE(engine::director().isEnding());
}

TEST_F(Driver, SavesAScreenshot)
{
    // The process id keeps test runs side by side apart, and the spaces show that a file name may
    // contain them.
    const std::string file = testing::TempDir() + "driver shot " + std::to_string(getpid()) + ".png";
    EXPECT_EQ(Send("shot " + file), kOk);
    // remove is true only if the file was there, so this proves the save and cleans up at once.
    EXPECT_TRUE(std::filesystem::remove(file));
}

TEST_F(Driver, AnswersTheSdkLoginAFrameLaterAndLogsPayments)
{
    std::string user;
    platformsdk::CPlatformSdk::relogin(
        [&](std::optional<std::string_view> name, std::optional<std::string_view>) { user = name.value_or("null"); },
        {});
    platformsdk::CPlatformSdk::pay(std::nullopt, OnThirdPartyPaySuccess, OnThirdPartyPayFailed);
    // The login has not answered yet: its callback runs within the next frame, while the variable
    // it writes to is still alive.
    EXPECT_EQ(user, "");
    m_player.Step();
    EXPECT_EQ(user, "关羽");
    EXPECT_TRUE(m_player.HasLogged("sdk: pay(null)"));
}

TEST(DriverOnAWideScreen, TakesAndGivesDesignPoints)
{
    // The screen is 1.25 times as wide and 1.125 times as high as the design area.
    Player player{{.user = "关羽", .size = {1280, 720}}, std::make_unique<SampleApp>()};
    ASSERT_TRUE(player.Launch());
    const auto send = [&](std::string_view line) { return RunCommand(player, line); };

    // The drum spans 412 to 612 across and 180 to 240 up the screen, which is 329.6 to 489.6 by 160 to 213.3 of
    // the design area: a touch at (512, 210) of that area lands at (640, 236.25), beside it.
    for (const char* line : {"tap 512 210", "down 409.6 187.5", "move 420 190", "up 420 190"})
        EXPECT_EQ(send(line), kOk) << line;
    const std::string state = send("state");
    EXPECT_THAT(state, HasSubstr(R"("rect":[0.0,0.0,1024.0,640.0],)"));
    // The long fractions are 329.6 and 53.33 as floats, written out with the digits of a double.
    EXPECT_THAT(state,
                HasSubstr(R"({"tag":2,"visible":true,"rect":[329.6000061035156,160.0,160.0,53.33333206176758],)"));
    EXPECT_THAT(state, HasSubstr(R"("text":"击鼓 1",)"));
}

} // namespace
