/*
 * Shows part of a container window through a clipped view and moves the container to scroll. Nodes
 * added to the view are passed on to the container, whose position is the scroll offset. A touch
 * goes to the container's windows and, while it drags, also moves the content by the finger's
 * steps. When the drag ends, a timer carries the last step on with friction until it is spent or
 * meets a limit, and a short glide then brings the content back within its edges.
 */
#include "ui/widgets/XScrollView.h"

#include "engine/Actions.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <cmath>

using engine::Point;
using engine::Size;
using Direction = en_Scrollview_Direction;

namespace {

constexpr Size kInitialSize{200, 200};
constexpr float kSettleSeconds = 0.15f;
constexpr float kInsetShare = 0.2f; ///< How far past an edge the content can be dragged, as a share of the view.
constexpr float kFriction = 0.95f;
constexpr float kRestingStep = 1;
// The two limits are equal, so any requested scale is clamped to 1.
constexpr float kMinZoom = 1;
constexpr float kMaxZoom = 1;
constexpr int kGlideAction = 1;
constexpr std::string_view kMomentumTimer = "XScrollView::Decelerate";

} // namespace

XScrollView::XScrollView()
{
    // Gives the view a container from the start, since most methods use m_container without a
    // check. CreateWithViewSize then runs the same step again and replaces this first container.
    InitWithViewSize(kInitialSize, nullptr);
}

engine::Ref<XScrollView> XScrollView::CreateWithViewSize(Size size, XWindow* container)
{
    auto view = engine::make<XScrollView>();
    view->InitWithViewSize(size, container);
    return view;
}

void XScrollView::InitWithViewSize(Size size, XWindow* container)
{
    setViewSize(size);
    setContainer(container);
    m_container->setPosition({});
}

void XScrollView::setContainer(engine::Ref<XWindow> container)
{
    if (!container) {
        container = XWindow::Create();
        container->setContentSize(kInitialSize);
        container->SetWndTraits(WndTraits::Enabled, true);
    }
    if (m_container)
        m_container->removeFromParent();
    // Must be set before addChild: attachChild compares the child with m_container, and would
    // otherwise take the new container for ordinary content and pass it on.
    m_container = container;
    addChild(container);
}

// Sorts children by where they belong: the background stays on the view at z-order -1, the
// container is attached to the view itself, and the rest goes into the container.
void XScrollView::attachChild(engine::Node& child, int zOrder, int tag)
{
    if (&child == GetBackGroundBitmap())
        return XWindow::attachChild(child, -1, tag);

    child.setPlacedByCorner(false);
    // With the anchor at zero a child's position is its lower left corner, which the sums in
    // UpdateContenSize and addNodeToContainer rely on.
    child.setAnchor({});
    if (&child == m_container.get())
        return XWindow::attachChild(child, zOrder, tag);

    m_container->SetWndTraits(WndTraits::Enabled, true);
    m_container->addChild(&child, zOrder, tag);
}

void XScrollView::SetWindowPos(const engine::Rect& rect)
{
    setPosition(rect.origin);
    setViewSize(rect.size);
    // Passing the flag its own value changes no setting; it resizes the container to the new view
    // if the flag is on.
    setInitContainerSize(m_initContainerSize);
}

void XScrollView::setInitContainerSize(bool on)
{
    m_initContainerSize = on;
    if (on)
        m_container->SetWindowPos({{}, getViewSize()});
}

XWindow* XScrollView::FindWindowByID(int id) const
{
    return m_container->FindWindowByID(id);
}

XWindow* XScrollView::GetChildWindowFromPoint(Point world) const
{
    // Content that is clipped away must not be found by a touch outside the view.
    return ContainsPoint(world) ? XWindow::GetChildWindowFromPoint(world) : nullptr;
}

void XScrollView::visit(engine::Renderer& renderer, const engine::Transform& parentWorld)
{
    renderer.pushClip((parentWorld * localTransform()).apply(engine::Rect{{}, getViewSize()}));
    XWindow::visit(renderer, parentWorld);
    renderer.popClip();
}

// Content

void XScrollView::UpdateContenSize()
{
    // Starts from the present size, so a container with children can only grow. A child at x 150
    // that is 80 wide widens a container of 200 to 230.
    Size size = m_container->children().empty() ? Size{} : getContentSize();
    for (const auto& child : m_container->children()) {
        size.width = std::max(size.width, child->position().x + child->contentSize().width);
        size.height = std::max(size.height, child->position().y + child->contentSize().height);
    }
    setContentSize(size);
}

// Does nothing for Both, which has no single axis to stack along. In a vertical view a node 50
// high with a cell space of 4 gives a step of 54: children at 0 and 54 move to 54 and 108, the
// node takes 0, and the container grows by 54. The first node gets tag 0.
void XScrollView::addNodeToContainer(engine::Node* node)
{
    if (!node || m_direction == Direction::Both)
        return;

    const Point step =
        AlongDirection({node->contentSize().width + m_cellSpace, node->contentSize().height + m_cellSpace});
    int highestTag = -1;
    for (const auto& child : m_container->children()) {
        child->setPosition(AlongDirection(child->position()) + step);
        highestTag = std::max(highestTag, child->tag());
    }
    node->setPosition({});
    addChild(node, 0, highestTag + 1);
    setContentSize({getContentSize().width + step.x, getContentSize().height + step.y});
}

float XScrollView::getCellHeight() const
{
    const auto& cells = m_container->children();
    return cells.empty() ? 0 : cells.front()->contentSize().height;
}

void XScrollView::reTag()
{
    int tag = kFirstTag;
    for (const auto& child : m_container->children())
        child->setTag(tag++);
}

void XScrollView::pause()
{
    m_container->pause();
    for (const auto& child : m_container->children())
        child->pause();
}

void XScrollView::resume()
{
    m_container->resume();
    for (const auto& child : m_container->children())
        child->resume();
}

bool XScrollView::isNodeVisible(const engine::Node& node) const
{
    const float zoom = getZoomScale();
    // The view's rectangle is carried into the container's space. At zoom 1, an offset of -100 and
    // a view 200 high show the stretch from 100 to 300.
    return engine::Rect{-getContentOffset() / zoom, getViewSize() * (1 / zoom)}.intersects(node.boundingBox());
}

// Offset and zoom

Point XScrollView::minContainerOffset() const
{
    // A view of 200 over content of 500 gives -300. Content smaller than the view gives a positive
    // value, which lies above the maximum of 0.
    return {getViewSize().width - getContentSize().width, getViewSize().height - getContentSize().height};
}

void XScrollView::setContentOffset(Point offset, bool animated)
{
    if (animated)
        return setContentOffsetInDuration(offset, kSettleSeconds);
    // A glide still running would go on moving the container away from the offset set here.
    m_container->stopActionByTag(kGlideAction);
    m_container->setPosition(m_bounces ? offset : Confine(offset, false));
}

void XScrollView::setContentOffsetInDuration(Point offset, float seconds)
{
    m_container->stopActionByTag(kGlideAction);
    // The target is used as given, without Confine, even when bouncing is off.
    m_container->runAction(engine::moveTo(seconds, offset), kGlideAction);
}

void XScrollView::scrollTheView(float distance)
{
    setContentOffset(getContentOffset()
                     + (m_direction == Direction::Horizontal ? Point{distance, 0} : Point{0, distance}));
}

void XScrollView::setZoomScale(float scale, bool animated)
{
    setZoomScaleInDuration(scale, animated ? kSettleSeconds : 0);
}

void XScrollView::setZoomScaleInDuration(float scale, float seconds)
{
    const float zoom = std::clamp(scale, kMinZoom, kMaxZoom);
    if (seconds > 0)
        m_container->runAction(engine::scaleTo(seconds, zoom));
    else
        m_container->setScale(zoom);
}

Point XScrollView::AlongDirection(Point offset) const
{
    return {m_direction == Direction::Vertical ? 0 : offset.x, m_direction == Direction::Horizontal ? 0 : offset.y};
}

/// Content smaller than the view has its limits the wrong way round; it then keeps to the left and the top.
Point XScrollView::Confine(Point offset, bool withInsets) const
{
    const Size view = getViewSize();
    const Point inset = withInsets ? Point{view.width * getZoomScale(), view.height} * kInsetShare : Point{};
    const Point low = minContainerOffset() - inset;
    const Point high = maxContainerOffset() + inset;
    // The order of min and max differs on purpose between the axes. With a view of 200, content of
    // 120 and no insets, low is 80 and high is 0: x ends at 0, the left, and y at 80, the top.
    return {std::min(std::max(offset.x, low.x), high.x), std::max(std::min(offset.y, high.y), low.y)};
}

// Dragging

void XScrollView::setTouchEnabled(bool enabled)
{
    SetWndTraits(WndTraits::Enabled, enabled);
    if (!enabled)
        m_dragging = m_touchMoved = false;
}

bool XScrollView::CanScroll() const
{
    const Point spare = AlongDirection(minContainerOffset());
    // One-way views need content at least as large as the view; Both can be dragged whatever the
    // size.
    return m_direction == Direction::Both || (spare.x <= 0 && spare.y <= 0);
}

bool XScrollView::OnTouchBegan(const engine::Touch& touch)
{
    if (!isVisible() || !IsEnabled()) {
        m_container->SetActiveWindow(nullptr);
        return true;
    }
    m_dragging = m_scrolls && ContainsPoint(touch.location);
    m_touchMoved = false;
    if (m_dragging) {
        m_touchPoint = toLocal(touch.location);
        // Clearing the distance stops earlier momentum. If the finger lifts without moving, a
        // timer still running finds nothing left to carry and settles the content.
        m_scrollDistance = {};
    }
    return m_container->OnTouchBegan(touch);
}

void XScrollView::OnTouchMove(const engine::Touch& touch)
{
    if (!IsEnabled())
        return;
    if (!ContainsPoint(touch.location)) {
        // Leaving the view counts as letting go: momentum starts, and coming back with the same
        // touch does not resume the drag.
        EndDrag();
        return CancelContentTouch(touch);
    }
    if (m_dragging && isVisible() && CanScroll())
        Drag(toLocal(touch.location));
    m_container->OnTouchMove(touch);
}

void XScrollView::OnTouchEnded(const engine::Touch& touch)
{
    EndDrag();
    if (IsEnabled())
        m_container->OnTouchEnded(touch);
}

void XScrollView::OnTouchCancelled(const engine::Touch& touch)
{
    // Without a distance, the timer that EndDrag may start only settles the content.
    m_scrollDistance = {};
    EndDrag();
    CancelContentTouch(touch);
    XWindow::OnTouchCancelled(touch);
}

void XScrollView::Drag(Point to)
{
    const Point move = AlongDirection(to - m_touchPoint);
    const Point moved = AlongDirection(getContentOffset() + move);
    // Allows for the insets, 40 points in a view of 200 at zoom 1. With bouncing off,
    // setContentOffset cuts them away again.
    const Point confined = AlongDirection(Confine(moved, true));
    m_touchMoved = true;
    m_touchPoint = to;
    m_scrollDistance = move - (confined - moved);
    setContentOffset(confined);
}

void XScrollView::EndDrag()
{
    // A touch that never dragged starts no timer. The flags are cleared afterwards because
    // Decelerate waits while m_dragging is set.
    if (m_touchMoved)
        schedule(kMomentumTimer, 0, [this] { Decelerate(); });
    m_dragging = m_touchMoved = false;
}

/// Clipped content is still under a finger that has left the view, so its own routing would not let go.
void XScrollView::CancelContentTouch(const engine::Touch& touch)
{
    for (XWindow* window = m_container->GetActiveWindow(); window; window = window->GetActiveWindow())
        window->OnTouchCancelled(touch);
    m_container->SetActiveWindow(nullptr);
}

void XScrollView::Decelerate()
{
    // A finger holds the content still; the timer stays, so that the content settles once it is let go.
    if (m_dragging)
        return;

    const Point moved = AlongDirection(getContentOffset() + m_scrollDistance);
    const Point confined = AlongDirection(Confine(moved, m_bounces));
    // A step of 20 falls to 19, then 18.05, and drops to the resting step after 59 ticks if no
    // limit is met.
    m_scrollDistance = m_scrollDistance * kFriction;
    setContentOffset(confined);

    const bool spent = std::abs(m_scrollDistance.x) <= kRestingStep && std::abs(m_scrollDistance.y) <= kRestingStep;
    if (spent || confined != moved) {
        // The timer has to stop before the glide begins, since its next tick would call
        // setContentOffset and end the glide.
        unschedule(kMomentumTimer);
        Relocate();
    }
}

void XScrollView::Relocate()
{
    // Content dragged 40 past the edge at 0 glides back to 0; content already within its limits is
    // left alone.
    const Point home = AlongDirection(Confine(getContentOffset(), false));
    if (home != getContentOffset())
        setContentOffset(home, true);
}
