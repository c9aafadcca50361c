/*
 * Plays touches on windows built from short XML definitions and checks which controls answer and
 * in which order. The fixture's tests build a tree, hang recording handlers on some controls, send
 * touches and compare the names gathered in one shared list, in which a control without a recorder
 * leaves no trace. Positions decide the outcomes: a rect gives x, y, width and height, and a child
 * lies relative to its parent. The last tests use a stage of their own for the desktop's
 * stretching and its arrangement of windows.
 */
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "tests/support/UiStage.h"

#include <gmock/gmock.h>

using engine::Point;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class TouchRoutingTest : public testing::Test {
protected:
    /// Notes the control's clicks, double clicks and cancels.
    XWindow* Watch(XWindow* control, const std::string& name)
    {
        control->ClickHandler = [this, name](XWindow*) { heard.push_back(name); };
        control->DoubleClickHandler = [this, name](XWindow*) { heard.push_back(name + " double"); };
        control->CancelHandler = [this, name](XWindow*) { heard.push_back(name + " cancel"); };
        return control;
    }

    XWindow* ShowButton()
    {
        window = stage.ShowControls(R"(<container id="2" rect="100,100,300,300">
                                           <button id="3" rect="0,0,100,100"/></container>)");
        return Watch(window->Find({2, 3}), "button");
    }

    static constexpr Point kOnButton{150, 150};
    UiStage stage;
    XMainWnd* window = nullptr;
    std::vector<std::string> heard;
};

struct MapBehind : engine::TouchHandler {
    // The count is at least 1 after the increment, so it converts to true and the map claims the
    // touch.
    bool onTouchBegan(const engine::Touch&) override { return ++touches; }
    int touches = 0;
};

TEST_F(TouchRoutingTest, AClickReachesTheInnermostControlFirst)
{
    ShowButton();
    Watch(window->Find(2), "panel");
    // The window has a recorder too, yet is absent from the expected list: the click passes from
    // the button to its container and stops there.
    Watch(window, "window");
    stage.Tap(kOnButton);
    EXPECT_THAT(heard, ElementsAre("button", "panel"));
}

TEST_F(TouchRoutingTest, TwoEndsWithinAQuarterSecondAreADoubleClick)
{
    ShowButton();
    // Each pause runs before its tap. The second end comes 0.250 s after the first, which is too
    // late. The third comes 0.249 s after the second and gives a double click and a click. The
    // fourth follows after 0.1 s but gives a plain click, since the third has used up the pair:
    // five entries from four taps.
    for (const float pause : {0.0f, 0.250f, 0.249f, 0.1f}) {
        engine::director().runFrame(pause);
        engine::director().touches().began(kOnButton);
        engine::director().touches().ended(kOnButton);
    }
    EXPECT_THAT(heard, ElementsAre("button", "button", "button double", "button", "button"));
}

TEST_F(TouchRoutingTest, LeavingAControlCancelsItForGood)
{
    ShowButton();
    stage.Down(kOnButton);
    // 250 is past the button's edge at 200 but still on the container. Coming back before the
    // release does not revive the click.
    stage.Move({250, 150});
    stage.Move(kOnButton);
    stage.Up(kOnButton);
    EXPECT_THAT(heard, ElementsAre("button cancel"));
}

TEST_F(TouchRoutingTest, AFilterKeepsTheTouchFromTheChildrenButNotFromItsWindow)
{
    ShowButton();
    Watch(window->Find(2), "panel")->BeganFilterHandler = [](XWindow*) { return false; };
    stage.Tap(kOnButton);
    EXPECT_THAT(heard, ElementsAre("panel"));
}

TEST_F(TouchRoutingTest, ATouchThatBeganOnADisabledWindowClicksNothing)
{
    ShowButton();
    for (XWindow* holder : {window->Find(2), static_cast<XWindow*>(window)}) {
        stage.Tap(kOnButton);
        heard.clear();

        holder->SetWndTraits(WndTraits::Enabled, false);
        // 350,350 is on the container but off the button. The holder is enabled again before the
        // release, so its state at the beginning decides. Only the button has a recorder, so a
        // click repeated from the earlier tap would show.
        stage.Down({350, 350});
        holder->SetWndTraits(WndTraits::Enabled, true);
        stage.Up({350, 350});
        EXPECT_THAT(heard, IsEmpty());
    }
}

TEST_F(TouchRoutingTest, ALinkOrScriptHolderDisabledAsATouchBeginsClicksNothingEither)
{
    window = stage.ShowControls(R"(<linkcon id="2" rect="100,100,300,200"><button id="3" rect="0,0,100,100"/></linkcon>
        <luacon id="4" rect="500,100,300,200"><button id="3" rect="0,0,100,100"/></luacon>)");
    const struct {
        int holder;
        Point onButton;
        Point beside;
    } cases[] = {{2, {150, 150}, {350, 250}}, {4, {550, 150}, {750, 250}}};
    for (const auto& [id, onButton, beside] : cases) {
        XWindow* holder = window->Find(id);
        Watch(window->Find({id, 3}), "button");
        stage.Tap(onButton);
        EXPECT_THAT(heard, ElementsAre("button")) << id;
        heard.clear();

        holder->SetWndTraits(WndTraits::Enabled, false);
        stage.Down(beside);
        holder->SetWndTraits(WndTraits::Enabled, true);
        stage.Up(beside);
        EXPECT_THAT(heard, IsEmpty()) << id;
    }
}

TEST_F(TouchRoutingTest, TheTopmostVisibleOpaqueControlIsHit)
{
    // All four cover the tapped point. From the top down, 4 is marked trans and 3 is invisible, so
    // the touch falls to 2, which keeps it from 1.
    window = stage.ShowControls(R"(<button id="1" rect="0,0,200,200"/><button id="2" rect="0,0,200,200"/>
        <button id="3" rect="0,0,200,200" visible="0"/><staticbitmap id="4" rect="0,0,200,200" trans="1"/>)");
    for (const int id : {1, 2, 3, 4})
        Watch(window->Find(id), std::to_string(id));
    stage.Tap(kOnButton);
    EXPECT_THAT(heard, ElementsAre("2"));
}

TEST_F(TouchRoutingTest, ALabelIsHitOnItsTextWhereverItsAnchorPutsIt)
{
    window = stage.ShowControls(R"(<label id="1" rect="500,300,0,0" caption="捷报频传" fontsize="20"/>
        <label id="2" rect="500,100,0,0" caption="凯旋" fontsize="20" alignment="0"/>)");
    // The rects have no size, so the width comes from the text. Label 1 reaches half of it to each
    // side of 500, so 0.4 hits and 0.6 misses; a width above 40 keeps both points more than 4
    // units from the edge. Label 2 starts at its point, so 505,105 hits and 495,105 misses.
    const float width = window->Find(1)->contentSize().width;
    ASSERT_GT(width, 40);
    Watch(window->Find(1), "centred");
    Watch(window->Find(2), "cornered");
    for (const Point point : {Point{500, 300}, Point{500 + width * 0.4f, 300}, Point{500 + width * 0.6f, 300},
                              Point{505, 105}, Point{495, 105}}) {
        stage.Tap(point);
        stage.Step(Player::kFramesPerSecond);
    }
    EXPECT_THAT(heard, ElementsAre("centred", "centred", "cornered"));
}

TEST_F(TouchRoutingTest, OnlyTouchesBesideEveryWindowReachTheMap)
{
    MapBehind map;
    engine::director().touches().add(map, -125, true);
    window = stage.Show(R"(<mainwnd id="5" rect="0,0,200,200"/>)");
    window->SetWndTraits(WndTraits::Enabled, false);

    stage.Tap(kOnButton);
    EXPECT_EQ(map.touches, 0);
    EXPECT_EQ(stage.Desktop().GetActiveWindow(), window);
    stage.Tap(Point{500, 500});
    EXPECT_EQ(map.touches, 1);
    EXPECT_EQ(stage.Desktop().GetActiveWindow(), nullptr);
}

TEST_F(TouchRoutingTest, AGestureDoesNotPassFromOneWindowToAnother)
{
    ShowButton();
    const XMainWnd* above = stage.Show(R"(<mainwnd id="5" rect="160,100,40,100">
                                              <button id="1" rect="0,0,40,100"/></mainwnd>)");
    Watch(above->Find(1), "other");
    // The other window covers x from 160 to 200, over part of the button. The drag ends there at
    // 180, still within the button's own rect, so neither a click nor a cancel is heard.
    stage.Drag(kOnButton, {180, 150}, 1);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(TouchRoutingTest, AHandlerMayRemoveItsControlOrItsWindow)
{
    const engine::WeakRef<XWindow> button = ShowButton();
    button.get()->ClickHandler = [](XWindow* self) {
        self->ClickHandler = {};
        self->removeFromParent();
    };
    stage.Tap(kOnButton);
    EXPECT_EQ(button.get(), nullptr);
    EXPECT_EQ(window->Find(2)->GetActiveWindow(), nullptr);

    const engine::WeakRef<XWindow> closed = window;
    // With the button gone, the same point hits container 2. Afterwards the window member dangles,
    // so the check goes through the weak reference.
    window->BindClick(2, [this] { window->RemoveWindow(); });
    stage.Tap(kOnButton);
    EXPECT_EQ(closed.get(), nullptr);
    EXPECT_EQ(stage.Desktop().GetActiveWindow(), nullptr);
}

TEST_F(TouchRoutingTest, LookUpsAndTheActiveSlotStopAtDirectChildren)
{
    XWindow* button = ShowButton();
    EXPECT_EQ(window->FindWindowByID(3), nullptr);
    EXPECT_EQ(window->FindWindow(button), -1);
    EXPECT_EQ(button->GetMainWnd(), window);
    EXPECT_EQ(button->GetDesktop(), &stage.Desktop());

    const auto stranger = XWindow::Create();
    stranger->SetActiveWindow(button);
    EXPECT_EQ(stranger->GetActiveWindow(), nullptr);
    stage.Desktop().addChild(stranger);
    EXPECT_EQ(stranger->parent(), nullptr);
}

TEST_F(TouchRoutingTest, AReplacedBackgroundIsHandedBackAlive)
{
    UiStage::AddPicture("old", {40, 20});
    XWindow* panel = stage.ShowControls(R"(<container id="2" src="old"/>)")->Find(2);
    EXPECT_EQ(panel->GetBackGroundBitmap()->boundingBox(), (engine::Rect{0, 0, 40, 20}));
    EXPECT_EQ(panel->SetBackGroundBitmap(panel->GetBackGroundBitmap()).get(), nullptr);

    const auto old = panel->SetBackGroundBitmap(nullptr);
    // A frame passes with the panel no longer holding the picture, so the returned handle is what
    // keeps it alive.
    stage.Step();
    EXPECT_EQ(old->pictureName(), "old");
    EXPECT_THAT(panel->children(), IsEmpty());
}

TEST(DesktopTest, StretchesTheDesignAreaOverTheScreen)
{
    UiStage stage({1280, 720});
    // The 1024 by 640 area is centred, (1280 - 1024) / 2 = 128 and (720 - 640) / 2 = 40, and
    // stretched about its middle by 1.25 and 1.125. The button's corner at 1000,620 thus appears
    // at 1250,697.5.
    EXPECT_EQ(stage.Desktop().position(), (Point{128, 40}));
    EXPECT_EQ(stage.Desktop().worldBoundingBox(), (engine::Rect{0, 0, 1280, 720}));

    int clicks = 0;
    stage.ShowControls(R"(<button id="2" rect="1000,620,24,20"/>)")->BindClick(2, [&] { ++clicks; });
    stage.Tap(Point{1010, 630});
    stage.Tap(Point{1270, 710});
    EXPECT_EQ(clicks, 1);
}

TEST(DesktopTest, LaysWindowsOutLikeAMenu)
{
    UiStage stage;
    XDesktop& desktop = stage.Desktop();
    for (const char* size : {"100,40", "50,20", "50,20"})
        stage.Show(std::string("<mainwnd rect='0,0,") + size + "'/>");
    const auto places = [&] {
        std::vector<Point> points;
        for (const auto& child : desktop.children())
            points.push_back(child->position());
        return points;
    };

    // Heights 40, 20 and 20 with two gaps of 10 make 100, so the first middle is at 50 - 20 = 30.
    desktop.AlignItemsVerticallyWithPadding(10);
    EXPECT_THAT(places(), ElementsAre(Point{0, 30}, Point{0, -10}, Point{0, -40}));
    desktop.AlignItemsHorizontally();
    EXPECT_THAT(places(), ElementsAre(Point{-51, 0}, Point{25, 0}, Point{76, 0}));
    desktop.AlignItemsInColumns(std::vector{3u});
    EXPECT_THAT(places(), ElementsAre(Point{-256, 0}, Point{0, 0}, Point{256, 0}));
    // One window in the first column and two in the second, with gaps of 5: the widths 100 + 5 +
    // 50 start at -77.5, the heights 20 + 5 + 20 at 22.5.
    desktop.AlignItemsInRows(std::vector{1u, 2u});
    EXPECT_THAT(places(), ElementsAre(Point{-27.5, 0}, Point{52.5, 12.5}, Point{52.5, -12.5}));

    const size_t boxes = stage.Dialogs().size();
    // None of these suits three windows: 2 is one too few, 0 and 3 has an empty row, 2 and 2 is
    // one too many. Each adds one dialog box.
    for (const auto& unfit : {std::vector{2u}, std::vector{0u, 3u}, std::vector{2u, 2u}})
        desktop.AlignItemsInColumns(unfit);
    stage.Step();
    EXPECT_EQ(stage.Dialogs().size(), boxes + 3);
}

} // namespace
