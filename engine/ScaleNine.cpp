/*
 * Cuts the picture and the content area into three rows and three columns with the same borders,
 * then draws each piece of the one into its counterpart in the other. Only the middle row and
 * column take up a change in size, unless the borders no longer fit.
 */
#include "engine/ScaleNine.h"

#include "engine/Caches.h"
#include "engine/Renderer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The four lines that cut a length into two borders and a middle. Borders shrink where they do not fit.
std::array<float, 4> cuts(float length, float before, float after)
{
    // Borders of 40 and 40 in a length of 60 shrink by 0.75, which gives the cuts 0, 30, 30 and
    // 60; drawRect skips the empty middle.
    const float fit = before + after > length ? std::max(length, 0.0f) / (before + after) : 1;
    return {0, before * fit, length - after * fit, length};
}

Rect middleThird(Size size)
{
    // Whole borders leave the remainder to the middle: 100 gives 33, 34 and 33.
    const Point border{std::floor(size.width / 3), std::floor(size.height / 3)};
    return {border, {size.width - 2 * border.x, size.height - 2 * border.y}};
}

} // namespace

ScaleNine::ScaleNine(SpriteFrame& frame, const Rect& middle)
    : m_frame(&frame), m_middle(middle.isEmpty() ? middleThird(frame.rect.size) : middle)
{
    setAnchor({0.5, 0.5});
    setContentSize(frame.rect.size);
}

Ref<ScaleNine> ScaleNine::fromPicture(std::string_view name, const Rect& middle)
{
    const Ref<SpriteFrame> frame = spriteFrames().picture(name);
    return frame ? make<ScaleNine>(*frame, middle) : nullptr;
}

void ScaleNine::draw(Renderer& renderer, const Transform& world)
{
    const Rect& picture = m_frame->rect;
    const float right = picture.size.width - m_middle.maxX();
    const float bottom = picture.size.height - m_middle.maxY();
    const auto u = cuts(picture.size.width, m_middle.minX(), right);
    const auto v = cuts(picture.size.height, m_middle.minY(), bottom);
    const auto x = cuts(contentSize().width, m_middle.minX(), right);
    const auto down = cuts(contentSize().height, m_middle.minY(), bottom);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect source{picture.origin + Point{u[column], v[row]},
                              {u[column + 1] - u[column], v[row + 1] - v[row]}};
            // Rows count from the top, but y goes up: with a height of 90 and a top border of 20,
            // row 0 starts at 70.
            const Rect box{x[column], contentSize().height - down[row + 1], x[column + 1] - x[column],
                           down[row + 1] - down[row]};
            renderer.drawRect(world, box, {m_frame->texture, source, withOpacity(color(), opacity())});
        }
    }
}

} // namespace engine
