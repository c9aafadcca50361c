/*
 * Clips the drawing of a window and its children to a rectangle held at one of its corners.
 */
#include "ui/widgets/XScissorArea.h"

#include "engine/Renderer.h"

void XScissorArea::SetWindowPos(const engine::Rect& rect)
{
    XWindow::SetWindowPos(rect);
    m_scissor = rect;
}

engine::Rect XScissorArea::GetClipRect() const
{
    // A scissor width of 50 in a window 200 wide starts at 150 when x is 1, otherwise at 0.
    const float x = m_align.x == 1 ? contentSize().width - m_scissor.size.width : 0;
    const float y = m_align.y == 1 ? contentSize().height - m_scissor.size.height : 0;
    return {{x, y}, m_scissor.size};
}

void XScissorArea::visit(engine::Renderer& renderer, const engine::Transform& parentWorld)
{
    renderer.pushClip((parentWorld * localTransform()).apply(GetClipRect()));
    XWindow::visit(renderer, parentWorld);
    renderer.popClip();
}
