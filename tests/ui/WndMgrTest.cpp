/*
 * Opens, moves, notifies and closes small windows on a test stage and checks what the window
 * manager returns, shows, logs and announces. The fixture writes its own XML definitions, starts a
 * stage that reads them, then registers a class for the ids under test. An id thus meets its class
 * and its definition only when a window is opened, and the tests cover what happens if either is
 * missing. Create, enter and exit events go into `heard` in order of arrival, so a test can
 * compare a window's whole life with a list.
 */
#include "ui/WndMgr.h"

#include "SceneTag.h"
#include "core/GlobalClient.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "protocol/Actions.h"
#include "tests/support/ScratchAssets.h"
#include "tests/support/UiStage.h"
#include "ui/Paging.h"
#include "ui/Windows.h"

#include <gmock/gmock.h>

using engine::Point;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

namespace {

// Three of these ids are meant to fail. kUnknown has neither class nor definition, kUndefined has
// a class but no definition, and kLacking has both, but its definition lacks the close button its
// class binds.
enum Id {
    kPlain = 110,
    kPopup = 111,
    kPaged = 112,
    kLacking = 113,
    kUndefined = 114,
    kList = 115,
    kListWithoutRow = 116,
    kUnknown = 118
};
enum Control { kClose = 1, kStrip = 2, kShade = 3, kRow = 4 };

// Rectangles are in design units on an area of 1024 by 640. The strip of window 112 ends at y 300,
// so a drag at y 400 misses it, and the shade of window 111 has no size of its own, so its final
// size must come from CoverScreen.
constexpr std::string_view kDefinitions = R"(<root>
    <mainwnd id="99"><label id="1"/></mainwnd>
    <mainwnd id="103"/>
    <mainwnd id="110" zorder="3" rect="0,0,500,500"><button id="1" rect="0,0,50,50"/></mainwnd>
    <mainwnd id="111" rect="600,100,100,100"><staticbitmap id="3" src="shade" rect="5,5,0,0"/></mainwnd>
    <mainwnd id="112" rect="0,0,1024,640"><container id="2" rect="0,0,1024,300"/></mainwnd>
    <mainwnd id="113"/>
    <mainwnd id="115"><container id="4" rect="10,300,200,40"><label id="1" caption="x"/></container></mainwnd>
    <mainwnd id="116"><container id="4" rect="10,300,200,40"/></mainwnd>
</root>)";

struct CPlainWnd : XMainWnd {
    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
    {
        return Build(builder, parent, definition);
    }
    // Returns the running total rather than the number received, so the answer tells which window
    // replied and how many events it had before.
    int OnEvent(unsigned, const WndArg& arg) override { return total += arg.First(); }
    int total = 0;
};

struct CClosableWnd : CPlainWnd {
    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
    {
        // The chain stops at the first failure: without control 1 BindClose fails, Create returns
        // false and the mail subscription is not made.
        return Build(builder, parent, definition) && BindClose(kClose)
               && Listen(Response::MailList, en_Src_Type_ID_Actor, [](const IEvent&) { ++mailsHeard; });
    }
    // Static, so that the count can still be read after the window is gone. It carries over
    // between tests, which is why a test compares it with an earlier reading.
    static inline int mailsHeard = 0;
};

struct CPopupWnd : XMainWnd {
    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
    {
        // The plain window opened here gives the popup something to lie over. A touch beside the
        // popup can then land either on another window or on the bare desktop.
        return Build(builder, parent, definition) && MakePopup() && CoverScreen(kShade) && OpenWnd<CPlainWnd>(kPlain);
    }
};

struct CPagedWnd : XMainWnd {
    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
    {
        // Eleven items at five to a page make three pages, the last with one item.
        pages.SetItemCount(11);
        return Build(builder, parent, definition) && BindSwipe(kStrip, [this](const SSwipe& swipe) {
                   // The slider is asked first, so that a swipe during a slide does not turn the
                   // counter while the strip stays behind. Turn answers false at either end, and
                   // then nothing slides.
                   if (!slider.IsMoving() && pages.Turn(swipe.turn))
                       slider.Slide({Find(kStrip)}, swipe.turn, 10, [this] { ++slides; });
               });
    }
    CPageCounter pages{5};
    CPageSlider slider{*this};
    int slides = 0;
};

/// A list whose definition holds its first row, tagged 4; three more are made from it, tagged 5 to 7.
struct CListWnd : XMainWnd {
    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
    {
        // Makes three copies, each 50 units below the one before. The row at y 300 is followed by
        // rows at 250, 200 and 150.
        return Build(builder, parent, definition) && RepeatRow(builder, definition->FirstChildElement(), first, 3, 50);
    }
    int first = kRow;
};

/// The same, asking for copies of a row that was not built.
struct CListWithoutRowWnd : CListWnd {
    // Tag 5 is not in the definition, so RepeatRow has nothing to copy and Create fails.
    CListWithoutRowWnd() { first = kRow + 1; }
};

class WndMgrTest : public testing::Test {
protected:
    WndMgrTest()
    {
        UiStage::AddPicture("shade", {8, 8});
        windows.Create({WindowClass<CPlainWnd>(WndId::RollMsg), WindowClass<CPlainWnd>(WndId::HeroAttr),
                        WindowClass<CClosableWnd>(kPlain), WindowClass<CPopupWnd>(kPopup),
                        WindowClass<CPagedWnd>(kPaged), WindowClass<CClosableWnd>(kLacking),
                        WindowClass<CPlainWnd>(kUndefined), WindowClass<CListWnd>(kList),
                        WindowClass<CListWithoutRowWnd>(kListWithoutRow)});
        for (const EventId id : {Response::WndCreate, Response::WndEnter, Response::WndExit}) {
            subscriptions.OnResponse(id, en_Src_Type_ID_Wnd, {}, [this](const IEvent& event) {
                // A context that does not decode as a number is recorded as -1, which makes a
                // comparison fail visibly instead of losing the event.
                heard.emplace_back(event.GetID(), Decode<int32_t>(event.GetContext()).value_or(-1));
            });
        }
    }

    // Runs while `stage` is being initialised, so the definitions are on disk before the stage
    // starts. It uses `assets`, which therefore has to be declared before `stage`.
    std::vector<std::string> Overlay()
    {
        assets.Write("scp/window.xml", kDefinitions);
        return {assets.Folder()};
    }

    /// A point of the design area on the screen.
    static Point At(float x, float y) { return {x * 1.25f, y * 1.125f}; }

    ScratchAssets assets;
    // The screen is 1.25 times as wide and 1.125 times as high as the design area, the two factors
    // used by At().
    UiStage stage{{1280, 720}, Overlay()};
    CWndMgr& windows = static_cast<CWndMgr&>(*g_GlobalClient.GetWndMgr());
    std::vector<std::pair<int, int>> heard;
    // Declared last and so destroyed first, while the `heard` its handler writes to still exists.
    Subscriptions subscriptions;
};

TEST_F(WndMgrTest, BuildsAWindowOnceAndAnnouncesItsLife)
{
    XWindow* window = OpenWnd(kPlain);
    EXPECT_EQ(OpenWnd(kPlain), window);
    EXPECT_EQ(window->zOrder(), 3);
    // Only a positive value shows; the answer is false whatever happened.
    for (const auto& [show, visible] :
         {std::pair(1, true), std::pair(-1, false), std::pair(2, true), std::pair(0, false)}) {
        EXPECT_FALSE(windows.ShowWnd(kPlain, &stage.Desktop(), show));
        EXPECT_EQ(window->isVisible(), visible) << show;
    }
    EXPECT_TRUE(CloseWnd(kPlain));
    EXPECT_FALSE(CloseWnd(kPlain));
    // One event of each kind: neither the second OpenWnd nor the four ShowWnd calls announced
    // anything.
    EXPECT_THAT(heard, ElementsAre(Pair(16490, kPlain), Pair(16511, kPlain), Pair(16491, kPlain)));
}

TEST_F(WndMgrTest, AWindowThatCannotBeBuiltLeavesOnlyLogLines)
{
    for (const Id id : {kUnknown, kUndefined, kLacking})
        EXPECT_EQ(OpenWnd(id), nullptr);
    // The id is good here; the missing parent alone makes the call fail.
    EXPECT_EQ(windows.CreateWnd(kPlain, nullptr), nullptr);
    EXPECT_THAT(stage.Desktop().children(), IsEmpty());
    EXPECT_THAT(heard, IsEmpty());
    for (const char* line : {"CreateWnd = 118", "unknown window id is 118", "missing control: 113/1"})
        EXPECT_TRUE(stage.HasLogged(line)) << line;
}

TEST_F(WndMgrTest, ARowOfAListIsCopiedBelowItUnderTheNextTags)
{
    const auto* list = OpenWnd<CListWnd>(kList);
    ASSERT_NE(list, nullptr);
    for (int tag = kRow; tag <= kRow + 3; ++tag) {
        const auto* row = list->TryFind<XWindow>(tag);
        ASSERT_NE(row, nullptr) << tag;
        // Positions count upwards from the bottom, so a lower row has a smaller y.
        EXPECT_EQ(row->position(), (Point{10, 300 - 50 * static_cast<float>(tag - kRow)})) << tag;
        EXPECT_EQ(list->GetText({tag, 1}), "x") << tag;
    }
    EXPECT_EQ(list->TryFind<XWindow>(kRow + 4), nullptr);
    EXPECT_EQ(OpenWnd(kListWithoutRow), nullptr);
}

TEST_F(WndMgrTest, AnEventReachesTheWindowOnEveryLiveScene)
{
    // With no window of that id the answer is 0.
    EXPECT_EQ(NotifyWnd(kPlain, 1, WndArg::Numbers(5)), 0);
    OpenWnd<CPlainWnd>(kPlain)->total = 100;

    auto later = UiStage::MakeScene();
    // A scene counts as active once it is made, before the director runs it.
    EXPECT_EQ(windows.GetActiveDesktop(), windows.GetDesktop(later));
    windows.CreateWnd(kPlain, windows.GetDesktop(later));
    EXPECT_EQ(NotifyWnd(kPlain, 1, WndArg::Numbers(5)), 5);

    later.reset();
    EXPECT_EQ(windows.GetActiveDesktop(), nullptr);
    // The first window got both events although the later one answered the first: 100 + 5 + 5. It
    // is still reached when no desktop is active.
    EXPECT_EQ(NotifyWnd(kPlain, 1, WndArg::Numbers(5)), 110);
}

TEST_F(WndMgrTest, TheRollWindowOutlivesScenesAndImpostorsIntact)
{
    XWindow* roll = OpenWnd(WndId::RollMsg);
    const auto next = UiStage::MakeScene();
    // The same window moves to the new desktop instead of a second one being built, so the running
    // scene no longer has it.
    EXPECT_EQ(windows.CreateWnd(WndId::RollMsg, windows.GetDesktop(next)), roll);
    EXPECT_EQ(FindWnd(WndId::RollMsg), nullptr);
    engine::director().replaceScene(next);
    stage.Step();

    const XWindow* impostor = windows.ShowServerWnd(R"(<b id="99"/>)");
    stage.Step(2);
    EXPECT_EQ(FindWnd(WndId::RollMsg), impostor);
    // A window from server markup may take id 99, but it is not of the registered class, so the
    // typed search must refuse it.
    EXPECT_EQ(FindWnd<CPlainWnd>(WndId::RollMsg), nullptr);

    stage.ChangeScene();
    EXPECT_EQ(OpenWnd(WndId::RollMsg), roll);
    // The label is still inside, so the window was kept whole and not emptied with its old scene.
    EXPECT_NE(roll->FindWindowByID(1), nullptr);
    EXPECT_EQ(std::ranges::count(heard, std::pair<int, int>(16511, 99)), 1);
}

TEST_F(WndMgrTest, TheCityAndTheExpeditionHaveTheHeroWindowReadyAndHidden)
{
    for (const int scene : {en_NodeIdentify_GameScene, en_NodeIdentify_ExpedtionScene, en_NodeIdentify_AreaScene}) {
        stage.ChangeScene(scene);
        const XWindow* hero = FindWnd(WndId::HeroAttr);
        EXPECT_EQ(hero && !hero->isVisible(), scene != en_NodeIdentify_AreaScene) << scene;
    }
}

TEST_F(WndMgrTest, ASubscriptionEndsWithItsWindow)
{
    const auto fire = [] {
        g_GlobalClient.GetEventServer()->FireResponse({}, Response::MailList, en_Src_Type_ID_Actor, {});
    };
    const int before = CClosableWnd::mailsHeard;
    OpenWnd(kPlain);
    fire();
    // Control 1 of window 110 is its close button. The window goes in the step that follows, and
    // with it the subscription.
    stage.Tap("110/1");
    stage.Step();
    EXPECT_EQ(FindWnd(kPlain), nullptr);
    fire();
    EXPECT_EQ(CClosableWnd::mailsHeard, before + 1);
}

TEST_F(WndMgrTest, APopupClosesOnATouchAnywhereElse)
{
    // The popup covers 600 to 700 by 100 to 200. The first point lies on the plain window, the
    // second outside both, and the tap at (650, 150) lies inside and must not close it.
    for (const Point elsewhere : {At(300, 300), At(900, 600)}) {
        const auto* popup = OpenWnd<CPopupWnd>(kPopup);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Find(kShade)->GetBackGroundBitmap()->worldBoundingBox(), (engine::Rect{0, 0, 1280, 720}));
        stage.Tap(At(650, 150));
        EXPECT_EQ(FindWnd(kPopup), popup);
        stage.Tap(elsewhere);
        EXPECT_EQ(FindWnd(kPopup), nullptr);
    }
}

TEST_F(WndMgrTest, SwipesOfMoreThanAHundredUnitsTurnPages)
{
    auto* window = OpenWnd<CPagedWnd>(kPaged);
    // Distances are in design units: -100 is a drag of 125 screen pixels and still one short of a
    // swipe. The text is read before any frame has run.
    const auto swipe = [&](float distance, float y = 100) {
        stage.Drag(At(500, y), At(500 + distance, y));
        return window->pages.Text();
    };
    // Half a second of frames and two to spare, so that the slide has ended.
    const auto settle = [&] { stage.Step(Player::kFramesPerSecond / 2 + 2); };

    EXPECT_EQ(swipe(-100), "1/3");
    EXPECT_EQ(swipe(101), "1/3");
    EXPECT_EQ(swipe(-101, 400), "1/3");
    EXPECT_EQ(swipe(-101), "2/3");
    // This swipe comes during the slide and is dropped, which is why `slides` is 1 afterwards.
    EXPECT_EQ(swipe(-101), "2/3");
    EXPECT_FALSE(window->Find(kStrip)->IsEnabled());
    settle();
    EXPECT_EQ(window->slides, 1);
    EXPECT_EQ(window->Find(kStrip)->position().x, -10);
    EXPECT_TRUE(window->Find(kStrip)->IsEnabled());

    EXPECT_EQ(swipe(-101), "3/3");
    settle();
    EXPECT_EQ(swipe(-101), "3/3");
    // The third page begins after two pages of five, at item 10.
    EXPECT_EQ(window->pages.ItemAt(0), 10u);
    window->pages.SetItemCount(10);
    // Ten items leave two pages, so the counter fell back from page 3 to 2 before this swipe took
    // it to 1.
    EXPECT_EQ(swipe(101), "1/2");
    window->pages.SetItemCount(0);
    EXPECT_EQ(window->pages.Text(), "1/1");
}

} // namespace
