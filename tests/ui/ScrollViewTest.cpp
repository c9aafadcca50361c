/*
 * Scrolls a view by simulated touches and reads back its offset, and checks how rows are stacked
 * and how views clip what they draw. The fixture's row counts clicks and cancels, which shows
 * whether a touch reached it as a tap or was taken over by a drag. Offset 0 shows the top of the
 * content, and -700 its end, since 1000 of content passes through a view of 300.
 */
#include "engine/Director.h"
#include "engine/Display.h"
#include "engine/Shapes.h"
#include "tests/support/UiStage.h"
#include "ui/widgets/XContainer.h"
#include "ui/widgets/XScissorArea.h"
#include "ui/widgets/XScrollView.h"

#include <gmock/gmock.h>

#include <cmath>

using engine::Point;

namespace {

/// A view from (100, 200) to (400, 500) onto one row that is 1000 high.
class ScrollViewTest : public testing::Test {
protected:
    ScrollViewTest()
    {
        window->BindClick({2, 3}, [this] { ++clicks; });
        window->Find({2, 3})->CancelHandler = [this](XWindow*) { ++cancels; };
    }

    float Offset() const { return view->getContentOffset().y; }
    // Runs three seconds of frames, enough for momentum and spring-back to finish in these tests.
    void Settle() { stage.Step(3 * Player::kFramesPerSecond); }

    // Members are initialised in the order they are declared: the window needs the stage, and the
    // view needs the window.
    UiStage stage;
    XMainWnd* window = stage.ShowControls(R"(<superscrollview id="2" rect="100,200,300,300" direction="1">
                                                 <container id="3" rect="0,0,300,1000"/></superscrollview>)");
    XScrollView* view = window->Find<XScrollView>(2);
    int clicks = 0;
    int cancels = 0;
};

TEST_F(ScrollViewTest, DragsAFifthOfTheViewPastEitherEdgeAndSpringsBack)
{
    const struct {
        float start, drag, held;
    } cases[] = {{0, 140, 60}, {-700, -140, -760}};
    for (const auto& [start, drag, held] : cases) {
        view->setContentOffset({0, start});
        stage.Down({250, 350});
        // The finger also moves 40 sideways, which a vertical view must ignore.
        stage.Move({290, 350 + drag});
        EXPECT_EQ(view->getContentOffset().x, 0);
        EXPECT_FLOAT_EQ(Offset(), held);
        stage.Up({290, 350 + drag});
        Settle();
        EXPECT_EQ(Offset(), start);
    }
}

TEST_F(ScrollViewTest, MomentumFadesByATwentiethEachFrame)
{
    stage.Drag({250, 350}, {250, 340}, 1);
    Settle();
    // The one step of the drag moves 10, and the momentum then adds 10 + 9.5 + 9.025 and so on for
    // 45 frames, about 180.1 in all. The next step would be about 0.99, less than 1, and is not
    // taken. The offset ends near -190.1, well short of the limit of -700, so nothing springs
    // back.
    EXPECT_NEAR(Offset(), -10 - 10 * (1 - std::pow(0.95, 45)) / 0.05, 0.01);
}

TEST_F(ScrollViewTest, ATapStopsTheMomentumAndTheContentStillSettles)
{
    stage.Drag({250, 350}, {250, 360}, 1);
    stage.Down({250, 350});
    const float held = Offset();
    stage.Step(5);
    // The content was pulled past its top, so it must stay there while the finger rests and return
    // to 0 only after the lift.
    EXPECT_GT(held, 0);
    EXPECT_EQ(Offset(), held);
    stage.Up({250, 350});
    Settle();
    EXPECT_EQ(Offset(), 0);
}

TEST_F(ScrollViewTest, ClippedContentTakesNoTouches)
{
    // The row reaches down to 1200, so this point lies on it but below the view, which ends at
    // 500.
    stage.Tap(Point{250, 550});
    EXPECT_EQ(clicks, 0);
    stage.Tap(Point{250, 450});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollViewTest, LeavingTheViewEndsTheDragAndCancelsTheRow)
{
    // Seven moves of 20 carry the finger past the lower edge at 500; several of them fall outside,
    // yet the row is cancelled once.
    stage.Drag({250, 460}, {250, 600}, 7);
    Settle();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(Offset(), 0);
}

TEST_F(ScrollViewTest, StaysPutWhileScrollingIsOffOrNeedless)
{
    view->setBroll(false);
    stage.Drag({250, 350}, {250, 250});
    view->setBroll(true);
    view->setContentSize({300, 200});
    stage.Drag({250, 350}, {250, 250});
    EXPECT_EQ(Offset(), 0);
    // Nothing scrolled, so the row stayed under the finger and took both drags as clicks.
    EXPECT_EQ(clicks, 2);
}

TEST_F(ScrollViewTest, StacksNewRowsAtTheBottom)
{
    const auto list = XScrollView::Create();
    const auto addRow = [&] {
        const auto row = XContainer::Create();
        row->setContentSize({100, 40});
        list->addNodeToContainer(row);
    };
    addRow();
    list->UpdateContenSize();
    EXPECT_EQ(list->getContentSize(), engine::Size());

    list->setDirection(en_Scrollview_Direction::Vertical);
    list->setCellSpace(5);
    for (int row = 0; row < 3; ++row)
        addRow();
    // The row added before a direction was set does not count: 3 × (40 + 5) = 135. The newest row
    // stands at 0 and pushes the older ones up by 45 each.
    EXPECT_EQ(list->getContentSize().height, 135);
    EXPECT_EQ(list->FindWindowByID(0)->position().y, 90);
    EXPECT_EQ(list->FindWindowByID(2)->position().y, 0);

    list->FindWindowByID(0)->removeFromParent();
    // Removing a row leaves the other ids as they were; this renumbers them from 0, so the former
    // row 1 answers to 0.
    list->reTag();
    EXPECT_EQ(list->FindWindowByID(0)->position().y, 45);
    // Row 0 moves from 45–85 to 3–43 and stays in sight, while row 1 moves from 0–40 to -42 – -2
    // and leaves it.
    list->scrollTheView(-42);
    EXPECT_TRUE(list->isNodeVisible(*list->FindWindowByID(0)));
    EXPECT_FALSE(list->isNodeVisible(*list->FindWindowByID(1)));
}

TEST(ClippingTest, ViewsAndScissorAreasDrawOnlyInsideThemOnAStretchedScreen)
{
    UiStage stage({1280, 720});
    XMainWnd* window = stage.ShowControls(R"(<superscrollview id="2" rect="0,0,200,200"/>
                                             <scissorarea id="3" rect="400,0,300,150" align="1,1"/>)");
    window->Find<XScissorArea>(3)->SetScissorSize({200, 100});
    for (const int id : {2, 3})
        window->Find(id)->addChild(engine::make<engine::ColorLayer>(engine::colors::kRed));

    engine::display().draw(engine::director().runningScene(), engine::director().visibleSize());
    const auto isRed = [](Point design) {
        // The screen is stretched by 1280 / 1024 = 1.25 across and 720 / 640 = 1.125 down. As the
        // factors differ, a clip that used one of them for both axes would miss: 200 × 1.125 ends
        // at pixel 225, short of 195 × 1.25 = 243.75.
        return engine::display().pixelAt({design.x * 1.25f, design.y * 1.125f}) == engine::colors::kRed;
    };
    // Aligned to the far corner, the 200 by 100 scissor covers 500 to 700 across and 50 to 150
    // down. The points lie 5 units to either side of its edges and of the view's.
    for (const Point inside : {Point{195, 195}, Point{505, 55}, Point{695, 145}})
        EXPECT_TRUE(isRed(inside)) << inside.x;
    for (const Point outside : {Point{205, 100}, Point{100, 205}, Point{495, 100}, Point{600, 45}, Point{705, 100}})
        EXPECT_FALSE(isRed(outside)) << outside.x;
}

} // namespace
