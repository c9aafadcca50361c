/*
 * Checks the text widgets: which encoding they take and give back, how they lay out, style and
 * count down text, and what they accept from the keyboard. Widgets built in code are put into an
 * empty window first, while others come from markup. Typed text goes through the engine's shared
 * text input, so a tap must give a widget the keyboard before the stage can type into it. Expected
 * values are written in UTF-8 and converted to GBK where a widget deals in GBK.
 */
#include "core/text/Gbk.h"
#include "engine/TextInput.h"
#include "tests/support/UiStage.h"
#include "ui/widgets/XColorLabel.h"
#include "ui/widgets/XEdit.h"
#include "ui/widgets/XEditBox.h"
#include "ui/widgets/XItemInput.h"
#include "ui/widgets/XItemText.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XLineItem.h"
#include "ui/widgets/XRollMsgLine.h"
#include "ui/widgets/XTimerLabel.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

class TextWidgetsTest : public testing::Test {
protected:
    // The window takes the widget as a child, and that is what keeps the returned plain pointer
    // valid after the reference passed in is gone.
    template <class Widget>
    Widget* Add(engine::Ref<Widget> widget)
    {
        stage.ShowControls("")->addChild(widget);
        return widget.get();
    }

    UiStage stage;
};

TEST_F(TextWidgetsTest, ALabelShowsGbkAndUtf8AlikeEvenWhereGbkLooksLikeUtf8)
{
    XLabel* label = Add(XLabel::Create());
    // The GBK bytes of these two are valid UTF-8 of two-byte sequences.
    for (const char* text : {"谢谢", "魏", "魏国大将", "Lv.3"}) {
        label->setString(ToGbk(text));
        EXPECT_EQ(label->getString(), text);
        // The window text comes back as GBK, whichever encoding was set, while getString gives
        // UTF-8.
        EXPECT_EQ(label->GetWindowText(), ToGbk(text));
        label->setString(text);
        EXPECT_EQ(label->getString(), text);
    }
}

TEST_F(TextWidgetsTest, ATextLabelIsMadeInThePlainTypefaceWithItsSizeColourAndAnchor)
{
    const XLabel* label = Add(XLabel::CreateText(ToGbk("谢谢"), 22, {10, 20, 30}, {1, 0}));
    EXPECT_EQ(label->getString(), "谢谢") << "GBK that looks like UTF-8";
    EXPECT_EQ(label->GetFontName(), Typeface::kPlain);
    EXPECT_EQ(label->GetFontSize(), 22);
    EXPECT_EQ(label->GetFontColor(), (engine::Color{10, 20, 30}));
    EXPECT_EQ(label->GetAnchorPoint(), (engine::Point{1, 0}));
    // Without an anchor the text is centred on its position.
    EXPECT_EQ(XLabel::CreateText({}, 18, {})->GetAnchorPoint(), (engine::Point{0.5f, 0.5f}));
}

TEST_F(TextWidgetsTest, EachTextWidgetShowsTheGbkItIsGivenEvenWhereItLooksLikeUtf8)
{
    using Show = std::function<std::string(const std::string& gbk)>;
    const struct {
        const char* name;
        Show show; ///< Gives the widget the text and returns what it shows, in UTF-8.
    } cases[] = {
        {"label's window text",
         [this](const std::string& gbk) {
             XLabel* label = Add(XLabel::Create());
             label->SetWindowText(gbk);
             return label->getString();
         }},
        {"label's GBK string",
         [this](const std::string& gbk) {
             XLabel* label = Add(XLabel::Create());
             // With a font file the label takes another way of drawing, and the GBK string must
             // survive that too.
             label->setFontFile("font/title.fnt");
             label->setGbkString(gbk);
             return label->getString();
         }},
        {"edit",
         [this](const std::string& gbk) {
             XEdit* edit = Add(XEdit::Create());
             edit->setString(gbk);
             return edit->GetTrueTypeLabel()->text();
         }},
        {"edit's placeholder",
         [this](const std::string& gbk) {
             XEdit* edit = Add(XEdit::Create());
             edit->SetPlaceHolder(gbk);
             return edit->GetPlaceHolder();
         }},
        {"password",
         [this](const std::string& gbk) {
             XEdit* edit = Add(XEdit::Create());
             // The number switches password entry on, while the overload in the next line sets the
             // text. What getString returns is that text and not its mask.
             edit->SetPassword(1);
             edit->SetPassword(gbk);
             return ToUtf8(edit->getString());
         }},
        {"text item",
         [this](const std::string& gbk) {
             XItemText* item = Add(engine::make<XItemText>());
             item->SetWindowText(gbk);
             return item->GetTrueTypeLabel()->text();
         }},
        {"input item",
         [this](const std::string& gbk) {
             XItemInput* item = Add(engine::make<XItemInput>());
             item->SetWindowText(gbk);
             return ToUtf8(item->GetWindowText());
         }},
        {"chat run",
         [this](const std::string& gbk) {
             XLineItem* run = Add(XLineItem::Create());
             run->SetWindowText(gbk);
             return run->GetTrueTypeLabel()->text();
         }},
    };
    // The GBK bytes of the first are also valid UTF-8 of three-byte sequences, and those of the second of
    // two-byte ones.
    for (const std::string text : {"浒会不", "谢谢", "魏国大将"}) {
        // Each widget gets every text, and its name is printed on failure because the failing line
        // alone would not tell which one it was.
        for (const auto& [name, show] : cases)
            EXPECT_EQ(show(ToGbk(text)), text) << name;
    }
}

TEST_F(TextWidgetsTest, AnOutlineTakesNoSizeAboveThree)
{
    XLabel* label = Add(XLabel::Create());
    label->setStroke(true);
    label->setStrokeSize(2);
    // A size that is too large is ignored rather than cut to 3, so the 2 set before stays. A
    // negative size counts by its distance from 0.
    label->setStrokeSize(4);
    EXPECT_EQ(label->GetTrueTypeLabel()->outlineSize(), 2);
    label->setStrokeSize(-3);
    EXPECT_EQ(label->GetTrueTypeLabel()->outlineSize(), 3) << "the copies lie as far off on every side";
    label->setStrokeSize(2);
    label->setStrokeColor({9, 8, 7});
    label->setStroke(false);
    EXPECT_EQ(label->GetTrueTypeLabel()->outlineSize(), 0);
    // Switching the outline off and on again starts it afresh in white; the colour set before is
    // lost.
    label->setStroke(true);
    EXPECT_EQ(label->getStrokeColor(), engine::colors::kWhite);
}

TEST_F(TextWidgetsTest, ACountDownReadsAsItsTypeSays)
{
    const struct {
        int type, seconds;
        const char* shows;
    } cases[] = {
        {0, 90061, "1天1小时1分钟1秒"},
        {1, 3600, "1小时"},
        {1, 59, "59秒"},
        {1, 86399, "23小时"},
        {1, 172800, "2天"},
        {1, 0, "0秒"},
        {2, 90000, "25:00:00"},
        {3, 3725, "62:05"},
        {3, 0, "00:00"},
        {7, 30, ""},
    };
    for (const auto& [type, seconds, shows] : cases) {
        XTimerLabel* timer = Add(XTimerLabel::Create());
        timer->SetShowTimeType(type);
        timer->SetLeftTime(seconds);
        EXPECT_EQ(timer->getString(), shows) << type << " " << seconds;
    }
}

TEST_F(TextWidgetsTest, ACountDownStepsEverySecondStaysAtZeroAndStopsOnlyWhenTold)
{
    XTimerLabel* timer = Add(XTimerLabel::Create());
    // Its seconds stay out of the shared cache of texts.
    EXPECT_TRUE(timer->GetTrueTypeLabel()->changesOften());
    timer->SetShowTimeType(ShowTimeType::Minutes);
    timer->SetLeftTime(2);
    stage.Step(Player::kFramesPerSecond);
    EXPECT_EQ(timer->getString(), "00:01");
    // A running count-down takes the new value at its next step.
    timer->SetLeftTime(100);
    EXPECT_EQ(timer->getString(), "00:01");
    stage.Step(Player::kFramesPerSecond);
    // The step takes one second off the new 100 before it is shown: 99 seconds are 1:39.
    EXPECT_EQ(timer->getString(), "01:39");

    timer->SetLeftTime(1);
    // Two seconds more than the count-down has left, to show that it does not fall below 0.
    stage.Step(3 * Player::kFramesPerSecond);
    EXPECT_EQ(timer->getString(), "00:00");
    EXPECT_EQ(timer->GetLeftTime(), 0);

    timer->SetLeftTime(5);
    // A negative value stops the count-down and is not stored, so the 5 outlasts the two seconds
    // that follow.
    timer->SetLeftTime(-1);
    stage.Step(2 * Player::kFramesPerSecond);
    EXPECT_EQ(timer->GetLeftTime(), 5);
}

TEST_F(TextWidgetsTest, AColourLabelSetsEachCharacterInItsRunsStyleAndWrapsAtItsWidth)
{
    XColorLabel* label = Add(XColorLabel::Create());
    label->setContentSize({40, 100});
    // A run's style is its size, three colour parts and a typeface, ended by a bar. The piece in
    // brackets carries no style and comes out at size 16 in black, without the brackets.
    label->SetMarkup(ToGbk("20,255,0,0,SimHei|A魏 (x) 16,0,0,255,SimHei|蜀吴"));
    label->analyzing();

    std::vector<const XLabel*> characters;
    for (const engine::Node* child : label->children())
        characters.push_back(dynamic_cast<const XLabel*>(child));
    // Five characters are left: the styles, spaces and brackets make no labels, and each Chinese
    // character makes one, not one for each byte.
    ASSERT_EQ(characters.size(), 5u);
    const struct {
        const char* text;
        int size;
        engine::Color color;
    } expected[] = {{"A", 20, {255, 0, 0}},
                    {"魏", 20, {255, 0, 0}},
                    {"x", 16, {0, 0, 0}},
                    {"蜀", 16, {0, 0, 255}},
                    {"吴", 16, {0, 0, 255}}};
    // The loop repeats the expected layout from the measured sizes, so it does not depend on the
    // font's exact widths. The pen starts at the left, at the content height of 100.
    float x = 0;
    float y = 100;
    for (size_t i = 0; i < characters.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(characters[i]->getString(), expected[i].text);
        EXPECT_EQ(characters[i]->GetFontSize(), expected[i].size);
        EXPECT_EQ(characters[i]->GetFontColor(), expected[i].color);
        // The width is tested before a character is placed, so one that starts at 39 may overhang
        // the edge and the next one wraps. A new line drops by the height of the character that
        // opens it, plus 5.
        if (x >= 40) {
            x = 0;
            y -= characters[i]->GetContentSize().height + 5;
        }
        EXPECT_EQ(characters[i]->position(), (engine::Point{x, y}));
        x += characters[i]->GetContentSize().width;
    }
    // Without this check the positions could agree on a single line and the wrapping would go
    // untested.
    EXPECT_LT(characters.back()->position().y, 100) << "the line never wrapped";

    // GBK that also reads as UTF-8 still counts three characters.
    XColorLabel* lookalike = Add(XColorLabel::Create());
    lookalike->SetMarkup(ToGbk("浒会不"));
    lookalike->analyzing();
    ASSERT_EQ(lookalike->children().size(), 3u);
    EXPECT_EQ(dynamic_cast<const XLabel*>(lookalike->children()[0].get())->getString(), "浒");
}

TEST_F(TextWidgetsTest, ARollLineCentresItsLabelsAndIgnoresWhatIsNotXml)
{
    XRollMsgLine* line = Add(XRollMsgLine::Create());
    line->ParseContent(ToGbk("<line p='10' c='1,2,3'><lb t='捷报'/><x t='no'/><lb t='魏' c='9,9,9' st='2'/></line>"));
    // The element between the two labels is unknown and adds neither a child nor a gap.
    ASSERT_EQ(line->children().size(), 2u);
    const auto* first = dynamic_cast<const XLabel*>(line->children()[0].get());
    const auto* second = dynamic_cast<const XLabel*>(line->children()[1].get());
    const float w1 = first->GetContentSize().width;
    const float w2 = second->GetContentSize().width;
    // The labels are centred on the line's origin with 10 between them. With widths of 40 and 20
    // the line would be 70 wide: the first label is centred on -35 + 20 = -15 and the second on
    // -15 + 20 + 10 + 10 = 25.
    EXPECT_FLOAT_EQ(line->contentSize().width, w1 + w2 + 10);
    EXPECT_FLOAT_EQ(first->position().x, -(w1 + w2 + 10) / 2 + w1 / 2);
    EXPECT_FLOAT_EQ(second->position().x, first->position().x + w1 / 2 + 10 + w2 / 2);
    EXPECT_EQ(first->getString(), "捷报");
    // The first label takes the line's colour, while the second overrides it with its own.
    EXPECT_EQ(first->GetFontColor(), (engine::Color{1, 2, 3}));
    EXPECT_EQ(second->GetFontColor(), (engine::Color{9, 9, 9}));
    EXPECT_TRUE(second->isStroke());

    // These GBK bytes also read as UTF-8 of three-byte characters.
    XRollMsgLine* lookalike = Add(XRollMsgLine::Create());
    lookalike->ParseContent(ToGbk("<line><lb t='浒会不'/></line>"));
    ASSERT_EQ(lookalike->children().size(), 1u);
    EXPECT_EQ(dynamic_cast<const XLabel*>(lookalike->children()[0].get())->getString(), "浒会不");

    // Empty text, an unclosed element, plain text and two root elements are not well-formed XML,
    // and each leaves its line without children.
    for (const char* broken : {"", "<line><lb t='a'>", "plain", "<a/><b/>"}) {
        XRollMsgLine* empty = Add(XRollMsgLine::Create());
        empty->ParseContent(broken);
        EXPECT_TRUE(empty->children().empty()) << broken;
    }
}

class PasswordTest : public TextWidgetsTest {
protected:
    // The base class, and with it the stage, is built before this member, so the initialiser can
    // already show the control.
    XEdit* edit = stage.ShowControls("<edit id='2' rect='100,100,200,40' password='1' maxlen='5'/>")->Find<XEdit>(2);

    std::string Shown() const { return edit->GetTrueTypeLabel()->text(); }
    // Half a second and one frame more, by which time the mask has covered the last character
    // typed.
    void WaitForMask() { stage.Step(Player::kFramesPerSecond / 2 + 1); }
};

TEST_F(PasswordTest, KeepsEveryTypedCharacterAndShowsOnlyAsterisks)
{
    stage.Tap({200, 120});
    ASSERT_NE(engine::textInput().target(), nullptr);
    stage.Type("a");
    // A typed asterisk looks just like the mask, so the password cannot be worked out from what is
    // shown.
    stage.Type("*");
    // Read before the mask has been laid over what was typed.
    EXPECT_EQ(edit->getString(), "a*");
    WaitForMask();
    EXPECT_EQ(Shown(), "**");
    stage.Type("魏");
    EXPECT_EQ(edit->getString(), ToGbk("a*魏"));
    WaitForMask();
    // The Chinese character takes two bytes in GBK but gets one asterisk, and deleting it below
    // removes both bytes at once.
    EXPECT_EQ(Shown(), "***");

    engine::textInput().deleteBackward();
    stage.Step();
    EXPECT_EQ(edit->getString(), "a*");
    WaitForMask();
    EXPECT_EQ(Shown(), "**");
}

TEST_F(PasswordTest, RefusesACharacterOfSeveralBytesForTheLastPlace)
{
    // With the mask off, the limit of 5 can be seen on its own.
    edit->SetPassword(0);
    stage.Tap({200, 120});
    for (const char* typed : {"a", "b", "c", "d"})
        stage.Type(typed);
    // One place is left, and this character needs more than one byte, so it is turned away whole.
    // The e still fits there, and the f finds the edit full.
    stage.Type("魏");
    EXPECT_EQ(edit->getString(), "abcd");
    stage.Type("e");
    stage.Type("f");
    EXPECT_EQ(edit->getString(), "abcde");
}

TEST_F(TextWidgetsTest, AReadOnlyInputNeverTakesTheKeyboard)
{
    XMainWnd* window = stage.ShowControls("<edit id='2' rect='100,100,200,40' readonly='1'/>"
                                          "<editbox id='3' rect='100,300,200,40' readonly='1'/>");
    for (const engine::Point at : {engine::Point{200, 120}, engine::Point{200, 320}}) {
        stage.Tap(at);
        EXPECT_EQ(engine::textInput().target(), nullptr) << at.y;
    }

    // Writable again, the box takes the keyboard; its digits-only flag filters nothing.
    auto* box = window->Find<XEditBox>(3);
    box->SetReadOnly(false);
    box->SetDigitOnly(true);
    EXPECT_TRUE(box->IsDigitOnly());
    stage.Tap({200, 320});
    ASSERT_NE(engine::textInput().target(), nullptr);
    // The letter gets through with the flag set, so a caller that needs digits has to check the
    // text itself.
    stage.Type("a1");
    EXPECT_EQ(box->getString(), "a1");
}

TEST_F(TextWidgetsTest, AnInputItemTakesSixtyFourCharactersOfAnyWidth)
{
    XItemInput* item = Add(engine::make<XItemInput>());
    // Made in code, the item has no definition to give it a place or enable it, and the tap must
    // find it there and enabled.
    item->SetWindowPos({100, 100, 200, 40});
    item->SetWndTraits(WndTraits::Enabled, true);
    stage.Tap({200, 120});
    ASSERT_NE(engine::textInput().target(), nullptr);
    // 63 letters leave one place. The Chinese character takes it although the text then has 65
    // bytes, and the b would be the 65th character, so it is refused.
    const std::string typed(63, 'a');
    stage.Type(typed);
    stage.Type("魏");
    stage.Type("b");
    EXPECT_EQ(item->GetWindowText(), typed + ToGbk("魏")) << "no last place is kept for one byte";
    engine::textInput().deleteBackward();
    // The deletion took the whole character and so freed one place for the c.
    stage.Type("c");
    EXPECT_EQ(item->GetWindowText(), typed + 'c');
}

TEST_F(TextWidgetsTest, AnEditBoxTakesItsTouchesAheadOfEverythingUnlessToldOtherwise)
{
    const auto box = XEditBox::Create({200, 40}, "");
    EXPECT_EQ(box->GetDefaultTouchPriority(), -128);
    box->SetDefaultTouchPriority(-10);
    EXPECT_EQ(box->GetDefaultTouchPriority(), -10);
    // 0 is not kept as a priority of its own but brings back the default of -128.
    box->SetDefaultTouchPriority(0);
    EXPECT_EQ(box->GetDefaultTouchPriority(), -128);
}

} // namespace
