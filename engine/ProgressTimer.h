#pragma once

#include "engine/Sprite.h"

namespace engine {

/// Shows a growing part of a sprite's picture, in that sprite's tint and opacity. Anchored at its centre.
class ProgressTimer : public Node {
public:
    /// With a null sprite it shows nothing.
    explicit ProgressTimer(Sprite* sprite);

    Sprite* sprite() const { return m_sprite; }
    /// From 0, as at first, to 100.
    float percentage() const { return m_percentage; }
    void setPercentage(float percentage);
    /// The point that the bar grows from, in fractions of its size. At first the centre.
    void setMidpoint(Point midpoint) { m_midpoint = midpoint; }
    /// How far each axis follows the percentage: (1, 0) for a horizontal bar, (0, 1) for a vertical one. At first both.
    void setChangeRate(Point rate) { m_changeRate = rate; }

    void draw(Renderer& renderer, const Transform& world) override;

private:
    Ref<Sprite> m_sprite;
    float m_percentage = 0;
    Point m_midpoint{0.5, 0.5};
    Point m_changeRate{1, 1};
};

} // namespace engine
