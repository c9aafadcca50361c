/*
 * Checks two windows that show passing messages: one lets awards and short texts float up, the
 * other rolls lines through a strip. Both are created by the window manager on the stage's desktop
 * and driven by events alone. The tests step the stage frame by frame and read the captions,
 * positions and visibility that result.
 */
#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "core/text/Gbk.h"
#include "engine/Sprite.h"
#include "protocol/WndId.h"
#include "tests/support/UiStage.h"
#include "ui/common/ActionFloatMsgWnd.h"
#include "ui/common/RollMsgWnd.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XScrollView.h"
#include "wndevents/Feedback.h"

#include <gmock/gmock.h>

namespace {

class FloatMsgTest : public testing::Test {
protected:
    /// The captions of the awards that are rising now.
    std::vector<std::string> Rising() const
    {
        std::vector<std::string> captions;
        for (const auto& child : window->children()) {
            // Other children, such as the holder of the floating text, share the window with the
            // awards, so the tag picks the awards out.
            if (child->tag() != CActionFloatMsgWnd::kAward)
                continue;
            if (const auto* caption = child->childByTag<XLabel>(CActionFloatMsgWnd::kText))
                captions.push_back(caption->getString());
        }
        return captions;
    }

    void Award(std::string_view elements) { window->OnEvent(FloatMsgEvent::ShowAward, WndArg::OfText(elements)); }

    // The stage must stay declared before the window, because members are initialised in order and
    // the window is created on the stage's desktop.
    UiStage stage;
    XWindow* window = g_GlobalClient.GetWndMgr()->CreateWnd(WndId::ActionFloatMsg, &stage.Desktop());
};

TEST_F(FloatMsgTest, AwardsRiseOneAfterAnotherAndThoseWithoutAPictureAreSkipped)
{
    ASSERT_NE(window, nullptr);
    Award(ToGbk("<A type='13' headid='999999' name='无图'/><A type='10' num='3'/><A type='0' num='1'/>"
                "<A type='14' num='1'/><T type='1' num='1'/><A type='1' num='50'/><A type='13' headid='1001' "
                "name='赵云'/>"));
    // The first five elements raise nothing, and the sixth starts at once. The seventh waits its
    // turn, so only one caption is there before a frame has passed.
    EXPECT_THAT(Rising(), testing::ElementsAre("X50"));
    stage.Step(Player::kFramesPerSecond);
    // Contains leaves open whether "X50" is still rising beside the new award.
    EXPECT_THAT(Rising(), testing::Contains("赵云"));
}

TEST_F(FloatMsgTest, AnAwardTextOfAnyLengthAndEitherEncodingIsRead)
{
    // This text is passed on without ToGbk, and the 300 awards bring it to more than 6,700 bytes.
    std::string many = "<A type='13' headid='1001' name='赵云'/>";
    for (int i = 0; i < 300; ++i)
        many += "<A type='1' num='" + std::to_string(i) + "'/>";
    Award(many);
    EXPECT_THAT(Rising(), testing::ElementsAre("赵云"));
    stage.Step(Player::kFramesPerSecond);
    // An award with a num of 0 is still shown, as "X0".
    EXPECT_THAT(Rising(), testing::Contains("X0"));
}

TEST_F(FloatMsgTest, ANewTextCutsTheRisingOneShort)
{
    window->OnEvent(FloatMsgEvent::ShowText, WndArg::OfText("谢谢"_gbk));
    const auto* holder = window->childByTag(CActionFloatMsgWnd::kTextHolder);
    const auto* text = holder->childByTag<XLabel>(CActionFloatMsgWnd::kText);
    EXPECT_EQ(text->getString(), "谢谢");
    stage.Step(30);
    EXPECT_NE(holder->position(), (engine::Point{512, 320}));
    // The same holder and label serve each text, so the new one must put the holder back at its
    // start, (512, 320). The pointers taken above stay in use.
    window->OnEvent(FloatMsgEvent::ShowText, WndArg::OfText("魏"_gbk));
    EXPECT_EQ(holder->position(), (engine::Point{512, 320}));
    EXPECT_EQ(text->getString(), "魏");
    stage.Step(4 * Player::kFramesPerSecond);
    EXPECT_FALSE(holder->isVisible());
}

TEST(RollMsgTest, RunsEachMessageAsOftenAsAskedThenHidesAndOpensAgainForTheNext)
{
    UiStage stage;
    XWindow* window = g_GlobalClient.GetWndMgr()->CreateWnd(WndId::RollMsg, &stage.Desktop());
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->isVisible());
    const engine::Node* strip = window->childByTag<XScrollView>(CRollMsgWnd::kStrip)->getContainer();

    // The texts of the lines as they come into the strip.
    std::vector<std::string> runs;
    const engine::Node* last = nullptr;
    // Looks at the newest line after each frame and notes its text when the node differs from the
    // one seen before. Comparing nodes and not texts lets the same message count once per run.
    // `last` and `runs` live outside the lambda, so a later call goes on with the same list.
    const auto watch = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            stage.Step();
            const engine::Node* line = strip->children().empty() ? nullptr : strip->children().back().get();
            if (line && line != last && !line->children().empty())
                runs.push_back(dynamic_cast<const XLabel&>(*line->children().front()).getString());
            last = line;
        }
    };
    const auto roll = [&](const char* text, int count) {
        window->OnEvent(RollMsgEvent::ShowText, WndArg::OfText(ToGbk(text), count));
    };

    // A count of 3 gives three runs and a count of 0 still gives one. The empty text gives none,
    // despite its count of 5.
    roll("<line sd='20000'><lb t='一'/></line>", 3);
    roll("<line sd='20000'><lb t='二'/></line>", 0);
    roll("", 5);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->GetBackGroundBitmap()->opacity(), 0) << "the opening fades the strip in";
    watch(5 * Player::kFramesPerSecond);
    EXPECT_THAT(runs, testing::ElementsAre("一", "一", "一", "二"));
    EXPECT_FALSE(window->isVisible());

    roll("<line sd='20000'><lb t='三'/></line>", 1);
    EXPECT_TRUE(window->isVisible());
    watch(2 * Player::kFramesPerSecond);
    EXPECT_THAT(runs, testing::ElementsAre("一", "一", "一", "二", "三"));
    EXPECT_FALSE(window->isVisible());
}

} // namespace
