#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"

#include <string_view>
#include <vector>

namespace engine {

class Renderer;

/// An element of the scene tree. A parent keeps its children alive; a removed child lives to the end of the frame.
class Node : public Object {
public:
    Node();
    ~Node() override;

    // The tree

    /// Keeps the child's present z order and tag where none is given. A null child, or one that has a parent
    /// already, is refused with a log line.
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    /// With `cleanUp` the actions and timers of the child and its descendants end; without, they wait for its return.
    virtual void removeChild(Node* child, bool cleanUp = true);
    void removeChildByTag(int tag, bool cleanUp = true);
    virtual void removeAllChildren(bool cleanUp = true);
    void removeFromParent(bool cleanUp = true);
    /// Puts the child behind all others of that z order in the list, so that it is drawn over them.
    void reorderChild(Node* child, int zOrder);

    Node* parent() const { return m_parent; }
    /// In drawing order. Copy the list to add or remove children while walking it.
    const std::vector<Ref<Node>>& children() const { return m_children; }
    /// The first child with that tag, or null.
    Node* childByTag(int tag) const;
    /// The same, and null also when the child is no `T`.
    template <class T>
    T* childByTag(int tag) const
    {
        return dynamic_cast<T*>(childByTag(tag));
    }

    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    /// Children with a negative z order are drawn under their parent.
    int zOrder() const { return m_zOrder; }
    void setZOrder(int zOrder);

    // Placement

    /// Where the anchor lies in the parent's space.
    Point position() const { return m_position; }
    virtual void setPosition(Point position);
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }
    /// The point that the node is placed by, and scales and turns about, as fractions of its size. At first (0, 0).
    Point anchor() const { return m_anchor; }
    virtual void setAnchor(Point anchor);
    /// When set, as it is for layers, the position is that of the lower left corner, whatever the anchor.
    bool isPlacedByCorner() const { return m_placedByCorner; }
    void setPlacedByCorner(bool byCorner);
    Size contentSize() const { return m_contentSize; }
    virtual void setContentSize(Size size);
    float scale() const { return m_scaleX; }
    float scaleX() const { return m_scaleX; }
    float scaleY() const { return m_scaleY; }
    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY);
    void setScaleX(float scale) { setScale(scale, m_scaleY); }
    void setScaleY(float scale) { setScale(m_scaleX, scale); }
    /// In degrees, clockwise.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees);

    /// From the node's own space, whose origin is its lower left corner, to its parent's.
    const Transform& localTransform() const;
    Transform worldTransform() const;
    Point toWorld(Point local) const { return worldTransform().apply(local); }
    Point toLocal(Point world) const { return worldTransform().inverse().apply(world); }
    /// The upright box around the node in its parent's space.
    Rect boundingBox() const { return localTransform().apply(Rect{{}, m_contentSize}); }
    Rect worldBoundingBox() const { return worldTransform().apply(Rect{{}, m_contentSize}); }
    bool containsWorldPoint(Point world) const { return Rect{{}, m_contentSize}.contains(toLocal(world)); }

    // Look

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    /// Whether this node and all its ancestors are visible.
    bool isVisibleInTree() const;
    /// The tint; its alpha is not used. Tint and opacity do not pass on to children.
    Color color() const { return m_color; }
    virtual void setColor(Color color) { m_color = color; }
    uint8_t opacity() const { return m_opacity; }
    virtual void setOpacity(uint8_t opacity) { m_opacity = opacity; }

    /// Draws the node and its children, if visible. Override to clip or capture them.
    virtual void visit(Renderer& renderer, const Transform& parentWorld);
    /// Draws the node's own content.
    virtual void draw(Renderer& renderer, const Transform& world);
    /// Whether the node's own content covered the whole screen when it was last drawn there, hiding all drawn before.
    bool coveredScreen() const { return m_coveredScreen; }
    /// The last node in drawing order, this one or below it and visible, that covered the screen; null for none.
    Node* lastToCoverScreen();

    // The stage. An override calls its base, which passes the call on to the children.

    /// Whether the node is part of the running scene.
    bool isOnStage() const { return m_onStage; }
    virtual void onEnter();
    /// Follows once the whole scene, or the whole added branch, has entered.
    virtual void onEnterFinished();
    /// Comes before any node of the scene, or of the removed branch, exits.
    virtual void onExitStarting();
    virtual void onExit();
    /// Ends all actions, timers and updates.
    virtual void cleanUp();

    // Time. Actions, timers and updates wait while the node is off stage or paused.

    Ref<RunningAction> runAction(const Action& action, int tag = kNoTag);
    /// The first running action with that tag, or null.
    RunningAction* actionByTag(int tag) const;
    void stopActionByTag(int tag);
    void stopAllActions();
    int runningActionCount() const;

    /// See `Timers::every` and `Timers::once`.
    void schedule(std::string_view name, float interval, TimerCallback callback);
    void scheduleOnce(std::string_view name, float delay, TimerCallback callback);
    void unschedule(std::string_view name) { m_timers.cancel(name); }
    bool isScheduled(std::string_view name) const { return m_timers.has(name); }
    /// Ends all timers and the updates.
    void unscheduleAll();

    /// Has `update` called every frame, before the node's actions.
    void scheduleUpdate();
    void unscheduleUpdate() { m_wantsUpdate = false; }
    virtual void update(float seconds);

    /// Holds this node's own actions, timers and updates until `resume`, or until it next enters the stage.
    void pause() { setPaused(true); }
    void resume() { setPaused(false); }

protected:
    /// Every `addChild` ends here, with a child that is neither null nor taken. Override to redirect or adorn it.
    virtual void attachChild(Node& child, int zOrder, int tag);
    /// The node has been given a parent or, with null, has lost it. Comes before `onEnter` and after `onExit`.
    virtual void onParentChanged(Node* parent);

private:
    friend class Animator;

    void insertInOrder(Ref<Node> child);
    /// `draw` unless the renderer leaves this node out, learning on the screen whether it covers it.
    void drawOwn(Renderer& renderer, const Transform& world);
    void detachChild(Node& child, bool cleanUp);
    void setPaused(bool paused);

    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
    int m_tag = kNoTag;
    int m_zOrder = 0;

    Point m_position;
    Point m_anchor;
    Size m_contentSize;
    float m_scaleX = 1;
    float m_scaleY = 1;
    float m_rotation = 0;
    mutable Transform m_transform;
    mutable bool m_transformIsStale = false;
    bool m_placedByCorner = false;

    Color m_color;
    uint8_t m_opacity = 255;
    bool m_visible = true;
    bool m_coveredScreen = false;

    bool m_onStage = false;
    bool m_enterFinished = false;
    bool m_toldExitStarting = false;
    bool m_toldExit = false;
    bool m_paused = true;
    bool m_wantsUpdate = false;
    bool m_inAnimator = false;
    std::vector<Ref<RunningAction>> m_actions;
    Timers m_timers;
};

} // namespace engine
