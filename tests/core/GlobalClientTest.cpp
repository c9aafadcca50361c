/*
 * Checks the helpers of the global client, first those that need no stage, such as clock texts,
 * bits and the stored training context. The fixture tests then run on a UiStage whose desktop
 * holds the windows, and swap in small tables or pictures where exact numbers matter. Message
 * texts pass through two encodings: the client takes and returns GBK, while the labels hold UTF-8.
 */
#include "core/GlobalClient.h"
#include "FloatMsgId.h"
#include "IWndMgr.h"
#include "core/XmlParser.h"
#include "core/text/Gbk.h"
#include "engine/Sprite.h"
#include "protocol/WndId.h"
#include "tests/support/ScratchAssets.h"
#include "tests/support/UiStage.h"
#include "ui/common/ActionFloatMsgWnd.h"
#include "ui/widgets/XLabel.h"

#include <gmock/gmock.h>

#include <array>

namespace {

TEST(GlobalClient, WritesClockTexts)
{
    struct Case {
        int value;
        int format;
        const char* text;
    };
    // 3'725'000 ms are 3725 s, that is 3600 + 2 * 60 + 5, hence 01:02:05. The minute format drops
    // whole hours: 3725 s are 62 minutes and 5 seconds, and 62 - 60 leaves 02:05.
    for (const Case& test : {
             Case{3'725'000, ClockFormat::HoursFromMillis, "01:02:05"},
             Case{61'000, ClockFormat::MinutesFromMillis, "01:01"},
             Case{3725, ClockFormat::HoursFromSeconds, "01:02:05"},
             Case{3725, ClockFormat::MinutesFromSeconds, "02:05"},
             Case{360'000, ClockFormat::HoursFromSeconds, "100:00:00"}, // hours are not bounded
             Case{5000, -3, "00:00:05"},                                // below 0 counts as milliseconds
             Case{5, 4, ""},
         })
        EXPECT_EQ(CGlobalClient::GetTimeFormatStr(test.value, test.format), test.text)
            << test.value << " as " << test.format;
}

TEST(GlobalClient, AnswersBitsAndQualityColours)
{
    EXPECT_TRUE(CGlobalClient::A_DataGetBit(-1, 30));
    // -1 has every bit set, so the false answers for 31 and -1 come from the allowed range and not
    // from the value.
    EXPECT_FALSE(CGlobalClient::A_DataGetBit(-1, 31));
    EXPECT_FALSE(CGlobalClient::A_DataGetBit(-1, -1));
    EXPECT_FALSE(CGlobalClient::A_DataGetBit(5, 1));
    EXPECT_TRUE(CGlobalClient::A_DataGetBit(5, 2));

    const auto rgb = [](int quality) {
        const engine::Color colour = CGlobalClient::GetColorByIndex(quality);
        return std::array<int, 3>{colour.r, colour.g, colour.b};
    };
    EXPECT_EQ(rgb(1), (std::array{63, 232, 18}));
    EXPECT_EQ(rgb(4), (std::array{255, 108, 0}));
    EXPECT_EQ(rgb(7), (std::array{255, 255, 255}));
    for (const int black : {0, 6, 8, -1})
        EXPECT_EQ(rgb(black), (std::array{0, 0, 0})) << black;

    for (int i = 0; i < 100; ++i) {
        const int drawn = CGlobalClient::GenerateRandomNum(3, 5);
        EXPECT_TRUE(drawn >= 3 && drawn <= 5) << drawn;
    }
}

TEST(GlobalClient, KeepsATrainingContextOnlyOfItsExactSize)
{
    // The context starts zeroed, so a read that wrote nothing would show as zeros and not as the
    // bytes expected.
    const auto stored = [] {
        STrainingSceneContext context{};
        g_GlobalClient.GetAllTrainingScene(&context);
        return Pack(context);
    };
    // One byte more than the 96 of the context, so that one array gives the exact, the short and
    // the long input.
    std::array<uint8_t, 97> bytes{};
    bytes.fill(7);
    g_GlobalClient.SetTrainingSceneContext(Bytes(bytes).first(96));
    EXPECT_EQ(stored(), Buffer(96, 7));

    bytes.fill(9);
    // Both wrong sizes are refused whole; a partial copy would leave some 9s among the 7s.
    g_GlobalClient.SetTrainingSceneContext(Bytes(bytes).first(95));
    g_GlobalClient.SetTrainingSceneContext(bytes);
    EXPECT_EQ(stored(), Buffer(96, 7));
    g_GlobalClient.GetAllTrainingScene(nullptr);
}

/// The client's pictures, texts and window events, with the game's own assets.
class GlobalClientServices : public testing::Test {
protected:
    // Parsed tables can outlast a test, so they are dropped before, to read this test's own
    // tables, and after, to leave no scratch table behind.
    GlobalClientServices() { ForgetXmlTables(); }
    ~GlobalClientServices() override { ForgetXmlTables(); }

    UiStage stage;
};

TEST_F(GlobalClientServices, RepeatsAPictureAsOftenAsItFitsWhole)
{
    UiStage::AddPicture("test/strip.png", {10, 4});
    EXPECT_EQ(g_GlobalClient.GetRepeateSpriteNode("test/strip.png", 9), nullptr);
    EXPECT_EQ(g_GlobalClient.GetRepeateSpriteNode("", 100), nullptr);

    // 29 / 10 gives 2 whole copies, as a third would need 30; the width of 9 above holds none and
    // gives null.
    const auto strip = g_GlobalClient.GetRepeateSpriteNode("test/strip.png", 29);
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->children().size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const auto& copy = dynamic_cast<const engine::Sprite&>(*strip->children()[i]);
        EXPECT_EQ(copy.position(), (engine::Point{10.0f * static_cast<float>(i), 0}));
        EXPECT_EQ(copy.anchor(), (engine::Point{0, 0}));
        EXPECT_EQ(copy.contentSize(), (engine::Size{10, 4}));
    }
}

TEST_F(GlobalClientServices, FindsPicturesByIdOrNameAndStandsAFigureOnItsFeet)
{
    EXPECT_EQ(g_GlobalClient.GetSprite(""), nullptr);
    EXPECT_EQ(g_GlobalClient.GetSprite(-1), nullptr);
    UiStage::AddPicture("test/frame.png", {3, 5});
    EXPECT_EQ(g_GlobalClient.GetSprite("test/frame.png")->contentSize(), (engine::Size{3, 5}));

    // The figures 3001 to 3004 are 290 by 300.
    ScratchAssets scratch;
    // A position is in pixels and becomes a share of the picture: 29 / 290 = 0.1 and 30 / 300 =
    // 0.1. A missing second number counts as 0; a text without numbers, or no position at all,
    // gives the middle of the lower edge, 0.5 and 0.
    scratch.Write("scp/herobodyanchor.xml", R"(<r><b id="3001" pos="29,30"/><b id="3002" pos="29"/>)"
                                            R"(<b id="3003" pos="feet"/><b id="3004"/><b id="9"/></r>)");
    const struct {
        int imageId;
        engine::Point anchor;
    } cases[] = {{3001, {0.1f, 0.1f}}, {3002, {0.1f, 0}}, {3003, {0.5f, 0}}, {3004, {0.5f, 0}}};
    for (const auto& c : cases) {
        const auto figure = g_GlobalClient.GetHeroFullBodySprite(c.imageId);
        ASSERT_NE(figure, nullptr) << c.imageId;
        EXPECT_FLOAT_EQ(figure->anchor().x, c.anchor.x) << c.imageId;
        EXPECT_FLOAT_EQ(figure->anchor().y, c.anchor.y) << c.imageId;
    }
    EXPECT_EQ(g_GlobalClient.GetHeroFullBodySprite(3005), nullptr) << "not in the anchor table";
    EXPECT_EQ(g_GlobalClient.GetHeroFullBodySprite(9), nullptr) << "no picture";
}

TEST_F(GlobalClientServices, SendsFloatingTextsToTheirWindowsAndTableMessagesOnlyAsRisingOnes)
{
    IWndMgr& windows = *g_GlobalClient.GetWndMgr();
    const XWindow* rising = windows.CreateWnd(WndId::ActionFloatMsg, &stage.Desktop());
    const XWindow* roll = windows.CreateWnd(WndId::RollMsg, &stage.Desktop());
    ASSERT_TRUE(rising && roll);
    const auto risingText = [&] {
        return rising->childByTag(CActionFloatMsgWnd::kTextHolder)
            ->childByTag<XLabel>(CActionFloatMsgWnd::kText)
            ->getString();
    };
    const std::string tableText = ToUtf8(g_GlobalClient.GetFloatMsgByID(FloatMsgId::NotEnoughGold));
    ASSERT_FALSE(tableText.empty());
    EXPECT_EQ(g_GlobalClient.GetFloatMsgByID(-5), "");

    g_GlobalClient.FloatMsg(FloatMsgType::Rising, "谢谢"_gbk);
    EXPECT_EQ(risingText(), "谢谢");
    // None of the calls down to the next check may replace the text set above: a table id is shown
    // for the rising type alone, type 4 shows nothing, and an id without a text leaves the old
    // one.
    for (const int type : {int{FloatMsgType::RollLine}, int{FloatMsgType::Award}, 4})
        g_GlobalClient.FloatMsg(type, FloatMsgId::NotEnoughGold);
    g_GlobalClient.FloatMsg(4, "魏"_gbk);
    g_GlobalClient.FloatMsg(FloatMsgType::Rising, -5);
    EXPECT_EQ(risingText(), "谢谢");
    EXPECT_FALSE(roll->isVisible());

    g_GlobalClient.FloatMsg(FloatMsgType::Rising, FloatMsgId::NotEnoughGold);
    EXPECT_EQ(risingText(), tableText);
    // A roll line is shown when the text itself is passed, though the same type did nothing with a
    // table id.
    g_GlobalClient.FloatMsg(FloatMsgType::RollLine, "<line sd='20000'><lb t='一'/></line>"_gbk, 1);
    EXPECT_TRUE(roll->isVisible());
}

TEST_F(GlobalClientServices, PutsAWindowAfterItsEqualsOnTheRunningDesktop)
{
    XDesktop& desktop = stage.Desktop();
    const XMainWnd* first = stage.Show(R"(<mainwnd id="7" rect="0,0,10,10"/>)");
    const XMainWnd* second = stage.Show(R"(<mainwnd id="8" rect="0,0,10,10"/>)");
    ASSERT_TRUE(first && second && first->tag() == 7);
    ASSERT_EQ(desktop.children().back(), second);

    // Drawing order follows the child list, so coming last in it puts window 7 over window 8.
    EXPECT_TRUE(g_GlobalClient.ReorderWnd(7));
    EXPECT_EQ(desktop.children().back(), first);
    EXPECT_FALSE(g_GlobalClient.ReorderWnd(9));
}

} // namespace
