/*
 * Turns an action's description into a run on a node. Starting an action yields a stepper that
 * holds the start values; each advance adds scaled time and passes the stepper the seconds
 * elapsed.
 */
#include "engine/Action.h"

#include "engine/TimeTolerance.h"

#include <algorithm>

namespace engine {

Action::Action() : Action(0, [](RunningAction&) { return [](double) {}; }) {}

// The comparison also turns a NaN into 0. Copies of the action share one starter.
Action::Action(double duration, Starter starter)
    : m_duration(duration > 0 ? duration : 0), m_starter(std::make_shared<Starter>(std::move(starter)))
{
}

Action Action::over(float duration, std::function<Progress(Node&)> begin)
{
    return {duration, [duration, begin = std::move(begin)](RunningAction& run) {
                return [duration, progress = begin(run.target())](double seconds) {
                    // A zero duration goes straight to the end instead of dividing by zero.
                    progress(duration > 0 ? static_cast<float>(seconds / duration) : 1.f);
                };
            }};
}

// The stepper is the last member declared, so the starter receives a run whose other fields are
// already set.
RunningAction::RunningAction(Node& target, const Action& action, int tag)
    : m_target(target), m_tag(tag), m_duration(action.duration()), m_stepper(action.start(*this))
{
}

void RunningAction::advance(float seconds)
{
    if (m_done)
        return;
    // A negative speed holds the run still; it cannot go backwards.
    m_elapsed += std::max(0.f, seconds * m_speed);
    const bool finishes = m_elapsed + kTimeTolerance >= m_duration;
    // The last step gets the exact duration, so the fraction ends at 1 even when the frame
    // overshoots. An infinite duration never gets there.
    m_stepper(finishes ? m_duration : m_elapsed);
    if (finishes)
        m_done = true;
}

} // namespace engine
