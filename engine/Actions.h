#pragma once

#include "engine/Action.h"
#include "engine/Geometry.h"

#include <vector>

/// The stock actions; durations are in seconds. For example:
///
///     node->runAction(sequence({easeBackOut(moveTo(0.3f, home)), delay(1), call([this] { Close(); })}));
///
/// To vary the pace of a running action, see `RunningAction::setSpeed`.
namespace engine {

Action moveTo(float duration, Point position);
Action moveBy(float duration, Point offset);
/// Hops `jumps` times, each `height` high, on the way.
Action jumpTo(float duration, Point position, float height, int jumps);
Action jumpBy(float duration, Point offset, float height, int jumps);
/// A cubic curve from the node's position. The points are in the parent's space for `bezierTo`, and relative to the
/// start for `bezierBy`.
Action bezierTo(float duration, Point control1, Point control2, Point end);
Action bezierBy(float duration, Point control1, Point control2, Point end);
/// A cardinal spline through the points, with the same time for each stretch. Tension 0 is round, 1 is straight.
Action splineTo(float duration, std::vector<Point> points, float tension);
Action splineBy(float duration, std::vector<Point> offsets, float tension);

Action scaleTo(float duration, float scale);
Action scaleTo(float duration, float scaleX, float scaleY);
Action scaleBy(float duration, float factor);
Action scaleBy(float duration, float factorX, float factorY);
/// Turns the shorter way round.
Action rotateTo(float duration, float degrees);
Action rotateBy(float duration, float degrees);

/// From transparent to opaque, whatever the opacity was.
Action fadeIn(float duration);
/// From opaque to transparent, whatever the opacity was.
Action fadeOut(float duration);
Action fadeTo(float duration, uint8_t opacity);
Action tintTo(float duration, Color color);
/// Each blink is hidden for its first half; the node ends as visible as it began.
Action blink(float duration, int times);
/// Hands `apply` the values from `from` to `to`.
Action tween(float duration, float from, float to, std::function<void(float)> apply);
Action delay(float duration);

Action show();
Action hide();
Action place(Point position);
Action removeSelf();
Action call(std::function<void()> callback);
/// Calls back with the node that runs the action.
Action call(std::function<void(Node&)> callback);

Action sequence(std::vector<Action> actions);
/// All at once; lasts as long as the longest.
Action spawn(std::vector<Action> actions);
Action repeat(Action action, int times);
/// An action that takes no time is repeated once a frame.
Action repeatForever(Action action);

/// Bends an action's time by a curve from (0, 0) to (1, 1).
Action ease(Action action, std::function<float(float)> curve);
/// Time to the power of `rate`: a slow start.
Action easeIn(Action action, float rate);
/// Time to the power of 1 / `rate`: a slow end.
Action easeOut(Action action, float rate);
Action easeBackIn(Action action);
Action easeBackOut(Action action);
Action easeBackInOut(Action action);
Action easeElasticIn(Action action, float period = 0.3f);
Action easeElasticOut(Action action, float period = 0.3f);
Action easeElasticInOut(Action action, float period = 0.3f);

} // namespace engine
