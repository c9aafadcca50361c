/*
 * Checks the tips that the client writes into the chat by itself: their markup, their timing and
 * the windows they reach. Fake chat windows stand on the desktop under the real window ids and
 * record each line they are given. The switch for system lines is global, so the fixture turns it
 * on again after each test.
 */
#include "IChatContent.h"
#include "core/GlobalClient.h"
#include "core/text/Gbk.h"
#include "engine/Director.h"
#include "protocol/WndId.h"
#include "tests/support/UiStage.h"
#include "ui/XMainWnd.h"
#include "ui/common/LocalPromptMsg.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Is both a window, so that it can be opened on the desktop, and a chat content, so that it can
// receive lines.
class FakeChat : public XMainWnd, public IChatContent {
public:
    void AddContent(std::string_view markup) override { lines.emplace_back(markup); }
    std::vector<std::string> lines;
};

class LocalPromptTest : public testing::Test {
protected:
    ~LocalPromptTest() override { g_GlobalClient.SetChatShown(ChatSwitch::System, true); }

    FakeChat& Open(unsigned id)
    {
        const auto window = engine::make<FakeChat>();
        // The id serves as the child's tag, and the desktop keeps the window alive behind the
        // returned reference.
        stage.Desktop().addChild(window, 0, static_cast<int>(id));
        return *window;
    }

    CLocalPromptMsg& StartTips()
    {
        const auto tips = engine::make<CLocalPromptMsg>();
        // The tips must be in the running scene before the schedule starts, as their time passes
        // with its frames.
        engine::director().runningScene()->addChild(tips);
        tips->RandomPromptSysMSGScheduler();
        return *tips;
    }

    UiStage stage;
};

TEST_F(LocalPromptTest, ATipIsASystemLineOfChatMarkup)
{
    // The angle brackets of the tip are escaped so that they cannot be read as markup. The
    // expected text goes through ToGbk as a whole, because the result is GBK throughout.
    EXPECT_EQ(CLocalPromptMsg::GetstrContent(ToGbk("多<练>")),
              ToGbk(R"(<msg><ch f="Arial-BoldMT" fs="26" fc="255,25,25" IsP="0">系统</ch>)"
                    R"(<S f="Arial-BoldMT" fs="26" fc="255,220,0"></S><n f="Arial-BoldMT" fs="26" fc="255,220,0"></n>)"
                    R"(<t f="Arial-BoldMT" fs="26" fc="255,25,25">多&lt;练&gt;</t></msg>)"));
}

TEST_F(LocalPromptTest, TheFirstTipComesAfterFiveMinutesAndTheNextEveryTwo)
{
    FakeChat& strip = Open(WndId::ChatSmall);
    StartTips();
    // The tips are due at 300 and 420 seconds. The stage stops just before and just after each: at
    // 299, 301, 419 and 421.
    stage.Step(Player::kFramesPerSecond * 299);
    EXPECT_THAT(strip.lines, IsEmpty());
    stage.Step(Player::kFramesPerSecond * 2);
    ASSERT_THAT(strip.lines, SizeIs(1));
    const std::string empty = CLocalPromptMsg::GetstrContent("");
    const std::string_view closing = "</t></msg>";
    // The wording of the tip is not fixed, so the line is compared with an empty tip's markup up
    // to the closing tags, and then by length.
    EXPECT_THAT(strip.lines[0], testing::StartsWith(empty.substr(0, empty.size() - closing.size()))) << "a system line";
    EXPECT_GT(strip.lines[0].size(), empty.size()) << "of a tip";
    stage.Step(Player::kFramesPerSecond * 118);
    EXPECT_THAT(strip.lines, SizeIs(1));
    stage.Step(Player::kFramesPerSecond * 2);
    EXPECT_THAT(strip.lines, SizeIs(2));
}

TEST_F(LocalPromptTest, ATipGoesToTheOpenChatWindowsWhileItsSwitchIsOn)
{
    EXPECT_EQ(CLocalPromptMsg::SendLocalSystemMessage("<msg/>"), 0) << "no chat window";

    FakeChat& chat = Open(WndId::Chat);
    // The result is 0 although the chat window gets the line; it becomes 1 once the small chat
    // window is open too.
    EXPECT_EQ(CLocalPromptMsg::SendLocalSystemMessage("<msg/>"), 0) << "the chat window alone";
    EXPECT_THAT(chat.lines, ElementsAre("<msg/>"));

    FakeChat& strip = Open(WndId::ChatSmall);
    EXPECT_EQ(CLocalPromptMsg::SendLocalSystemMessage("<msg>2</msg>"), 1);
    EXPECT_THAT(strip.lines, ElementsAre("<msg>2</msg>"));

    g_GlobalClient.SetChatShown(ChatSwitch::System, false);
    // With the switch off neither window gets the line, so the counts stay at 2 and 1.
    EXPECT_EQ(CLocalPromptMsg::SendLocalSystemMessage("<msg>3</msg>"), 0);
    EXPECT_THAT(chat.lines, SizeIs(2));
    EXPECT_THAT(strip.lines, SizeIs(1));
}

} // namespace
