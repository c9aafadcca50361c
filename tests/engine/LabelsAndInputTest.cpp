/*
 * Checks text layout and drawing, then text fields, edit boxes and menus. The label tests either
 * measure text alone or draw the scene and read back pixels and batches, where comparing textures
 * tells whether a text was rasterised anew. The control tests send touches and typing through the
 * shared director and text input. They look at the text that results, the order of delegate calls,
 * and whether a touch got past the control.
 */
#include "engine/Menu.h"
#include "engine/Shapes.h"
#include "engine/TextInput.h"
#include "engine/Typeface.h"
#include "tests/engine/DrawingFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Labels : public DrawingFixture {};

class Controls : public DrawingFixture {
protected:
    /// Returns whether the touch got through to the layer beneath.
    bool Drag(Point from, Point to)
    {
        // Claims what it is offered and remembers it. At priority 100 it stands behind the
        // controls, so it is offered a touch when nothing ahead has swallowed it.
        struct Beneath : TouchHandler {
            bool onTouchBegan(const Touch&) override { return touched = true; }
            bool touched = false;
        } beneath;
        director().touches().add(beneath, 100, true);
        director().touches().began(from);
        director().touches().moved(to);
        director().touches().ended(to);
        return beneath.touched;
    }

    bool Tap(Point point) { return Drag(point, point); }
};

TEST_F(Labels, MeasureAndWrapWithoutADevice)
{
    // At size 20 these characters are 20 wide and a line is 23 high. Three fit a width of 60
    // exactly; at 59 they need two lines, and the result is as wide as the wrap width, not as the
    // text. A line takes at least one character, so even a width of 1 ends in three lines. The two
    // bytes of a cut-off UTF-8 character count as two characters.
    const struct {
        const char* text;
        float wrapWidth;
        Size expected;
    } kCases[] = {
        {"", 0, {0, 0}},          {"魏蜀吴", 0, {60, 23}},  {"魏蜀\n吴", 0, {40, 46}}, {"魏蜀吴", 60, {60, 23}},
        {"魏蜀吴", 59, {59, 46}}, {"魏蜀吴", 20, {20, 69}}, {"魏蜀吴", 1, {1, 69}},    {"\xE9\xAD", 1, {1, 46}},
    };
    for (const auto& [text, wrapWidth, expected] : kCases)
        EXPECT_EQ(Label::measure(text, 20, wrapWidth), expected) << text << " in " << wrapWidth;

    // The first two characters take 40 of the 80, and the word with its digits does not fit in the
    // rest, so it moves down whole.
    const TextLayout words = layOutText("等级VIP10", {.fontSize = 20, .box = {80, 0}});
    ASSERT_EQ(words.lines.size(), 2u);
    EXPECT_EQ(words.lines[1].glyphs[0].code, U'V');
    // A box 50 high has room for two lines of 23; the third would reach 69 and is left out.
    EXPECT_EQ(layOutText("魏蜀吴", {.fontSize = 20, .box = {20, 50}}).lines.size(), 2u);

    // No line begins with a closing mark: it takes the character that it closes along, and that one's word.
    const struct {
        const char* text;
        float wrapWidth;
        const char32_t* lineStarts;
    } kMarks[] = {
        {"魏蜀吴？", 60, U"魏吴"},
        {"魏蜀吴？！", 80, U"魏吴"},
        {"魏蜀VIP。", Label::measure("魏蜀VIP", 20).width, U"魏V"},
        {"魏，蜀", 20, U"魏，蜀"}, // a line that holds nothing else keeps its character
    };
    // In the first case three characters fill the 60, so the question mark would open line two; it
    // takes the third character down with it, and the lines open with the first and the third. In
    // the second case the exclamation mark draws the question mark along, and that one the
    // character before it.
    for (const auto& [text, wrapWidth, lineStarts] : kMarks) {
        std::u32string starts;
        for (const TextLayout::Line& line : layOutText(text, {.fontSize = 20, .box = {wrapWidth, 0}}).lines)
            starts += line.glyphs.empty() ? U'_' : line.glyphs.front().code;
        EXPECT_EQ(starts, lineStarts) << text << " in " << wrapWidth;
    }
    // Measuring has to work before there is a screen, so none of the calls above may have opened a
    // renderer.
    EXPECT_EQ(display().nativeRenderer(), nullptr);
}

TEST_F(Labels, OutlineSurroundsTheLettersWhereTheyAreAligned)
{
    auto& label = Place(make<Label>("■", "SimHei", 40.f));
    label.setStyle({40, {200, 100}, HorizontalAlign::Right, VerticalAlign::Bottom, 3});
    label.setColor(colors::kYellow);
    label.setOutlineColor(colors::kBlue);
    Draw();
    std::vector<Color> bands;
    // Row 23 crosses the square from left to right. The scan runs to 220, past the box's edge at
    // 200, to see the background again behind the outline on the right.
    for (int x = 0; x < 220; ++x) {
        const Color color = At(x, 23);
        // Blended pixels at the edges match none of the three colours and are skipped, which
        // leaves one entry for each band.
        const bool pure = color == colors::kBlack || color == colors::kBlue || color == colors::kYellow;
        if (pure && (bands.empty() || bands.back() != color))
            bands.push_back(color);
    }
    EXPECT_THAT(bands, ElementsAre(colors::kBlack, colors::kBlue, colors::kYellow, colors::kBlue, colors::kBlack));
    // Aligned to the right of a box 200 wide, a square 40 wide lies around x = 180.
    EXPECT_THAT(At(180, 23), LooksLike(colors::kYellow));
}

TEST_F(Labels, ACharacterDrawnAtTwoSizesInTurnKeepsEachSize)
{
    std::vector<int> heights;
    float x = 0;
    // All four are drawn in one frame, side by side with a gap of 4, so both sizes of the same
    // character are in use at once.
    for (const float size : {20.f, 60.f, 20.f, 60.f}) {
        auto& label = Place(make<Label>("■", "SimHei", size), {x, 0});
        label.setColor(colors::kYellow);
        x += label.contentSize().width + 4;
    }
    Draw();
    for (const auto& child : m_scene->children()) {
        const int middle = static_cast<int>(child->position().x + child->contentSize().width / 2);
        int inked = 0;
        for (int y = 0; y < 100; ++y)
            inked += At(middle, y) == colors::kYellow ? 1 : 0;
        heights.push_back(inked);
    }
    ASSERT_EQ(heights.size(), 4u);
    EXPECT_EQ(heights[0], heights[2]);
    EXPECT_EQ(heights[1], heights[3]);
    // The sizes differ by a factor of 3; asking for more than 2.5 leaves room for edge pixels that
    // are not pure yellow.
    EXPECT_GT(heights[1], heights[0] * 5 / 2);
    EXPECT_GT(heights[0], 10);
}

TEST_F(Labels, AreRasterisedAgainOnlyForANewTextOrASettledScale)
{
    auto& label = Place(make<Label>("银币", "SimHei", 20.f), {10.5, 10.25});
    const auto drawn = [&] {
        Draw();
        return display().lastFrame().batches.at(0);
    };
    const Batch first = drawn();
    EXPECT_FALSE(first.smooth);
    label.setText("金币");
    EXPECT_NE(drawn().texture, first.texture);
    // Going back to the earlier text finds its raster again, and the colour is no part of what is
    // kept: red text uses the same texture.
    label.setText("银币");
    label.setColor(colors::kRed);
    EXPECT_EQ(drawn().texture, first.texture);

    // The first frame at a new scale still stretches the old raster, so that a running scale
    // animation does not rasterise on each frame. In the second frame the scale has stood still,
    // and the text is drawn unsmoothed again.
    label.setScale(1.7f, 1.3f);
    EXPECT_EQ(drawn().texture, first.texture);
    EXPECT_FALSE(drawn().smooth);

    // The cache is bounded: enough other text pushes the first one out.
    for (int i = 0; i < 40; ++i)
        rasteriseText(std::to_string(i) + "      ", {.fontSize = 250}, {1, 1});
    EXPECT_NE(rasteriseText("银币", label.style(), {1, 1}).texture, first.texture);
}

TEST_F(Labels, ALabelWhoseTextChangesOftenLetsGoOfEachRasterWithItsText)
{
    auto& ticking = Place(make<Label>("01:58:24", "SimHei", 18.f));
    ticking.setChangesOften(true);
    const auto drawn = [&] {
        Draw();
        return display().lastFrame().batches.at(0).texture;
    };
    // A weak reference, since a strong one would itself keep the raster alive and the check after
    // the next text would fail.
    const WeakRef<Texture> second = drawn();
    ASSERT_NE(second.get(), nullptr);
    EXPECT_EQ(drawn(), second.get()) << "rasterised again while its text stood";
    ticking.setText("01:58:23");
    const WeakRef<Texture> next = drawn();
    EXPECT_EQ(second.get(), nullptr) << "the shared cache keeps a second that has gone by";

    // Ordinary labels share their rasters through the cache, and the ticking label takes one that is there.
    const TextRaster shared = rasteriseText("01:58:22", ticking.style(), {1, 1});
    EXPECT_EQ(rasteriseText("01:58:22", ticking.style(), {1, 1}).texture, shared.texture);
    // The label's own raster was not put into the shared cache, so asking the cache for the same
    // text makes another one.
    EXPECT_NE(rasteriseText("01:58:23", ticking.style(), {1, 1}).texture, next.get());
    ticking.setText("01:58:22");
    EXPECT_EQ(drawn(), shared.texture);
}

TEST_F(Controls, TextFieldAsksItsDelegateAndGivesTheKeyboardToOneFieldAtATime)
{
    std::vector<std::string> heard;
    const auto listen = [&](const std::string& name) {
        return TextField::Delegate{
            .attached = [&heard, name] { heard.push_back(name + " attached"); },
            .detached = [&heard, name] { heard.push_back(name + " detached"); },
            .allowInsert = [](std::string_view character) { return character != "x"; },
            .allowDelete = [](std::string_view character) { return character != "魏"; },
            .returned = [&heard, name] { heard.push_back(name + " returned"); },
        };
    };
    auto& first = Place(make<TextField>("", "", 20));
    auto& second = Place(make<TextField>("", "", 20));
    first.setDelegate(listen("first"));
    second.setDelegate(listen("second"));

    first.attachKeyboard();
    // The delegate is asked character by character: "x" is refused and its neighbours go in. Of
    // the two deletions the first takes the last character, and the second is refused.
    textInput().insert("魏x蜀");
    textInput().deleteBackward();
    textInput().deleteBackward();
    EXPECT_EQ(first.text(), "魏");
    second.attachKeyboard();
    // The line break counts as the return key and takes the keyboard away, so the rest of the same
    // insert reaches no field.
    textInput().insert("吴\nlost");
    EXPECT_EQ(first.text(), "魏");
    EXPECT_EQ(second.text(), "吴");
    EXPECT_THAT(heard, ElementsAre("first attached", "first detached", "second attached", "second returned",
                                   "second detached"));
}

TEST_F(Controls, EditBoxTakesTypingBetweenATapAndTheReturnKey)
{
    auto& box = Place(make<EditBox>(Size{100, 40}, nullptr), {50, 50});
    std::vector<std::string> heard;
    box.setDelegate({.began = [&] { heard.push_back("began"); },
                     .ended = [&] { heard.push_back("ended"); },
                     .returned = [&] { heard.push_back("returned"); }});
    box.setMaxLength(3);
    // No field has the keyboard before the tap, so this letter is lost.
    textInput().insert("x");
    EXPECT_FALSE(Tap({60, 60}));

    // The stray byte is not valid UTF-8 and is dropped. The deletion then works on the unfinished
    // composition and leaves the "a" before it alone.
    textInput().insert("a\xFF");
    textInput().compose("cao");
    textInput().deleteBackward();
    EXPECT_EQ(box.text(), "a");
    // The limit of 3 counts characters, not bytes: "a" and two more go in, and the third is cut
    // off.
    textInput().insert("曹孟德");
    EXPECT_EQ(box.text(), "a曹孟");
    EXPECT_EQ(box.field().composition(), "");
    textInput().deleteBackward();
    textInput().insert("\nb");
    EXPECT_EQ(box.text(), "a曹");
    EXPECT_THAT(heard, ElementsAre("began", "returned", "ended"));
}

TEST_F(Controls, EditBoxLosesTheKeyboardWhenItCannotBeUsed)
{
    const std::function<void(EditBox&)> kCases[] = {
        [&](EditBox&) {
            EXPECT_TRUE(Tap({200, 200}));
        },
        [](EditBox& box) { box.setEnabled(false); },
        [](EditBox& box) { box.removeFromParent(); },
        [&](EditBox&) { m_scene->setVisible(false); },
    };
    // The order matters: the last case leaves the scene hidden, where a tap could no longer give a
    // box the keyboard, and the check after the loop relies on it.
    for (const auto& interrupt : kCases) {
        m_scene->removeAllChildren();
        // Holding a reference of its own lets the test read the box's text after the case that
        // removes it from the scene.
        const auto box = make<EditBox>(Size{100, 40}, nullptr);
        Place(box);
        Tap({10, 10});
        ASSERT_TRUE(box->field().hasKeyboard());
        interrupt(*box);
        textInput().insert("x");
        EXPECT_EQ(box->text(), "");
    }
    EXPECT_TRUE(Tap({10, 10})) << "a hidden box takes no touches";
}

TEST_F(Controls, MenuItemFiresWhereTheFingerLiftsAndMayRemoveItsMenu)
{
    auto& menu = Place(make<Menu>());
    int taps = 0;
    const auto item = make<MenuItem>(make<ColorLayer>(colors::kRed, Size{40, 40}), nullptr, [&](MenuItem& self) {
        ++taps;
        self.parent()->removeFromParent();
    });
    item->setPosition({100, 100});
    menu.addChild(item);

    // The menu takes the touch, as it began on the item, but lifting at x = 150 is outside and
    // fires nothing. A disabled item or a hidden menu lets the touch through instead.
    EXPECT_FALSE(Drag({100, 100}, {150, 100}));
    item->setEnabled(false);
    EXPECT_TRUE(Tap({100, 100}));
    item->setEnabled(true);
    menu.setVisible(false);
    EXPECT_TRUE(Tap({100, 100}));
    EXPECT_EQ(taps, 0);
    menu.setVisible(true);
    // The item is 40 wide around {100, 100}, so it reaches from 80 to 120 and this point lies just
    // inside a corner. Its callback removes the menu while the menu is still handling the touch.
    Tap({82, 118});
    EXPECT_EQ(taps, 1);
}

} // namespace
} // namespace engine
