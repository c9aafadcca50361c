#pragma once

#include "WndArg.h"
#include "engine/Node.h"
#include "engine/Touch.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Sprite;
}

class XDesktop;
class XMainWnd;
class XWindow;

/// The kind of a widget. Scripts see these numbers.
enum class WndType {
    MainWnd = 1,
    Window = 2,
    Button = 4,
    Edit = 6,
    Label = 7,
    Progressbar = 10,
    Radios = 11,
    Radio = 12,
    StaticBitmap = 14,
    Animate = 17,
    ItemInput = 20,
    ItemText = 21,
    ItemTextLink = 22,
    LineItem = 23,
    TapMenuItem = 24,
    TapMenu = 25,
    EditBox = 26,
    ColorLabel = 27,
    ImgLabel = 28,
    ScrollView = 29,
    Container = 30,
    ScissorArea = 31,
    Grade = 32,
    ViewBoxs = 33,
    RollMsgLine = 34,
    LuaWindow = 35,
    LuaButton = 36,
    LinkButton = 37,
    LinkLabel = 38,
    LinkContainer = 39,
    LinkViewBox = 40,
    LinkStaticBitmap = 41,
    LinkSubmitButton = 42,
    TimerLabel = 43,
    LuaContainer = 44,
    Viewbox = 45,
};

/// The trait bits of a window. A new window has none, so it is disabled until someone enables it.
namespace WndTraits {
enum : uint32_t { Enabled = 1, Mask = 4, Movable = 8, Active = 16 };
}

/// Connects a widget to the code of its owner; it is given the widget that fires.
using XWndHandler = std::function<void(XWindow*)>;
using XWndFilter = std::function<bool(XWindow*)>;

/// The base of every widget and window: a node with a text, a background picture and touch routing.
///
/// A window's id is its node tag. A gesture travels down the chain of active children: on its beginning
/// each window makes the child under the finger its active child. A new window is disabled.
class XWindow : public engine::Node {
public:
    XWindow();
    ~XWindow() override;

    /// Makes a bare window, as a child of `parent` if one is given.
    static engine::Ref<XWindow> Create(XWindow* parent = nullptr);

    virtual WndType GetWindowType() const { return WndType::Window; }
    bool IsMainWindow() const { return GetWindowType() == WndType::MainWnd; }
    bool IsControl() const { return false; }

    /// Places the window in its parent: the origin becomes its position, the size its content size.
    virtual void SetWindowPos(const engine::Rect& rect);
    virtual engine::Rect GetWindowRect() const;

    /// Puts the picture's lower-left corner on the window's origin; null removes the background.
    /// Returns the picture that was replaced.
    virtual engine::Ref<engine::Sprite> SetBackGroundBitmap(engine::Ref<engine::Sprite> sprite);
    engine::Sprite* GetBackGroundBitmap() const { return m_background; }

    /// The window text, in GBK. What it shows is up to the widget.
    virtual void SetWindowText(std::string_view text) { m_text = text; }
    virtual std::string GetWindowText() const { return m_text; }

    void SetWndTraits(uint32_t bits, bool on) { m_traits = on ? m_traits | bits : m_traits & ~bits; }
    uint32_t GetWndTraits() const { return m_traits; }
    bool IsEnabled() const { return m_traits & WndTraits::Enabled; }
    bool IsMask() const { return m_traits & WndTraits::Mask; }
    bool IsMovable() const { return m_traits & WndTraits::Movable; }
    bool IsActive() const { return m_traits & WndTraits::Active; }

    /// The first direct child window with that id.
    virtual XWindow* FindWindowByID(int id) const;
    /// The id of a direct child, else -1.
    int FindWindow(const XWindow* window) const;
    XDesktop* GetDesktop() const;
    /// This window or its nearest ancestor that is an XMainWnd.
    XMainWnd* GetMainWnd();

    /// The area that takes touches, in the window's own space.
    virtual engine::Rect GetHitRect() const;
    bool ContainsPoint(engine::Point world) const;
    /// Whether a touch at this point falls through to whatever lies beneath.
    virtual bool IsTransparent(engine::Point world) const;
    virtual XWindow* GetChildWindowFromPoint(engine::Point world) const;
    /// The topmost child window of `parent` that takes a touch at this point.
    static XWindow* HitChildOf(const engine::Node& parent, engine::Point world);

    /// Makes a direct child (or none) the receiver of the gesture and returns the previous one.
    virtual XWindow* SetActiveWindow(XWindow* window);
    /// The same without telling either child.
    void SetActiveWindowEx(XWindow* window) { m_activeChild = window; }
    XWindow* GetActiveWindow() const { return m_activeChild; }
    virtual void OnActivate(bool active) { SetWndTraits(WndTraits::Active, active); }

    /// Answers whether the touch is claimed.
    virtual bool OnTouchBegan(const engine::Touch& touch);
    virtual void OnTouchMove(const engine::Touch& touch);
    virtual void OnTouchEnded(const engine::Touch& touch);
    virtual void OnTouchCancelled(const engine::Touch& touch);
    /// Counts a click and answers whether it completes a pair within 250 ms.
    bool IsDoubleClick();

    /// Takes a window event from the server, a script or another window.
    virtual int OnEvent(unsigned event, const WndArg& arg);

    /// Closes the window on the next frame.
    void DoExit();
    /// Closes the window at once. It lives to the end of the frame, so a handler may call this.
    void RemoveWindow();

    void onExit() override;

    XWndFilter BeganFilterHandler; ///< Runs first on a touch's beginning; false keeps it from the children.
    XWndHandler ClickHandler;
    XWndHandler CancelHandler;
    XWndHandler DoubleClickHandler;

protected:
    void onParentChanged(engine::Node* parent) override;

    /// Makes the child under the finger active and passes the touch on; true when there is none.
    bool RouteBeganToChild(const engine::Touch& touch);
    /// Passes the move to the active child, and drops that child once the finger has left it.
    void RouteMoveToChild(const engine::Touch& touch);
    void RouteEndToChild(const engine::Touch& touch);
    /// Changes the active child without asking whose child it is.
    XWindow* SwitchActiveWindow(XWindow* window);
    /// Runs a handler, which may safely replace itself.
    void RunHandler(XWndHandler handler);

private:
    friend class XDesktop;

    /// Puts the window into a slot for an active child, tells both windows, and returns the previous one.
    static XWindow* HandOverActiveSlot(engine::Ref<XWindow>& slot, XWindow* window);
    void PlaceBackground();

    std::string m_text;
    engine::Ref<engine::Sprite> m_background;
    engine::Ref<XWindow> m_activeChild;
    uint32_t m_traits = 0;
    std::optional<double> m_lastClickTime;
    engine::WeakRef<engine::Node> m_lastParent; ///< Still known when the engine has already cleared the parent.
};
