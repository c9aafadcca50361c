/*
 * Draws plain shapes and limits drawing to a box. A colour's alpha is carried by the node's
 * opacity, and the two are joined again when the shape is drawn.
 */
#include "engine/Shapes.h"

#include "engine/Renderer.h"

namespace engine {

ColorLayer::ColorLayer(Color color)
{
    // A colour with alpha 128 is kept as its opaque self plus an opacity of 128.
    setColor(withOpacity(color, 255));
    setOpacity(color.a);
}

ColorLayer::ColorLayer(Color color, Size size) : ColorLayer(color)
{
    setContentSize(size);
}

void ColorLayer::draw(Renderer& renderer, const Transform& world)
{
    renderer.drawRect(world, {{}, contentSize()}, {.color = withOpacity(color(), opacity()), .blend = m_blend});
}

Polyline::Polyline(std::vector<Point> points, Shape shape, float width)
    : m_points(std::move(points)), m_shape(shape), m_width(width)
{
}

void Polyline::draw(Renderer& renderer, const Transform& world)
{
    const Color ink = withOpacity(color(), opacity());
    for (size_t i = 1; i < m_points.size(); ++i)
        renderer.drawLine(world, m_points[i - 1], m_points[i], m_width, ink);
    // With two points the closing line would only retrace the first.
    if (m_shape == Shape::Closed && m_points.size() > 2)
        renderer.drawLine(world, m_points.back(), m_points.front(), m_width, ink);
}

void ClipNode::visit(Renderer& renderer, const Transform& parentWorld)
{
    // The clip needs this node's own transform multiplied in, while `Node::visit` is handed the
    // parent's.
    renderer.pushClip((parentWorld * localTransform()).apply(Rect{{}, contentSize()}));
    Node::visit(renderer, parentWorld);
    renderer.popClip();
}

} // namespace engine
