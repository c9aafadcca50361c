#pragma once

#include "engine/Geometry.h"
#include "engine/Keys.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Animator;

/// Owns the running scene, the game's time and the order of a frame.
class Director {
public:
    Director();
    ~Director();

    // Scenes

    /// Already the new scene while that scene's enter calls run; null before the first.
    Scene* runningScene() const { return m_runningScene; }
    /// The scene that waits for the switch, or null.
    Scene* pendingScene() const { return m_pendingScene; }
    /// Runs `scene`, the first one too, from this frame's switch on. A later call before the switch wins.
    void replaceScene(Ref<Scene> scene);

    // The screen

    /// The screen's size in points: the host's window or the driver's picture. At first 1024 × 640.
    /// Scenes and layers take it as they are made, so the host sets it before the first one.
    Size visibleSize() const { return m_visibleSize; }
    void setVisibleSize(Size size) { m_visibleSize = size; }
    /// The seconds between frames that the host aims at.
    double frameInterval() const { return m_frameInterval; }
    void setFrameInterval(double seconds) { m_frameInterval = seconds; }

    // Running

    /// While stopped, frames do nothing and game time stands still.
    void stop() { m_stopped = true; }
    void start() { m_stopped = false; }
    bool isStopped() const { return m_stopped; }
    /// Asks the host to end the program after this frame.
    void end() { m_ending = true; }
    bool isEnding() const { return m_ending; }

    /// Game time: the seconds of all frames so far.
    double time() const { return m_time; }
    uint64_t frameCount() const { return m_frameCount; }
    /// Seconds since 1970: the calendar time of the launch plus game time.
    int64_t calendarTime() const { return m_launchTime + static_cast<int64_t>(m_time); }
    void setLaunchTime(int64_t secondsSince1970) { m_launchTime = secondsSince1970; }
    /// What every random generator is seeded from, so that a run can be repeated.
    uint32_t seed() const { return m_seed; }
    void setSeed(uint32_t seed) { m_seed = seed; }

    /// Runs `task` on the main thread, before the timers of the next frame. The one call that any thread may make.
    void post(std::function<void()> task);
    /// Keeps the object alive to the end of the frame.
    void keepForFrame(Ref<Object> object);

    TouchDispatcher& touches() { return m_touches; }
    KeyDispatcher& keys() { return m_keys; }
    Scheduler& scheduler() { return m_scheduler; }
    Animator& animator() { return *m_animator; }

    // For the host, which delivers input first

    /// Node updates and actions; posted tasks and timers; the scene switch; `draw`, if given; freeing.
    void runFrame(float seconds, const std::function<void()>& draw = {});
    /// Takes the scene off stage and drops everything that is pending, ready for another launch.
    void shutDown();

private:
    struct Mailbox;

    void runPostedTasks();
    void switchScene();
    void retireRunningScene();
    void freeKeptObjects();

    TouchDispatcher m_touches;
    KeyDispatcher m_keys;
    Scheduler m_scheduler;
    std::unique_ptr<Animator> m_animator;
    std::unique_ptr<Mailbox> m_mailbox;
    Ref<Scene> m_runningScene;
    Ref<Scene> m_pendingScene;
    std::vector<Ref<Object>> m_kept;

    Size m_visibleSize{1024, 640};
    double m_frameInterval = 1.0 / 60;
    double m_time = 0;
    uint64_t m_frameCount = 0;
    int64_t m_launchTime;
    uint32_t m_seed;
    bool m_stopped = false;
    bool m_ending = false;
};

Director& director();

} // namespace engine
