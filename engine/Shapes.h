#pragma once

#include "engine/Blend.h"
#include "engine/Layer.h"

#include <vector>

namespace engine {

/// A layer filled with one colour, whose alpha becomes the layer's opacity.
class ColorLayer : public Layer {
public:
    /// As large as the screen.
    explicit ColorLayer(Color color);
    ColorLayer(Color color, Size size);

    void setBlend(Blend blend) { m_blend = blend; }

    void draw(Renderer& renderer, const Transform& world) override;

private:
    Blend m_blend;
};

/// Straight lines from point to point, in the node's colour.
class Polyline : public Node {
public:
    enum class Shape { Open, Closed };

    explicit Polyline(std::vector<Point> points, Shape shape = Shape::Open, float width = 1);

    void setPoints(std::vector<Point> points) { m_points = std::move(points); }

    void draw(Renderer& renderer, const Transform& world) override;

private:
    std::vector<Point> m_points;
    Shape m_shape;
    float m_width;
};

/// Shows its children only within its content size. Clips nest.
class ClipNode : public Node {
public:
    explicit ClipNode(Size size) { setContentSize(size); }

    void visit(Renderer& renderer, const Transform& parentWorld) override;
};

} // namespace engine
