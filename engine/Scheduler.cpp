/*
 * Lists each timer twice, with its owner and with the scheduler that advances it. Ending one only
 * drops its call-back; the scheduler removes it after a pass, and the owner when it next starts a
 * timer.
 */
#include "engine/Scheduler.h"

#include "engine/Director.h"
#include "engine/TimeTolerance.h"

#include <algorithm>
#include <string>

namespace engine {

/// Shared by its owner and the scheduler, so that either may go first.
struct Timer {
    std::string name;
    float interval;
    bool repeats;
    std::shared_ptr<TimerCallback> callback;
    bool paused;
    /// Since the last call.
    double elapsed = 0;
    /// Towards the next call. Keeps what a frame overshot by, so that a one-second timer does not drift.
    double waited = 0;

    bool isLive() const { return callback != nullptr; }
    void end() { callback.reset(); }
    void advance(float seconds);
};

// With an interval of 1, a wait of 0.98 and a frame of 0.05, it fires and keeps 0.03. After a
// frame of 2.5 it fires once, and the 1.5 left over is dropped.
void Timer::advance(float seconds)
{
    elapsed += seconds;
    waited += seconds;
    if (waited + kTimeTolerance < interval)
        return;

    waited -= interval;
    if (waited >= interval)
        waited = 0;
    // The call-back may cancel or replace itself, so this copy keeps it alive while it runs.
    const auto running = callback;
    // Ended before the call, so that the call-back can start a timer of the same name.
    if (!repeats)
        end();
    (*running)(static_cast<float>(std::exchange(elapsed, 0)));
}

namespace {

Timer* findLive(const std::vector<std::shared_ptr<Timer>>& timers, std::string_view name)
{
    const auto found =
        std::ranges::find_if(timers, [name](const auto& timer) { return timer->isLive() && timer->name == name; });
    return found == timers.end() ? nullptr : found->get();
}

void dropEnded(std::vector<std::shared_ptr<Timer>>& timers)
{
    std::erase_if(timers, [](const auto& timer) { return !timer->isLive(); });
}

} // namespace

void Timers::every(std::string_view name, float interval, TimerCallback callback)
{
    Timer* timer = findLive(m_timers, name);
    if (!timer || !timer->repeats)
        return start(name, interval, true, std::move(callback));
    timer->interval = interval;
    timer->callback = std::make_shared<TimerCallback>(std::move(callback));
}

void Timers::once(std::string_view name, float delay, TimerCallback callback)
{
    start(name, delay, false, std::move(callback));
}

void Timers::start(std::string_view name, float interval, bool repeats, TimerCallback callback)
{
    auto timer = std::make_shared<Timer>(
        Timer{std::string(name), interval, repeats, std::make_shared<TimerCallback>(std::move(callback)), m_paused});
    // Must come before the new timer is listed, or it could end that one. The name was copied
    // first, as it may belong to the call-back destroyed here.
    cancel(timer->name);
    dropEnded(m_timers);
    m_timers.push_back(timer);
    director().scheduler().add(std::move(timer));
}

void Timers::cancel(std::string_view name)
{
    if (Timer* timer = findLive(m_timers, name))
        timer->end();
}

void Timers::cancelAll()
{
    // The list is emptied first, so a call-back's destructor that comes back here finds nothing
    // half done.
    for (const auto& timer : std::exchange(m_timers, {}))
        timer->end();
}

bool Timers::has(std::string_view name) const
{
    return findLive(m_timers, name) != nullptr;
}

void Timers::setPaused(bool paused)
{
    // Kept for timers that are started later, too.
    m_paused = paused;
    for (const auto& timer : m_timers)
        timer->paused = paused;
}

void Scheduler::add(std::shared_ptr<Timer> timer)
{
    m_timers.push_back(std::move(timer));
}

void Scheduler::advance(float seconds)
{
    // By index: call-backs append to the list.
    for (size_t i = 0, count = m_timers.size(); i < count; ++i) {
        // Stays valid when the list grows, since the list holds pointers to timers.
        Timer& timer = *m_timers[i];
        if (timer.isLive() && !timer.paused)
            timer.advance(seconds);
    }
    dropEnded(m_timers);
}

void Scheduler::clear()
{
    for (const auto& timer : std::exchange(m_timers, {}))
        timer->end();
}

} // namespace engine
