/*
 * Builds actions out of other actions: one after another, side by side, repeated, or bent along a
 * time curve. Starting an action yields a stepper, which is then fed the seconds since its own
 * start. Sequences and counted repeats share a chain that hands the time left over by one inner
 * action to the next. Chains and groups step their parts through a playback, which lets each part
 * land exactly on its duration. Easing keeps the duration and changes only the time passed inward.
 */
#include "engine/Actions.h"
#include "engine/TimeTolerance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {
namespace {

constexpr double kForever = std::numeric_limits<double>::infinity();

/// One run of an inner action. It is given its last step exactly once.
class Playback {
public:
    // Starts the action at once, so the playback of a later action may be made only when its turn
    // has come.
    Playback(const Action& action, RunningAction& run) : m_duration(action.duration()), m_stepper(action.start(run)) {}

    double duration() const { return m_duration; }

    /// Returns whether the action has finished.
    bool stepTo(double seconds)
    {
        if (!m_finished) {
            // Frame times add up with rounding errors, so a time just short of the end counts as
            // the end. The stepper then gets the exact duration, not the time.
            m_finished = seconds + kTimeTolerance >= m_duration;
            m_stepper(m_finished ? m_duration : seconds);
        }
        return m_finished;
    }

private:
    double m_duration;
    Action::Stepper m_stepper;
    bool m_finished = false;
};

/// Plays `count` actions one after another, going round the list. A long frame skips none of them.
class Chain {
public:
    using List = std::shared_ptr<const std::vector<Action>>;

    Chain(List actions, size_t count, RunningAction& run)
        : m_actions(std::move(actions)), m_count(count), m_run(run), m_current(m_actions->front(), run)
    {
    }

    void operator()(double seconds)
    {
        // With two actions of 0.5 s and a frame at 0.7 s, the first gets its last step at 0.5,
        // then the second starts and gets 0.2. When a step ends the whole run, the next action is
        // not started.
        while (m_index < m_count && m_current.stepTo(seconds - m_currentStart) && !m_run.isDone()) {
            m_currentStart += m_current.duration();
            if (++m_index < m_count)
                m_current = Playback((*m_actions)[m_index % m_actions->size()], m_run);
        }
    }

private:
    List m_actions;
    size_t m_count;
    RunningAction& m_run;
    Playback m_current;
    size_t m_index = 0;
    double m_currentStart = 0;
};

Action chain(std::vector<Action> actions, size_t count, double duration)
{
    // Chain takes the front of the list, which an empty sequence lacks.
    if (count == 0)
        return {};
    return {duration, [list = std::make_shared<const std::vector<Action>>(std::move(actions)),
                       count](RunningAction& run) { return Chain(list, count, run); }};
}

float backIn(float t, float overshoot)
{
    // Dips below zero before it rises to 1: with an overshoot of 1.70158, t = 0.5 gives about
    // -0.088.
    return t * t * ((overshoot + 1) * t - overshoot);
}

float elasticIn(float t, float period)
{
    return t <= 0 ? 0 : std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * std::numbers::pi_v<float> / period);
}

/// Swings a tenth of the way past the end.
constexpr float kBackOvershoot = 1.70158f;
/// The same tenth, for a curve that is squeezed into half the way.
constexpr float kHalfBackOvershoot = kBackOvershoot * 1.525f;

using Curve = float (*)(float t, float parameter);

Action easeAtStart(Action action, Curve curve, float parameter)
{
    return ease(std::move(action), [=](float t) { return curve(t, parameter); });
}

Action easeAtEnd(Action action, Curve curve, float parameter)
{
    // Plays the curve backwards and upside down, so a dip before the start becomes a swing past
    // the end.
    return ease(std::move(action), [=](float t) { return 1 - curve(1 - t, parameter); });
}

Action easeAtBothEnds(Action action, Curve curve, float parameter)
{
    return ease(std::move(action),
                [=](float t) { return t < 0.5f ? curve(2 * t, parameter) / 2 : 1 - curve(2 - 2 * t, parameter) / 2; });
}

} // namespace

Action sequence(std::vector<Action> actions)
{
    double duration = 0;
    for (const Action& action : actions)
        duration += action.duration();
    // Read before the call, whose arguments move the list away.
    const size_t count = actions.size();
    return chain(std::move(actions), count, duration);
}

Action spawn(std::vector<Action> actions)
{
    double duration = 0;
    for (const Action& action : actions)
        duration = std::max(duration, action.duration());
    return {duration, [actions = std::move(actions)](RunningAction& run) {
                std::vector<Playback> playbacks;
                for (const Action& action : actions)
                    playbacks.emplace_back(action, run);
                return [&run, playbacks = std::move(playbacks)](double seconds) mutable {
                    for (Playback& playback : playbacks) {
                        // One part may end the run, and the parts after it must then not be
                        // stepped.
                        if (!run.isDone())
                            playback.stepTo(seconds);
                    }
                };
            }};
}

Action repeat(Action action, int times)
{
    const double duration = action.duration() * times;
    return chain({std::move(action)}, std::max(times, 0), duration);
}

Action repeatForever(Action action)
{
    // A chain of actions without length would go round within one frame without end, so these are
    // started and finished once per step instead.
    if (action.duration() > kTimeTolerance)
        return chain({std::move(action)}, std::numeric_limits<size_t>::max(), kForever);
    return {kForever,
            [action](RunningAction& run) { return [action, &run](double) { action.start(run)(action.duration()); }; }};
}

Action ease(Action action, std::function<float(float)> curve)
{
    const double duration = action.duration();
    if (duration == 0 || duration == kForever)
        return action;
    return {duration, [action, curve = std::move(curve), duration](RunningAction& run) {
                return [inner = action.start(run), curve, duration](double seconds) {
                    const auto fraction = static_cast<float>(std::max(seconds, 0.0) / duration);
                    // At the end the curve is bypassed, so the inner action finishes even if the
                    // curve misses 1. Before that, a curve of t squared over 2 s turns 1 s into
                    // 0.25 * 2 = 0.5 s.
                    inner(seconds >= duration ? duration : curve(fraction) * duration);
                };
            }};
}

Action easeIn(Action action, float rate)
{
    return ease(std::move(action), [rate](float t) { return std::pow(t, rate); });
}

Action easeOut(Action action, float rate)
{
    // A rate of 2 takes the square root: a quarter of the time gives half of the way.
    return easeIn(std::move(action), 1 / rate);
}

Action easeBackIn(Action action)
{
    return easeAtStart(std::move(action), backIn, kBackOvershoot);
}

Action easeBackOut(Action action)
{
    return easeAtEnd(std::move(action), backIn, kBackOvershoot);
}

Action easeBackInOut(Action action)
{
    return easeAtBothEnds(std::move(action), backIn, kHalfBackOvershoot);
}

Action easeElasticIn(Action action, float period)
{
    return easeAtStart(std::move(action), elasticIn, period);
}

Action easeElasticOut(Action action, float period)
{
    return easeAtEnd(std::move(action), elasticIn, period);
}

Action easeElasticInOut(Action action, float period)
{
    return easeAtBothEnds(std::move(action), elasticIn, period);
}

} // namespace engine
