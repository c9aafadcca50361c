/*
 * Builds the ready-made actions, nearly all through Action::over: an outer function reads the
 * node's state when the action's turn comes, and the function it returns sets the node for each
 * fraction. The movements share one helper, which lets the same path serve places in the parent
 * and offsets from the start. Because start values are read late, an action in a sequence goes on
 * from where the one before it left the node.
 */
#include "engine/Actions.h"

#include "engine/Node.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

template <class T>
T mix(T from, T to, float fraction)
{
    // The end is returned as it is, since the sum could miss it by a rounding error.
    return fraction == 1 ? to : from + (to - from) * fraction;
}

uint8_t mixChannel(uint8_t from, uint8_t to, float fraction)
{
    // Easings may go past the ends, and a float outside 0 to 255 must not be cast to a byte. From
    // 200 to 255 at 1.1 gives 260.5, which is held at 255. Fractions are cut off: halfway from 0
    // to 255 is 127.
    return static_cast<uint8_t>(std::clamp(mix<float>(from, to, fraction), 0.f, 255.f));
}

/// Whether the points of a path are places in the parent, or offsets from where the node starts.
enum class Space { Parent, Start };

/// Moves along `path`, which is given the node's start in the path's own space.
Action travel(float duration, Space space, std::function<Point(Point start, float fraction)> path)
{
    return Action::over(duration, [space, path = std::move(path)](Node& node) {
        // For offsets the origin is the node's place and the path starts at zero; for places in
        // the parent it is the other way round. A node at (100, 50) moved by (30, 0) is halfway at
        // (100, 50) + (15, 0).
        const Point origin = space == Space::Start ? node.position() : Point{};
        return [&node, path, origin, start = node.position() - origin](float fraction) {
            node.setPosition(origin + path(start, fraction));
        };
    });
}

Action move(float duration, Space space, Point end)
{
    return travel(duration, space, [end](Point start, float fraction) { return mix(start, end, fraction); });
}

Action jump(float duration, Space space, Point end, float height, int jumps)
{
    return travel(duration, space, [=](Point start, float fraction) {
        // How far the present hop has come, from 0 to 1. With two jumps, fraction 0.25 gives 0.5,
        // the top of the first hop. At fraction 1 it is 0 again, so the node lands exactly on the
        // end.
        const float hop = std::fmod(fraction * static_cast<float>(jumps), 1.f);
        // The factor 4 makes the peak equal to the height, as hop * (1 - hop) is at most 0.25.
        return mix(start, end, fraction) + Point{0, 4 * height * hop * (1 - hop)};
    });
}

Action bezier(float duration, Space space, Point control1, Point control2, Point end)
{
    return travel(duration, space, [=](Point start, float t) {
        const float u = 1 - t;
        // The four weights add up to 1. At t = 0 only the start counts, and at t = 1 only the end.
        return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) + end * (t * t * t);
    });
}

Action spline(float duration, Space space, std::vector<Point> points, float tension)
{
    // Without points there is nothing to index, but the action still takes its time, so a sequence
    // around it keeps its timing.
    if (points.empty())
        return delay(duration);
    // The node's start is not used: the curve begins at the first point, and a node that stands
    // elsewhere jumps there.
    return travel(duration, space, [points = std::move(points), tension](Point, float fraction) {
        const int last = static_cast<int>(points.size()) - 1;
        // Indexes past either end give the end point, which stands in for the missing neighbour
        // when a tangent is worked out.
        const auto point = [&](int index) { return points[std::clamp(index, 0, last)]; };
        // The direction of the curve at a point, taken from its two neighbours. Tension 0 gives
        // half the distance between them; tension 1 gives zero, so the curve has no bend of its
        // own there.
        const auto tangent = [&](int index) { return (point(index + 1) - point(index - 1)) * ((1 - tension) / 2); };

        const float along = fraction * static_cast<float>(last);
        // The stretch between two points that is being travelled. Four points at fraction 0.5 give
        // 1.5 along, so stretch 1 and t = 0.5. At fraction 1 the stretch is the last point itself
        // and t is 0, which yields exactly that point.
        const int stretch = std::clamp(static_cast<int>(along), 0, last);
        const float t = along - static_cast<float>(stretch);
        // A cubic between the two points that leaves and arrives along their tangents. At t = 0.5
        // it is the midpoint plus an eighth of the first tangent less an eighth of the second.
        return mix(point(stretch), point(stretch + 1), t * t * (3 - 2 * t)) + tangent(stretch) * (t * (1 - t) * (1 - t))
               - tangent(stretch + 1) * (t * t * (1 - t));
    });
}

Action::Progress scaling(Node& node, float toX, float toY)
{
    // The present scale is copied now, because the node's own value changes with each step.
    return [&node, fromX = node.scaleX(), fromY = node.scaleY(), toX, toY](float fraction) {
        node.setScale(mix(fromX, toX, fraction), mix(fromY, toY, fraction));
    };
}

Action::Progress turning(Node& node, float from, float to)
{
    return [&node, from, to](float fraction) { node.setRotation(mix(from, to, fraction)); };
}

Action::Progress fading(Node& node, uint8_t from, uint8_t to)
{
    return [&node, from, to](float fraction) { node.setOpacity(mixChannel(from, to, fraction)); };
}

} // namespace

Action moveTo(float duration, Point position)
{
    return move(duration, Space::Parent, position);
}

Action moveBy(float duration, Point offset)
{
    return move(duration, Space::Start, offset);
}

Action jumpTo(float duration, Point position, float height, int jumps)
{
    return jump(duration, Space::Parent, position, height, jumps);
}

Action jumpBy(float duration, Point offset, float height, int jumps)
{
    return jump(duration, Space::Start, offset, height, jumps);
}

Action bezierTo(float duration, Point control1, Point control2, Point end)
{
    return bezier(duration, Space::Parent, control1, control2, end);
}

Action bezierBy(float duration, Point control1, Point control2, Point end)
{
    return bezier(duration, Space::Start, control1, control2, end);
}

Action splineTo(float duration, std::vector<Point> points, float tension)
{
    return spline(duration, Space::Parent, std::move(points), tension);
}

Action splineBy(float duration, std::vector<Point> offsets, float tension)
{
    return spline(duration, Space::Start, std::move(offsets), tension);
}

Action scaleTo(float duration, float scale)
{
    return scaleTo(duration, scale, scale);
}

Action scaleTo(float duration, float scaleX, float scaleY)
{
    return Action::over(duration, [=](Node& node) { return scaling(node, scaleX, scaleY); });
}

Action scaleBy(float duration, float factor)
{
    return scaleBy(duration, factor, factor);
}

Action scaleBy(float duration, float factorX, float factorY)
{
    // The goal is worked out from the scale at the start of the run, so running a factor of 2
    // twice gives 4 times the size.
    return Action::over(duration,
                        [=](Node& node) { return scaling(node, node.scaleX() * factorX, node.scaleY() * factorY); });
}

Action rotateTo(float duration, float degrees)
{
    return Action::over(duration, [degrees](Node& node) {
        // Shifts the start by whole turns so that the node turns the shorter way, at most 180
        // degrees. From 350 to 10 the remainder is 20, so it turns from -10 to 10, and it ends on
        // the very number asked for.
        return turning(node, degrees - std::remainder(degrees - node.rotation(), 360.f), degrees);
    });
}

Action rotateBy(float duration, float degrees)
{
    // Unlike rotateTo it keeps whole turns: 720 degrees spins the node twice.
    return Action::over(duration,
                        [degrees](Node& node) { return turning(node, node.rotation(), node.rotation() + degrees); });
}

Action fadeIn(float duration)
{
    // Starts from fully transparent whatever the node's opacity is, so a half-faded node jumps to
    // 0 first. fadeTo goes on from the present opacity instead.
    return Action::over(duration, [](Node& node) { return fading(node, 0, 255); });
}

Action fadeOut(float duration)
{
    return Action::over(duration, [](Node& node) { return fading(node, 255, 0); });
}

Action fadeTo(float duration, uint8_t opacity)
{
    return Action::over(duration, [opacity](Node& node) { return fading(node, node.opacity(), opacity); });
}

Action tintTo(float duration, Color color)
{
    return Action::over(duration, [to = color](Node& node) {
        return [&node, from = node.color(), to](float fraction) {
            node.setColor({mixChannel(from.r, to.r, fraction), mixChannel(from.g, to.g, fraction),
                           mixChannel(from.b, to.b, fraction)});
        };
    });
}

Action blink(float duration, int times)
{
    return Action::over(duration, [times](Node& node) {
        return [&node, times, wasVisible = node.isVisible()](float fraction) {
            // Each blink is hidden in its first half and shown in its second: with two blinks the
            // node shows between 0.25 and 0.5 and again after 0.75. The end restores the
            // visibility found at the start, so a hidden node stays hidden.
            node.setVisible(fraction >= 1 ? wasVisible : std::fmod(fraction * static_cast<float>(times), 1.f) > 0.5f);
        };
    });
}

Action tween(float duration, float from, float to, std::function<void(float)> apply)
{
    return Action::over(duration, [from, to, apply = std::move(apply)](Node&) {
        // Each run gets its own copy of the function, and the node is left alone.
        return [from, to, apply](float fraction) { apply(mix(from, to, fraction)); };
    });
}

Action delay(float duration)
{
    return Action::over(duration, [](Node&) { return [](float) {}; });
}

Action show()
{
    return call([](Node& node) { node.setVisible(true); });
}

Action hide()
{
    return call([](Node& node) { node.setVisible(false); });
}

Action place(Point position)
{
    // With no duration the first step is already the last, so the node is put there at once.
    return moveTo(0, position);
}

Action removeSelf()
{
    return call([](Node& node) { node.removeFromParent(); });
}

Action call(std::function<void()> callback)
{
    // An empty function would throw when called, so it becomes the action that does nothing.
    if (!callback)
        return {};
    return call([callback = std::move(callback)](Node&) { callback(); });
}

Action call(std::function<void(Node&)> callback)
{
    // The call-back waits for the step rather than for the start. A run of zero duration is done
    // after its first step, so the call-back runs once in each run.
    return Action::over(
        0, [callback = std::move(callback)](Node& node) { return [&node, callback](float) { callback(node); }; });
}

} // namespace engine
