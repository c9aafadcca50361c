/*
 * Checks the way from markup text to what a window shows: the HTML parser, the parser that tells
 * script languages apart and reads XML, and the window that builds a frame and controls from such
 * text. The parser tests need no stage, since they look at trees and null results. The window
 * tests put the window on the stage's desktop first and then inspect its children, because frame
 * tiles and controls share that one list.
 */
#include "engine/Sprite.h"
#include "tests/support/UiStage.h"
#include "ui/markup/InteractWnd.h"
#include "ui/widgets/XLabel.h"

#include <gmock/gmock.h>

namespace {

TEST(HtmlParserTest, ReadsElementsAttributesAndContent)
{
    // Names and closing tags match in either case, br needs no closing tag, and each child leaves
    // an empty pair of angle brackets at its place in the parent's content.
    const auto tree = CHtmlParser().Parse(" \n<P A=\"12px\"\tb=\"<2>\" >x <br><b>z</B>y</p>");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->GetName(), "p");
    EXPECT_EQ(tree->GetContent(), "x <><>y");
    ASSERT_EQ(tree->GetChildren().size(), 2u);
    EXPECT_EQ(tree->GetChildren()[0]->GetName(), "br");
    EXPECT_EQ(tree->GetChildren()[1]->GetContent(), "z");

    int number = 0;
    std::string text;
    EXPECT_TRUE(tree->GetAttribute("a", number, -1) && tree->GetAttribute("b", text));
    EXPECT_EQ(number, 12);
    EXPECT_EQ(text, "<2>");
    // A missing attribute still writes its output: the number becomes the default -1 and the text
    // is emptied, so neither keeps the value read before.
    EXPECT_FALSE(tree->GetAttribute("c", number, -1) || tree->GetAttribute("c", text));
    EXPECT_EQ(number, -1);
    EXPECT_EQ(text, "");
}

TEST(HtmlParserTest, RefusesEverySyntaxError)
{
    for (const char* text :
         {"", "p", "<>", "<br/>", "<br", "<h1></h1>", "<p a=1></p>", "<p a=\"1></p>", "<p a =\"1\"></p>",
          "<p a=\"1\"b=\"2\"></p>", "<p a=\"1\" A=\"2\"></p>", "<p>x</q>", "<p>x", "<p>x</p", "<p><b></p>"})
        EXPECT_EQ(CHtmlParser().Parse(text), nullptr) << text;

    // These tags are never closed, so null is due in any case; what counts is that 200000 open
    // levels do not exhaust the stack.
    std::string deep;
    for (int level = 0; level < 200000; ++level)
        deep += "<p>";
    EXPECT_EQ(CHtmlParser().Parse(deep), nullptr);
}

TEST(ScriptParserTest, TellsTheLanguagesApartAndParsesOneTextAfterAnother)
{
    EXPECT_EQ(CScriptParser::CheckScriptType(" \t<html>"), ScriptType::Html);
    EXPECT_EQ(CScriptParser::CheckScriptType("<?xml"), ScriptType::Xml);
    EXPECT_EQ(CScriptParser::CheckScriptType("<p>"), ScriptType::OtherTag);
    EXPECT_EQ(CScriptParser::CheckScriptType("  "), ScriptType::PlainText);

    CScriptParser parser;
    EXPECT_STREQ(parser.XmlParse("<a/>")->Value(), "a");
    EXPECT_EQ(parser.XmlParse("<b><c></b>"), nullptr);
}

TEST(InteractWndTest, TilesItsFrameOverItsRectangleWithoutGapOrOverlap)
{
    UiStage stage;
    const std::string xml = R"(<?xml version="1.0"?><w id="7" rect="10,10,205,133" src="common/box_80.png"
        lefttop="0,0,20,20" top="20,0,40,20" righttop="60,0,20,20" left="0,20,20,40" centre="20,20,40,40"
        right="60,20,20,40" leftdown="0,60,20,20" down="20,60,40,20" rightdown="60,60,20,20"/>)";
    const auto window = engine::make<CInteractWnd>();
    // Without a parent the window refuses the very text it accepts once it is on the desktop.
    EXPECT_FALSE(window->SetContent(xml));
    stage.Desktop().addChild(window);
    EXPECT_TRUE(window->SetContent("plain"));
    EXPECT_TRUE(window->SetContent(xml));
    EXPECT_TRUE(window->SetContent(xml));
    EXPECT_EQ(window->tag(), 7);

    // The corners take 20 at each end, leaving 165 by 93 for pieces of 40: five across and three
    // down, the last with room for only 5 and 13. That makes 7 columns and 5 rows, and setting the
    // content twice must not double them.
    EXPECT_EQ(window->children().size(), 7u * 5u);
    for (int x = -1; x <= 205; x += 2) {
        for (int y = -1; y <= 133; y += 2) {
            // Half coordinates never fall on a tile's whole-numbered edge, so a point counts for
            // one tile inside the frame and for none outside.
            const engine::Point point{x + 0.5, y + 0.5};
            const auto covers = [&](const auto& tile) { return tile->boundingBox().contains(point); };
            ASSERT_EQ(std::ranges::count_if(window->children(), covers), engine::Rect(0, 0, 205, 133).contains(point))
                << x << "," << y;
        }
    }
}

TEST(InteractWndTest, ShowsTheControlsOfItsLastContentOnly)
{
    UiStage stage;
    const auto window = engine::make<CInteractWnd>();
    stage.Desktop().addChild(window);
    const std::string frame = R"(<?xml version="1.0"?><w id="7" rect="0,0,200,100" src="common/box_80.png"
        lefttop="0,0,20,20" top="20,0,40,20" righttop="60,0,20,20" left="0,20,20,40" centre="20,20,40,40"
        right="60,20,20,40" leftdown="0,60,20,20" down="20,60,40,20" rightdown="60,60,20,20">)";
    const auto labels = [&] {
        std::vector<std::string> texts;
        for (const auto& child : window->children()) {
            if (const auto* label = dynamic_cast<const XLabel*>(child.get()))
                texts.push_back(label->getString());
        }
        return texts;
    };

    ASSERT_TRUE(window->SetContent(frame + R"(<label id="1" caption="甲"/><label id="2" caption="乙"/></w>)"));
    EXPECT_THAT(labels(), testing::ElementsAre("甲", "乙"));
    const size_t frameTiles = window->children().size() - 2;
    // The unknown element is passed over without failing the content, and the label without an id
    // is not shown.
    ASSERT_TRUE(window->SetContent(frame + R"(<label id="3" caption="丙"/><nothing/><label caption="丁"/></w>)"));
    EXPECT_THAT(labels(), testing::ElementsAre("丙"));
    ASSERT_TRUE(window->SetContent("<html><p>x</p></html>"));
    EXPECT_THAT(labels(), testing::IsEmpty());
    EXPECT_EQ(window->children().size(), frameTiles) << "the frame stays";
}

} // namespace
