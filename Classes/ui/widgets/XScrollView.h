#pragma once

#include "ui/XWindow.h"

enum class en_Scrollview_Direction { Horizontal = 0, Vertical = 1, Both = 2 };

/// A clipped view onto a larger container that the player drags, with momentum and springy edges.
///
/// Children are added to the container. The offset is the container's position in the view, so it runs from
/// minContainerOffset() up to (0, 0). The node's own contentSize() is the view size.
class XScrollView : public XWindow {
public:
    static engine::Ref<XScrollView> Create() { return CreateWithViewSize({200, 200}); }
    static engine::Ref<XScrollView> node() { return Create(); }
    /// Without a container the view makes its own.
    static engine::Ref<XScrollView> Create(engine::Size size, XWindow* container = nullptr)
    {
        return CreateWithViewSize(size, container);
    }
    static engine::Ref<XScrollView> CreateWithViewSize(engine::Size size, XWindow* container = nullptr);

    XScrollView();
    void InitWithViewSize(engine::Size size, XWindow* container);

    WndType GetWindowType() const override { return WndType::ScrollView; }
    /// The rectangle's size becomes the view size.
    void SetWindowPos(const engine::Rect& rect) override;
    /// Searches the container's children.
    XWindow* FindWindowByID(int id) const override;

    /// Never null.
    XWindow* getContainer() const { return m_container; }
    /// Drops the present container with all it holds; null leaves the view with an empty one.
    void setContainer(engine::Ref<XWindow> container);
    /// While on, the container takes the size of the window's rectangle whenever that is set.
    void setInitContainerSize(bool on);

    engine::Size getViewSize() const { return contentSize(); }
    void setViewSize(engine::Size size) { XWindow::setContentSize(size); }
    /// The size of the container.
    engine::Size getContentSize() const { return m_container->contentSize(); }
    void setContentSize(engine::Size size) override { m_container->setContentSize(size); }
    /// Grows the container to cover its children; without any it shrinks to nothing.
    void UpdateContenSize();

    engine::Point getContentOffset() const { return m_container->position(); }
    void setContentOffset(engine::Point offset, bool animated = false);
    void setContentOffsetInDuration(engine::Point offset, float seconds);
    engine::Point minContainerOffset() const;
    engine::Point maxContainerOffset() const { return {}; }
    /// Moves the content along the view's direction.
    void scrollTheView(float distance);
    /// Whether any part of this child of the container is inside the view.
    bool isNodeVisible(const engine::Node& node) const;

    float getZoomScale() const { return m_container->scale(); }
    void setZoomScale(float scale, bool animated = false);
    void setZoomScaleInDuration(float scale, float seconds);

    void setDirection(en_Scrollview_Direction direction) { m_direction = direction; }
    en_Scrollview_Direction getDirection() const { return m_direction; }
    /// Whether the content may be dragged a little past its edges. At first true.
    void setBounceable(bool bounces) { m_bounces = bounces; }
    /// While off, touches go straight to the container.
    void setBroll(bool scrolls) { m_scrolls = scrolls; }
    void setTouchEnabled(bool enabled);

    /// Stacks the node at the bottom or left, pushing the others on, and tags it one above the highest tag.
    void addNodeToContainer(engine::Node* node);
    void setCellSpace(int space) { m_cellSpace = space; }
    int getCellSpace() const { return m_cellSpace; }
    /// The height of the container's first child, or 0.
    float getCellHeight() const;
    /// The tag that reTag gives the container's first child.
    static constexpr int kFirstTag = 0;
    /// Tags the container's children 0, 1, 2 ... in their order.
    void reTag();

    /// Hold and release the actions and timers of the container and its children.
    void pause();
    void resume();

    bool OnTouchBegan(const engine::Touch& touch) override;
    void OnTouchMove(const engine::Touch& touch) override;
    void OnTouchEnded(const engine::Touch& touch) override;
    void OnTouchCancelled(const engine::Touch& touch) override;
    XWindow* GetChildWindowFromPoint(engine::Point world) const override;

    void visit(engine::Renderer& renderer, const engine::Transform& parentWorld) override;

protected:
    void attachChild(engine::Node& child, int zOrder, int tag) override;

private:
    bool CanScroll() const;
    engine::Point AlongDirection(engine::Point offset) const;
    engine::Point Confine(engine::Point offset, bool withInsets) const;
    void Drag(engine::Point to);
    void EndDrag();
    void CancelContentTouch(const engine::Touch& touch);
    void Decelerate();
    void Relocate();

    engine::Ref<XWindow> m_container;
    en_Scrollview_Direction m_direction = en_Scrollview_Direction::Both;
    int m_cellSpace = 0;
    bool m_bounces = true;
    bool m_scrolls = true;
    bool m_initContainerSize = false;

    bool m_dragging = false;
    bool m_touchMoved = false;
    engine::Point m_touchPoint;     ///< The finger's last place, in the view's space.
    engine::Point m_scrollDistance; ///< The last step, which becomes the momentum.
};
