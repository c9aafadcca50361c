/*
 * Advances the game one frame at a time and swaps scenes at one fixed point in it. A requested
 * scene waits for that point, so a callback may ask for a switch while the running scene is still
 * at work. Posted tasks pass through a mailbox, the only state here behind a lock. Objects let go
 * during a frame are parked in a list, which is emptied when a scene retires and when the frame
 * ends.
 */
#include "engine/Director.h"

#include "engine/Animator.h"
#include "engine/Immortal.h"

#include <ctime>
#include <mutex>

namespace engine {

struct Director::Mailbox {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;

    auto takeAll()
    {
        // The tasks run after the lock is released, so a task may post another without a deadlock;
        // that one waits for the next frame.
        const std::scoped_lock lock(mutex);
        return std::exchange(tasks, {});
    }
};

Director& director()
{
    static Immortal<Director> instance;
    return instance.value;
}

Director::Director()
    : m_animator(std::make_unique<Animator>()), m_mailbox(std::make_unique<Mailbox>()),
      m_launchTime(std::time(nullptr)), m_seed(static_cast<uint32_t>(m_launchTime))
{
}

Director::~Director() = default;

void Director::replaceScene(Ref<Scene> scene)
{
    if (scene)
        keepForFrame(std::exchange(m_pendingScene, std::move(scene)));
}

void Director::post(std::function<void()> task)
{
    const std::scoped_lock lock(m_mailbox->mutex);
    m_mailbox->tasks.push_back(std::move(task));
}

void Director::keepForFrame(Ref<Object> object)
{
    if (object)
        m_kept.push_back(std::move(object));
}

void Director::runFrame(float seconds, const std::function<void()>& draw)
{
    if (m_stopped)
        return;
    m_time += seconds;
    ++m_frameCount;

    m_animator->advance(seconds);
    runPostedTasks();
    m_scheduler.advance(seconds);
    switchScene();
    if (draw)
        draw();
    freeKeptObjects();
}

void Director::shutDown()
{
    m_touches.cancelled();
    retireRunningScene();
    m_pendingScene.reset();
    // Drops the waiting tasks without running them.
    m_mailbox->takeAll();
    m_scheduler.clear();
    freeKeptObjects();
    m_touches.setEnabled(true);
    m_stopped = false;
    m_ending = false;
}

void Director::runPostedTasks()
{
    for (const auto& task : m_mailbox->takeAll())
        task();
}

void Director::switchScene()
{
    // Asking for the scene that already runs cancels a waiting switch, with no exit or enter
    // calls.
    if (m_pendingScene == m_runningScene)
        m_pendingScene.reset();
    if (!m_pendingScene)
        return;
    retireRunningScene();
    m_runningScene = std::exchange(m_pendingScene, nullptr);
    m_runningScene->onEnter();
    m_runningScene->onEnterFinished();
}

void Director::retireRunningScene()
{
    if (!m_runningScene)
        return;
    m_runningScene->onExitStarting();
    m_runningScene->onExit();
    m_runningScene->cleanUp();
    // Nothing of the old scene is on the call stack here, so it can go before the new one enters.
    keepForFrame(std::exchange(m_runningScene, nullptr));
    freeKeptObjects();
}

void Director::freeKeptObjects()
{
    // A destructor may remove further nodes.
    while (!m_kept.empty())
        std::exchange(m_kept, {}).clear();
}

} // namespace engine
