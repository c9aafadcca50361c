/*
 * Checks which pictures the widgets show for a value, a touch or an animation frame. The fixture
 * registers small pictures of known sizes, the tests build widgets from markup or in code, and the
 * results are read from the sprites: their picture names, the part of the picture they use, their
 * position and their visibility. Touches go through the stage, except where a cancel is handed
 * straight to a button.
 */
#include "engine/Caches.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "tests/support/ScratchAssets.h"
#include "tests/support/UiStage.h"
#include "ui/widgets/XAnimate.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XGrade.h"
#include "ui/widgets/XImgLabel.h"
#include "ui/widgets/XLuaButton.h"
#include "ui/widgets/XProgressbar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace {

/// The pictures: stars of 20 × 20, a fill of 200 × 10, and the two looks of a 40 × 40 image label.
class PicturesTest : public testing::Test {
protected:
    // The stage is a member, so it already stands when this body adds the pictures.
    PicturesTest()
    {
        for (const char* star : {"full", "empty"})
            UiStage::AddPicture(star, {20, 20});
        UiStage::AddPicture("fill", {200, 10});
        for (const char* look : {"normal", "select"})
            UiStage::AddPicture(look, {40, 40});
    }

    /// One letter a star: F full, E empty, f and e the halves of a half star.
    static std::string Stars(const XGrade& grade)
    {
        std::string stars;
        for (const auto& child : grade.children()) {
            const auto* star = dynamic_cast<const engine::Sprite*>(child.get());
            if (!star)
                continue;
            const char letter = star->pictureName() == "full" ? 'F' : 'E';
            // A whole star uses all 20 of its picture's width and a half one 10. This holds only
            // for the 20 wide pictures: half of a 40 wide one is 20 and would read as whole, so
            // the larger stars are checked by position instead.
            const bool half = star->textureRect().size.width < 20;
            stars += half ? static_cast<char>(letter - 'A' + 'a') : letter;
        }
        return stars;
    }

    // Returns the name of the first sprite among the children, or an empty string if there is
    // none, so it relies on the label holding one look at a time.
    static std::string Shown(const XImgLabel& label)
    {
        for (const auto& child : label.children()) {
            if (const auto* picture = dynamic_cast<const engine::Sprite*>(child.get()))
                return picture->pictureName();
        }
        return "";
    }

    UiStage stage;
};

TEST_F(PicturesTest, AGradeShowsWholeStarsAndAHalfFromFiveTenths)
{
    XGrade* grade = stage
                        .ShowControls("<grade id='1' maxgrade='5' width='20' height='20' gap='4' winpic='full' "
                                      "losepic='empty'/>")
                        ->Find<XGrade>(1);
    const struct {
        float grade;
        // A half star is two sprites, one of each picture, which is why 3.5 gives six letters for
        // five stars. Below 0 and above the maximum of 5 the grade counts as the nearest limit.
        const char* stars;
    } cases[] = {{3.5f, "FFFfeE"}, {3.4f, "FFFEE"}, {5, "FFFFF"}, {0, "EEEEE"}, {-2, "EEEEE"}, {9, "FFFFF"}};
    for (const auto& [value, stars] : cases) {
        grade->SetGrade(value);
        EXPECT_EQ(Stars(*grade), stars) << value;
    }

    // Star k stands at k × (width + gap); the halves of a half star meet where the whole one would stand.
    grade->SetGrade(1.5f);
    const auto centre = [&](size_t star) { return grade->children()[star]->position().x; };
    // Counting starts at 1, so the first star is centred on 1 × (20 + 4) = 24. The second belongs
    // at 48, and its halves, each 10 wide, have their centres 5 to either side.
    EXPECT_EQ(centre(0), 24);
    EXPECT_EQ(centre(1), 48 - 5);
    EXPECT_EQ(centre(2), 48 + 5);
    EXPECT_EQ(centre(3), 72);

    // The same holds for pictures drawn larger than the stars they make: the halves meet and do not drift apart.
    UiStage::AddPicture("large full", {40, 40});
    UiStage::AddPicture("large empty", {40, 40});
    // The test keeps no reference to either sprite beyond its statement, so the grade cannot count
    // on the caller to keep them alive.
    grade->SetFullStar(engine::Sprite::fromFrame("large full").get());
    grade->SetEmptyStar(engine::Sprite::fromFrame("large empty").get());
    grade->SetGrade(1.5f);
    EXPECT_EQ(centre(1), 48 - 5);
    EXPECT_EQ(centre(2), 48 + 5);
    EXPECT_EQ(centre(3), 72);
    // Half of a 40 wide picture is 20, drawn at half size to fill 10. Spacing the halves by their
    // undrawn width would pull them apart.
    for (size_t star = 1; star <= 2; ++star)
        EXPECT_FLOAT_EQ(dynamic_cast<const engine::Sprite&>(*grade->children()[star]).boundingBox().size.width, 10);
}

TEST_F(PicturesTest, ABarCropsItsFillToAShareOfNoMoreThanTheWhole)
{
    XMainWnd* window = stage.ShowControls("<progressbar id='1' imgup='fill' maxvalue='0' curvalue='5'/>");
    auto* bar = window->Find<XProgressbar>(1);
    const auto fill = [&] { return bar->GetBitmapUp()->textureRect(); };
    // With a maximum of 0 there is no share to compute, so the bar stays empty instead of dividing
    // 5 by 0, while its text still gives both numbers.
    EXPECT_EQ(fill().size.width, 0);
    EXPECT_EQ(bar->GetTrueTypeLabel()->text(), "5/0");

    bar->SetMaxValue(100);
    // NaN fails every comparison, so a plain test for too small or too large would let it through
    // to the width.
    for (const float below : {-50.0f, std::numeric_limits<float>::quiet_NaN()}) {
        bar->SetCurValue(below);
        EXPECT_EQ(fill().size.width, 0);
    }
    // Only the fill is limited to the whole; the text keeps the true 150.
    bar->SetCurValue(150);
    EXPECT_EQ(fill(), (engine::Rect{0, 0, 200, 10}));
    EXPECT_EQ(bar->GetTrueTypeLabel()->text(), "150/100");

    // With the far end kept, a quarter shows the right-most quarter of the picture.
    bar->SetUpImgAlign(true);
    bar->SetCurValue(25);
    // 25 of 100 is 50 of the picture's 200, and keeping the far end starts the crop at 200 - 50 =
    // 150.
    EXPECT_EQ(fill(), (engine::Rect{150, 0, 50, 10}));
}

TEST_F(PicturesTest, ABarsTextCanBeHiddenOnlyOnceItExists)
{
    auto bar = XProgressbar::Create();
    // No text exists before the first value is set, so this call has nothing to hide and is not
    // remembered; the text then appears visible. Once it exists, hiding it lasts through later
    // values.
    bar->HideText();
    bar->SetCurValue(1);
    ASSERT_NE(bar->GetTrueTypeLabel(), nullptr);
    EXPECT_TRUE(bar->GetTrueTypeLabel()->isVisible());
    bar->HideText();
    bar->SetCurValue(2);
    EXPECT_FALSE(bar->GetTrueTypeLabel()->isVisible());
}

TEST_F(PicturesTest, AnImageLabelStaysSelectedAfterATapAndNotWhenTheFingerSlidesOff)
{
    auto* label = stage
                      .ShowControls("<imglabel id='1' rect='100,100,40,40' normalimg='normal' selectimg='select' "
                                    "caption='甲'/>")
                      ->Find<XImgLabel>(1);
    label->SetImgLabelState(0);
    EXPECT_EQ(Shown(*label), "normal");
    stage.Tap({120, 120});
    EXPECT_EQ(Shown(*label), "select");

    label->SetImgLabelState(0);
    // The finger goes down on the label and lifts far outside it, which must bring the normal look
    // back; a tap, by contrast, leaves the selected one.
    stage.Drag({120, 120}, {300, 300}, 2);
    EXPECT_EQ(Shown(*label), "normal");
    // Later children are drawn over earlier ones, so a new look added behind the caption in this
    // list would cover it.
    EXPECT_EQ(label->children().back().get(), label->GetTrueTypeLabel()) << "the caption stays on top";
}

TEST_F(PicturesTest, AButtonIsDownWhileHeldAndClicksOnlyWhenLiftedOnIt)
{
    XMainWnd* window =
        stage.ShowControls("<button id='1' rect='300,300,40,40' upimg='normal' downimg='select' disableimg='empty'/>"
                           "<luabtn id='2' rect='400,300,40,40' upimg='normal' downimg='select' disableimg='empty'/>");
    auto* button = window->Find<XButton>(1);
    int clicks = 0;
    button->ClickHandler = [&](XWindow*) { ++clicks; };

    stage.Down({320, 320});
    EXPECT_EQ(button->getButtonState(), ButtonState::Down);
    EXPECT_TRUE(button->GetBitmapDown()->isVisible() && button->GetBitmapDownShadow()->isVisible());
    EXPECT_FALSE(button->GetBitmapUp()->isVisible());
    stage.Up({320, 320});
    EXPECT_EQ(button->getButtonState(), ButtonState::Up);
    EXPECT_EQ(clicks, 1);

    // Sliding off lifts the button as well, but the count stays at the 1 of the click before.
    stage.Drag({320, 320}, {600, 600}, 2);
    EXPECT_EQ(button->getButtonState(), ButtonState::Up);
    EXPECT_EQ(clicks, 1);

    // A cancel lifts a disabled push button, but not a disabled script button.
    auto* scripted = window->Find<XLuaButton>(2);
    // Both are pressed while still enabled and disabled only afterwards, so that the cancel meets
    // a button that is disabled and down at once.
    for (ButtonFace* face : std::initializer_list<ButtonFace*>{button, scripted})
        face->SetButtonState(ButtonState::Down);
    button->SetWndTraits(WndTraits::Enabled, false);
    scripted->SetWndTraits(WndTraits::Enabled, false);
    button->OnTouchCancelled({});
    scripted->OnTouchCancelled({});
    EXPECT_EQ(button->getButtonState(), ButtonState::Up);
    EXPECT_EQ(scripted->getButtonState(), ButtonState::Down);

    // A state without its picture changes nothing, and neither does an outline of size 0.
    auto bare = XButton::Create();
    EXPECT_EQ(bare->GetFontName(), Typeface::kScript) << "until its definition names another";
    // The bare button has no picture for the disabled state, so it stays Up.
    bare->SetButtonState(ButtonState::Disabled);
    EXPECT_EQ(bare->getButtonState(), ButtonState::Up);
    bare->SetStrokeSize(0);
    EXPECT_FALSE(bare->GetLabel()->isStroke());
}

TEST_F(PicturesTest, AnAnimationFlipsOnlyForTrueAndLeavesOutMissingFrames)
{
    ScratchAssets assets;
    UiStage::AddPicture("flag_1", {10, 10});
    UiStage::AddPicture("flag_2", {10, 10});
    // The file has to exist before the controls are shown, as their definitions name it. The two
    // flip values differ only in the capital T, and one frame of the first animation names a
    // picture that was never added.
    assets.Write("anim/flags.xml", R"(<animations>
        <animation><name>wave</name><delay>0.1</delay><flipX>True</flipX>
          <spriteFrame>flag_1</spriteFrame><spriteFrame>gone</spriteFrame><spriteFrame>flag_2</spriteFrame></animation>
        <animation><name>turn</name><delay>0.1</delay><flipX>true</flipX><spriteFrame>flag_2</spriteFrame></animation>
      </animations>)");
    XMainWnd* window =
        stage.ShowControls("<animate id='1' xmlname='anim/flags.xml' firstsprname='flag_1' actionname='wave'/>"
                           "<animate id='2' xmlname='anim/flags.xml' firstsprname='flag_1' actionname='turn'/>"
                           "<animate id='3' xmlname='anim/flags.xml' firstsprname='flag_1' actionname='none'/>");
    ASSERT_NE(engine::animations().find("wave"), nullptr);
    EXPECT_EQ(engine::animations().find("wave")->frames.size(), 2u);

    std::vector<std::string> seen;
    const auto sprite = [&](int id) { return window->Find(id)->childByTag<engine::Sprite>(1); };
    // The animation may have come round to its first frame again by the end, so the names are
    // gathered at each step and searched afterwards.
    for (int frame = 0; frame < 12; ++frame) {
        stage.Step();
        seen.push_back(sprite(1)->pictureName());
        EXPECT_FALSE(sprite(1)->isFlippedX());
    }
    EXPECT_NE(std::ranges::find(seen, "flag_2"), seen.end());
    EXPECT_TRUE(sprite(2)->isFlippedX());
    EXPECT_EQ(sprite(3)->pictureName(), "flag_1") << "an unknown animation shows its first frame";
}

} // namespace
