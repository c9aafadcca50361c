#pragma once

#include "ui/XWindow.h"

/// A window that draws itself and its children only inside a rectangle.
class XScissorArea : public XWindow {
public:
    static engine::Ref<XScissorArea> Create() { return engine::make<XScissorArea>(); }

    WndType GetWindowType() const override { return WndType::ScissorArea; }
    /// Also makes the rectangle the scissor rectangle.
    void SetWindowPos(const engine::Rect& rect) override;

    void SetScissorRect(const engine::Rect& rect) { m_scissor = rect; }
    engine::Rect GetScissorRect() const { return m_scissor; }
    /// Only stored: the clipped area always lies at a corner of the window.
    void SetScissorPoint(engine::Point point) { m_scissor.origin = point; }
    engine::Point GetScissorPoint() const { return m_scissor.origin; }
    void SetScissorSize(engine::Size size) { m_scissor.size = size; }
    engine::Size GetScissorSize() const { return m_scissor.size; }
    /// An x of 1 moves the clipped area to the window's right edge, a y of 1 to its top.
    void SetAlign(engine::Point align) { m_align = align; }

    /// The area that shows, in the window's own space.
    engine::Rect GetClipRect() const;

    void visit(engine::Renderer& renderer, const engine::Transform& parentWorld) override;

private:
    engine::Rect m_scissor;
    engine::Point m_align;
};
