#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

struct Timer;

/// What a timer calls. Takes either `[] {…}` or `[](float elapsedSeconds) {…}`.
class TimerCallback : public std::function<void(float)> {
public:
    template <std::invocable<float> F>
    TimerCallback(F callback) : function(std::move(callback))
    {
    }
    template <std::invocable<> F>
    TimerCallback(F callback) : function([callback = std::move(callback)](float) mutable { callback(); })
    {
    }
};

/// The named timers of one owner; they end with it. Every node has a set, and a plain object keeps one as a member.
/// A call-back may start or cancel any timer, its own too. A timer fires at most once a frame, and never in the
/// pass in which it was started.
class Timers {
public:
    Timers() = default;
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers() { cancelAll(); }

    /// Calls back every `interval` seconds, or every frame for 0. Under a name that already repeats, only the
    /// interval and the call-back change: the time already waited still counts.
    void every(std::string_view name, float interval, TimerCallback callback);
    /// Calls back once after `delay` seconds, in place of any timer of that name.
    void once(std::string_view name, float delay, TimerCallback callback);

    void cancel(std::string_view name);
    void cancelAll();
    bool has(std::string_view name) const;

    /// Time stands still for paused timers.
    void setPaused(bool paused);

private:
    void start(std::string_view name, float interval, bool repeats, TimerCallback callback);

    std::vector<std::shared_ptr<Timer>> m_timers;
    bool m_paused = false;
};

/// Runs the timers of all owners, in the order in which they were started.
class Scheduler {
public:
    void add(std::shared_ptr<Timer> timer);
    void advance(float seconds);
    void clear();

private:
    std::vector<std::shared_ptr<Timer>> m_timers;
};

} // namespace engine
