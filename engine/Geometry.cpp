/*
 * Does the geometry that is not inline in the header: lengths, overlaps, bounding boxes and
 * inverse maps.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Point::length() const
{
    return std::hypot(x, y);
}

float distance(Point from, Point to)
{
    return (to - from).length();
}

Rect Rect::intersection(const Rect& other) const
{
    const Point low{std::max(minX(), other.minX()), std::max(minY(), other.minY())};
    const Point high{std::min(maxX(), other.maxX()), std::min(maxY(), other.maxY())};
    // For spans 0 to 10 and 20 to 30, low is 20 and high is 10; the width of -10 becomes 0.
    return {low, {std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)}};
}

Rect Transform::apply(const Rect& rect) const
{
    const Point corner = apply(rect.origin);
    // The two edges are mapped without the translation. A negative part moves the low corner: with
    // a = -1 and width 10, the box starts 10 further left.
    const Point across = Point{a, b} * rect.size.width;
    const Point up = Point{c, d} * rect.size.height;
    return {corner.x + std::min(0.f, across.x) + std::min(0.f, up.x),
            corner.y + std::min(0.f, across.y) + std::min(0.f, up.y), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::inverse() const
{
    const float area = a * d - b * c;
    if (area == 0) {
        constexpr float kFarAway = 1e9f;
        return {0, 0, 0, 0, kFarAway, kFarAway};
    }
    return {d / area, -b / area, -c / area, a / area, (c * ty - d * tx) / area, (b * tx - a * ty) / area};
}

} // namespace engine
