/*
 * Draws the part of a sprite's frame that the percentage uncovers, cutting the drawn rectangle and
 * the texture rectangle alike so that the picture is revealed rather than squeezed.
 */
#include "engine/ProgressTimer.h"

#include "engine/Renderer.h"

#include <algorithm>

namespace engine {
namespace {

/// The part of one axis that is shown, in fractions of it.
struct Span {
    float start;
    float length;
};

// A rate of 0 shows the whole axis at any progress. At rate 1 and progress 0.3, midpoint 0 gives 0
// to 0.3 and midpoint 0.5 gives 0.35 to 0.65; the clamp keeps the span inside the picture.
Span shownSpan(float progress, float midpoint, float rate)
{
    const float length = std::clamp(1 - rate + rate * progress, 0.0f, 1.0f);
    return {std::clamp(midpoint - length / 2, 0.0f, 1 - length), length};
}

} // namespace

ProgressTimer::ProgressTimer(Sprite* sprite) : m_sprite(sprite)
{
    setAnchor({0.5, 0.5});
    if (sprite)
        setContentSize(sprite->contentSize());
}

void ProgressTimer::setPercentage(float percentage)
{
    m_percentage = std::clamp(percentage, 0.0f, 100.0f);
}

void ProgressTimer::draw(Renderer& renderer, const Transform& world)
{
    if (!m_sprite || !m_sprite->texture())
        return;
    const SpriteFrame& frame = *m_sprite->frame();
    const Size size = frame.rect.size;
    const Span x = shownSpan(m_percentage / 100, m_midpoint.x, m_changeRate.x);
    const Span y = shownSpan(m_percentage / 100, m_midpoint.y, m_changeRate.y);
    const Rect shown{x.start * size.width, y.start * size.height, x.length * size.width, y.length * size.height};
    // The frame's rows count downwards, the node's upwards: the lowest 30 of 100 start at row 70.
    const Rect source{frame.rect.origin + Point{shown.minX(), size.height - shown.maxY()}, shown.size};
    const auto alpha = static_cast<uint8_t>(m_sprite->opacity() * opacity() / 255);
    renderer.drawRect(world, {frame.inset + shown.origin, shown.size},
                      {frame.texture, source, withOpacity(m_sprite->color(), alpha), m_sprite->blend()});
}

} // namespace engine
