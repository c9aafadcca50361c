/*
 * Implements the scene tree: child lists, transforms, drawing, stage life, actions and timers.
 * Children are held by reference and kept sorted by z order, while the parent is a plain pointer.
 * Enter and exit calls pass down from parent to child, and flags on each node stop a call from
 * arriving twice when callbacks change the tree. Actions and updates register the node with the
 * director's animator; being on stage decides whether it is paused.
 */
#include "engine/Node.h"

#include "engine/Animator.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

/// Calls `visit` for each child that is still one when its turn comes; a call may add or remove children.
template <class Visit>
void forEachChild(Node& parent, Visit visit)
{
    // The copied list also holds references, so a child removed by an earlier call is still there
    // to be tested.
    for (const auto& child : std::vector(parent.children())) {
        if (child->parent() == &parent)
            visit(*child);
    }
}

} // namespace

Node::Node()
{
    // Timers stand still until `onEnter` puts the node on stage.
    m_timers.setPaused(true);
}

Node::~Node()
{
    stopAllActions();
    // A child may outlive this node through other references and must not keep a pointer to it.
    for (const auto& child : m_children)
        child->m_parent = nullptr;
}

void Node::addChild(Node* child)
{
    addChild(child, child ? child->m_zOrder : 0);
}

void Node::addChild(Node* child, int zOrder)
{
    addChild(child, zOrder, child ? child->m_tag : kNoTag);
}

void Node::addChild(Node* child, int zOrder, int tag)
{
    if (!child)
        return log("addChild: there is no child");
    if (child->m_parent)
        return log("addChild: the child has a parent already");
    // The walk starts at this node, so adding a node to itself is refused too. A cycle would make
    // walks up or down the tree endless.
    for (const Node* ancestor = this; ancestor; ancestor = ancestor->m_parent) {
        if (ancestor == child)
            return log("addChild: a node cannot contain itself");
    }
    attachChild(*child, zOrder, tag);
}

void Node::attachChild(Node& child, int zOrder, int tag)
{
    child.m_zOrder = zOrder;
    child.m_tag = tag;
    child.m_parent = this;
    insertInOrder(&child);
    child.onParentChanged(this);

    // `onParentChanged` and `onEnter` may move or remove the child, so its state is tested again
    // before each step.
    if (m_onStage && child.m_parent == this && !child.m_onStage)
        child.onEnter();
    if (m_enterFinished && child.m_onStage && !child.m_enterFinished)
        child.onEnterFinished();
}

void Node::insertInOrder(Ref<Node> child)
{
    // The upper bound puts a child after those of equal order: adding order 0 to 0, 0, 1 places it
    // third. Equal orders are thus drawn in the order of adding.
    const auto place =
        std::ranges::upper_bound(m_children, child->m_zOrder, {}, [](const auto& node) { return node->m_zOrder; });
    m_children.insert(place, std::move(child));
}

void Node::removeChild(Node* child, bool cleanUp)
{
    if (child && child->m_parent == this)
        detachChild(*child, cleanUp);
}

void Node::removeChildByTag(int tag, bool cleanUp)
{
    if (Node* child = childByTag(tag))
        removeChild(child, cleanUp);
}

void Node::removeAllChildren(bool cleanUp)
{
    forEachChild(*this, [&](Node& child) { detachChild(child, cleanUp); });
}

void Node::removeFromParent(bool cleanUp)
{
    if (m_parent)
        m_parent->removeChild(this, cleanUp);
}

void Node::detachChild(Node& child, bool cleanUp)
{
    // Handed over first, because the erasure below may drop the list's reference while the child's
    // methods still have to run.
    director().keepForFrame(&child);

    // A node may be removed from inside the exit calls, its own too; it hears each of them once.
    if (child.m_onStage && !std::exchange(child.m_toldExitStarting, true))
        child.onExitStarting();
    if (child.m_onStage && !std::exchange(child.m_toldExit, true))
        child.onExit();
    // An exit call may have detached the child already; that inner call has then done the rest.
    if (child.m_parent != this)
        return;
    std::erase_if(m_children, [&](const auto& node) { return node.get() == &child; });
    child.m_parent = nullptr;
    if (cleanUp)
        child.cleanUp();
    child.onParentChanged(nullptr);
}

void Node::reorderChild(Node* child, int zOrder)
{
    if (!child || child->m_parent != this)
        return;
    // Holds the child while it is out of the list. The new order is set only then, so the list
    // stays sorted for the search in `insertInOrder`.
    Ref<Node> held = child;
    std::erase_if(m_children, [child](const auto& node) { return node.get() == child; });
    child->m_zOrder = zOrder;
    insertInOrder(std::move(held));
}

void Node::setZOrder(int zOrder)
{
    // A child's order must change through its parent, or the sorted list would no longer match.
    if (m_parent)
        m_parent->reorderChild(this, zOrder);
    else
        m_zOrder = zOrder;
}

Node* Node::childByTag(int tag) const
{
    const auto found = std::ranges::find(m_children, tag, [](const auto& node) { return node->m_tag; });
    return found == m_children.end() ? nullptr : found->get();
}

void Node::onParentChanged(Node*) {}

void Node::setPosition(Point position)
{
    m_position = position;
    m_transformIsStale = true;
}

void Node::setAnchor(Point anchor)
{
    m_anchor = anchor;
    m_transformIsStale = true;
}

void Node::setPlacedByCorner(bool byCorner)
{
    m_placedByCorner = byCorner;
    m_transformIsStale = true;
}

void Node::setContentSize(Size size)
{
    m_contentSize = size;
    m_transformIsStale = true;
}

void Node::setScale(float scaleX, float scaleY)
{
    m_scaleX = scaleX;
    m_scaleY = scaleY;
    m_transformIsStale = true;
}

void Node::setRotation(float degrees)
{
    m_rotation = degrees;
    m_transformIsStale = true;
}

const Transform& Node::localTransform() const
{
    // The setters only mark the matrix stale; it is worked out here at the next use.
    if (std::exchange(m_transformIsStale, false)) {
        // The minus sign makes positive degrees turn clockwise with y upwards: at 90 the x axis
        // points down.
        const float radians = -m_rotation * std::numbers::pi_v<float> / 180;
        const float cos = m_rotation == 0 ? 1 : std::cos(radians);
        const float sin = m_rotation == 0 ? 0 : std::sin(radians);
        m_transform = {cos * m_scaleX, sin * m_scaleX, -sin * m_scaleY, cos * m_scaleY, 0, 0};

        const Point pivot{m_anchor.x * m_contentSize.width, m_anchor.y * m_contentSize.height};
        // The translation is still zero here, so `apply` only scales and turns the pivot. Size 100
        // by 50, a central anchor, scale 2 and position (200, 100) give pivot (50, 25), mapped to
        // (100, 50), hence origin (100, 50). Placed by its corner, the node gets origin (150, 75)
        // instead.
        const Point origin = m_position + ((m_placedByCorner ? pivot : Point{}) - m_transform.apply(pivot));
        m_transform.tx = origin.x;
        m_transform.ty = origin.y;
    }
    return m_transform;
}

Transform Node::worldTransform() const
{
    return m_parent ? m_parent->worldTransform() * localTransform() : localTransform();
}

bool Node::isVisibleInTree() const
{
    return m_visible && (!m_parent || m_parent->isVisibleInTree());
}

void Node::visit(Renderer& renderer, const Transform& parentWorld)
{
    if (!m_visible)
        return;
    const Transform world = parentWorld * localTransform();
    // The list is sorted, so the first loop stops at the first child with order 0 or more, and the
    // second goes on from there after the node itself.
    size_t next = 0;
    for (; next < m_children.size() && m_children[next]->m_zOrder < 0; ++next)
        m_children[next]->visit(renderer, world);
    drawOwn(renderer, world);
    for (; next < m_children.size(); ++next)
        m_children[next]->visit(renderer, world);
}

void Node::drawOwn(Renderer& renderer, const Transform& world)
{
    if (renderer.leavesOut(*this))
        return;
    if (!renderer.learnsCovers())
        return draw(renderer, world);
    // A changed count means that this node's own drawing covered the screen. The answer is kept
    // for `lastToCoverScreen` and stands until a later draw with a learning renderer.
    const int covers = renderer.covers();
    draw(renderer, world);
    m_coveredScreen = renderer.covers() != covers;
}

// Later finds replace earlier ones, so the result is the covering node drawn last in this subtree,
// or null. It relies on what `drawOwn` last recorded.
Node* Node::lastToCoverScreen()
{
    if (!m_visible)
        return nullptr;
    // In drawing order: the children below the node, the node, the children above it.
    Node* last = nullptr;
    size_t next = 0;
    for (; next < m_children.size() && m_children[next]->m_zOrder < 0; ++next)
        if (Node* cover = m_children[next]->lastToCoverScreen())
            last = cover;
    if (m_coveredScreen)
        last = this;
    for (; next < m_children.size(); ++next)
        if (Node* cover = m_children[next]->lastToCoverScreen())
            last = cover;
    return last;
}

void Node::draw(Renderer&, const Transform&) {}

void Node::onEnter()
{
    // Must come before `setPaused(false)`, which keeps a node off stage paused. Clearing the two
    // exit flags lets the node hear the next exit.
    m_onStage = true;
    m_toldExitStarting = false;
    m_toldExit = false;
    setPaused(false);
    forEachChild(*this, [this](Node& child) {
        // A child's `onEnter` may take this node off stage; the remaining children then must not
        // enter.
        if (m_onStage && !child.m_onStage)
            child.onEnter();
    });
}

void Node::onEnterFinished()
{
    // Stays false if the node has left the stage in the meantime.
    m_enterFinished = m_onStage;
    forEachChild(*this, [](Node& child) {
        if (child.m_onStage && !child.m_enterFinished)
            child.onEnterFinished();
    });
}

void Node::onExitStarting()
{
    forEachChild(*this, [](Node& child) {
        // The flag is set before the call, so a child that removes itself inside it is not told
        // again by `detachChild`.
        if (child.m_onStage && !std::exchange(child.m_toldExitStarting, true))
            child.onExitStarting();
    });
}

void Node::onExit()
{
    // Cleared before the children are told, so that a child added during their exit calls does not
    // enter.
    m_onStage = false;
    m_enterFinished = false;
    setPaused(true);
    forEachChild(*this, [](Node& child) {
        if (child.m_onStage && !std::exchange(child.m_toldExit, true))
            child.onExit();
    });
}

void Node::cleanUp()
{
    stopAllActions();
    unscheduleAll();
    forEachChild(*this, [](Node& child) { child.cleanUp(); });
}

Ref<RunningAction> Node::runAction(const Action& action, int tag)
{
    auto running = make<RunningAction>(*this, action, tag);
    m_actions.push_back(running);
    director().animator().add(*this);
    return running;
}

RunningAction* Node::actionByTag(int tag) const
{
    // Finished actions can still be in the list, so they are passed over.
    const auto found = std::ranges::find_if(
        m_actions, [tag](const auto& action) { return action->tag() == tag && !action->isDone(); });
    return found == m_actions.end() ? nullptr : found->get();
}

void Node::stopActionByTag(int tag)
{
    if (RunningAction* action = actionByTag(tag))
        action->stop();
}

void Node::stopAllActions()
{
    // The list is emptied first, so nothing that happens while an action stops can change the list
    // being walked.
    for (const auto& action : std::exchange(m_actions, {}))
        action->stop();
}

int Node::runningActionCount() const
{
    return static_cast<int>(std::ranges::count_if(m_actions, [](const auto& action) { return !action->isDone(); }));
}

void Node::schedule(std::string_view name, float interval, TimerCallback callback)
{
    m_timers.every(name, interval, std::move(callback));
}

void Node::scheduleOnce(std::string_view name, float delay, TimerCallback callback)
{
    m_timers.once(name, delay, std::move(callback));
}

void Node::unscheduleAll()
{
    m_timers.cancelAll();
    unscheduleUpdate();
}

void Node::scheduleUpdate()
{
    m_wantsUpdate = true;
    director().animator().add(*this);
}

void Node::update(float) {}

void Node::setPaused(bool paused)
{
    // Off stage the node stays paused whatever is asked. A pause set there does not last either,
    // because `onEnter` lifts it.
    m_paused = paused || !m_onStage;
    m_timers.setPaused(m_paused);
}

} // namespace engine
