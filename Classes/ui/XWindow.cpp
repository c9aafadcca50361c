/*
 * Gives every window its child lookup, background picture and touch handling. A gesture starts in
 * RouteBeganToChild, which stores the child under the finger in m_activeChild; moves and the end
 * then go to that stored child, wherever the finger is. HandOverActiveSlot changes a slot and
 * tells both windows, while SetActiveWindowEx changes it silently. When a window leaves, onExit
 * and onParentChanged take it out of its parent's slot, the first silently, the second with notice
 * if the slot still holds it.
 */
#include "ui/XWindow.h"

#include "engine/Director.h"
#include "engine/Sprite.h"
#include "ui/XDesktop.h"
#include "ui/XMainWnd.h"

#include <cmath>
#include <utility>

namespace {

constexpr int kDoubleClickMs = 250;

// The node itself is tested first. GetDesktop therefore starts at the parent, while GetMainWnd
// starts at this window and may return it.
template <class T>
T* NearestOfClass(engine::Node* node)
{
    for (; node; node = node->parent()) {
        if (T* found = dynamic_cast<T*>(node))
            return found;
    }
    return nullptr;
}

} // namespace

XWindow::XWindow() = default;
XWindow::~XWindow() = default;

engine::Ref<XWindow> XWindow::Create(XWindow* parent)
{
    auto window = engine::make<XWindow>();
    if (parent)
        parent->addChild(window);
    return window;
}

void XWindow::SetWindowPos(const engine::Rect& rect)
{
    setPosition(rect.origin);
    setContentSize(rect.size);
    PlaceBackground();
}

// The position marks the anchor, so the anchor's share of the size is taken off to reach the
// corner. Position (100, 50), size 40x20 and anchor (0.5, 0.5) give the origin (80, 40).
engine::Rect XWindow::GetWindowRect() const
{
    const engine::Size size = contentSize();
    return {position() - engine::Point(anchor().x * size.width, anchor().y * size.height), size};
}

engine::Ref<engine::Sprite> XWindow::SetBackGroundBitmap(engine::Ref<engine::Sprite> sprite)
{
    // Setting the present picture again returns null, since nothing was replaced, and must not
    // remove it from the window.
    if (sprite.get() == m_background.get())
        return nullptr;
    auto previous = std::exchange(m_background, sprite);
    if (previous)
        previous->removeFromParent();
    if (sprite)
        addChild(sprite);
    PlaceBackground();
    return previous;
}

void XWindow::PlaceBackground()
{
    if (m_background)
        m_background->setPosition(m_background->contentSize().center());
}

XWindow* XWindow::FindWindowByID(int id) const
{
    for (engine::Node* child : children()) {
        if (child->tag() != id)
            continue;
        // A picture or other plain node with the same tag does not end the search; a later window
        // with that tag is still found.
        if (auto* window = dynamic_cast<XWindow*>(child))
            return window;
    }
    return nullptr;
}

int XWindow::FindWindow(const XWindow* window) const
{
    return window && window->parent() == this ? window->tag() : -1;
}

XDesktop* XWindow::GetDesktop() const
{
    return NearestOfClass<XDesktop>(parent());
}

XMainWnd* XWindow::GetMainWnd()
{
    return NearestOfClass<XMainWnd>(this);
}

engine::Rect XWindow::GetHitRect() const
{
    return {{}, contentSize()};
}

// The point is turned into local space because GetHitRect answers in it. An empty area takes no
// touch at all.
bool XWindow::ContainsPoint(engine::Point world) const
{
    const engine::Rect area = GetHitRect();
    return !area.isEmpty() && area.contains(toLocal(world));
}

bool XWindow::IsTransparent(engine::Point) const
{
    // The hit test passes over transparent children, so no child can make its parent transparent.
    return false;
}

XWindow* XWindow::GetChildWindowFromPoint(engine::Point world) const
{
    return HitChildOf(*this, world);
}

// Children are tried from last to first. Hidden and transparent ones are passed over, but disabled
// ones are not, so a disabled window still shields what lies beneath it.
XWindow* XWindow::HitChildOf(const engine::Node& parent, engine::Point world)
{
    for (auto child = parent.children().rbegin(); child != parent.children().rend(); ++child) {
        auto* window = dynamic_cast<XWindow*>(child->get());
        if (window && window->isVisible() && window->ContainsPoint(world) && !window->IsTransparent(world))
            return window;
    }
    return nullptr;
}

// A window that is not a direct child is refused: the slot stays as it is and the current active
// child is returned. Null is accepted and empties the slot.
XWindow* XWindow::SetActiveWindow(XWindow* window)
{
    return window && window->parent() != this ? GetActiveWindow() : SwitchActiveWindow(window);
}

XWindow* XWindow::SwitchActiveWindow(XWindow* window)
{
    return HandOverActiveSlot(m_activeChild, window);
}

XWindow* XWindow::HandOverActiveSlot(engine::Ref<XWindow>& slot, XWindow* window)
{
    if (window == slot)
        return window;
    // The slot changes before either window is told, so an OnActivate that asks for the active
    // window already sees the new one.
    const engine::Ref<XWindow> previous = std::exchange(slot, window);
    if (previous) {
        // The slot may have been the last owner of the window that the caller is about to get.
        engine::director().keepForFrame(previous);
        previous->OnActivate(false);
    }
    if (window && !window->IsActive())
        window->OnActivate(true);
    return previous;
}

bool XWindow::RouteBeganToChild(const engine::Touch& touch)
{
    SetActiveWindow(GetChildWindowFromPoint(touch.location));
    return !m_activeChild || m_activeChild->OnTouchBegan(touch);
}

void XWindow::RouteMoveToChild(const engine::Touch& touch)
{
    if (!m_activeChild)
        return;
    // This is asked before the child's handlers run, since they may move or remove windows. The
    // child still gets this last move and then loses the slot, so lifting the finger later clicks
    // no child. A sibling that covers the child at this point counts as leaving too.
    const bool left = GetChildWindowFromPoint(touch.location) != m_activeChild;
    m_activeChild->OnTouchMove(touch);
    if (left)
        SetActiveWindow(nullptr);
}

void XWindow::RouteEndToChild(const engine::Touch& touch)
{
    if (m_activeChild)
        m_activeChild->OnTouchEnded(touch);
}

// The parameter is a copy, so a handler that assigns to its own slot does not destroy the function
// that is running.
void XWindow::RunHandler(XWndHandler handler)
{
    if (handler)
        handler(this);
}

bool XWindow::OnTouchBegan(const engine::Touch& touch)
{
    if (const XWndFilter filter = BeganFilterHandler; filter && !filter(this))
        return true;
    if (IsEnabled())
        return RouteBeganToChild(touch);
    // Should the window be enabled before the finger lifts, the end must not click the last gesture's child.
    SetActiveWindow(nullptr);
    return true;
}

void XWindow::OnTouchMove(const engine::Touch& touch)
{
    if (!IsEnabled())
        return;
    RouteMoveToChild(touch);
    // The parent's RouteMoveToChild still delivers the move that leaves this window, so
    // CancelHandler can run before the slot is lost.
    if (!ContainsPoint(touch.location))
        OnTouchCancelled(touch);
}

void XWindow::OnTouchEnded(const engine::Touch& touch)
{
    if (!IsEnabled())
        return;
    // The child's handlers run before this window's own. The second click of a pair runs
    // DoubleClickHandler and then ClickHandler as well.
    RouteEndToChild(touch);
    if (IsDoubleClick())
        RunHandler(DoubleClickHandler);
    RunHandler(ClickHandler);
}

void XWindow::OnTouchCancelled(const engine::Touch&)
{
    if (IsEnabled())
        RunHandler(CancelHandler);
}

// With clicks at 0, 200 and 400 ms, the first stores its time, the second answers true and clears
// it, and the third starts a new pair. A gap of exactly 250 ms makes no pair.
bool XWindow::IsDoubleClick()
{
    const double now = engine::director().time();
    const bool second = m_lastClickTime && std::round((now - *m_lastClickTime) * 1000) < kDoubleClickMs;
    m_lastClickTime = second ? std::nullopt : std::optional(now);
    return second;
}

int XWindow::OnEvent(unsigned, const WndArg&)
{
    return 1;
}

// The delay lets a caller close windows while it walks their parent's children, as
// CActivityWndHelper::ShowWindow does.
void XWindow::DoExit()
{
    scheduleOnce("XWindow::DoExit", 0, [this] { RemoveWindow(); });
}

void XWindow::RemoveWindow()
{
    // The controls stay attached: a handler may still use them, and the roll line's window is used again.
    SetActiveWindow(nullptr);
    removeFromParent();
}

void XWindow::onExit()
{
    // Leaving the stage is no loss of focus, so a pop-up must not hear of it. The controls of a main window
    // stay active until they are removed, which is when an input box gives up the keyboard.
    auto* desktop = dynamic_cast<XDesktop*>(parent());
    auto* owner = dynamic_cast<XWindow*>(parent());
    if (desktop && desktop->GetActiveWindow() == this)
        desktop->SetActiveWindowEx(nullptr);
    else if (owner && !owner->IsMainWindow() && owner->GetActiveWindow() == this)
        owner->SetActiveWindowEx(nullptr);
    Node::onExit();
}

void XWindow::onParentChanged(engine::Node* parent)
{
    Node::onParentChanged(parent);
    // This yields the parent being left and stores the new one for the next change. The reference
    // is weak, so a parent already destroyed gives null and both casts below fail.
    engine::Node* left = std::exchange(m_lastParent, parent).get();
    auto* desktop = dynamic_cast<XDesktop*>(left);
    auto* owner = dynamic_cast<XWindow*>(left);
    if (desktop && desktop->GetActiveWindow() == this)
        desktop->SetActiveWindow(nullptr);
    else if (owner && owner->GetActiveWindow() == this)
        owner->SetActiveWindow(nullptr);
}
