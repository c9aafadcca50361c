#include "core/scenes/LoadingScreen.h"

#include "core/Log.h"
#include "engine/Caches.h"
#include "engine/Director.h"
#include "ui/scene/EventScene.h"

namespace {
constexpr float kFinishSpeed = 3.3f;
constexpr float kTimeOutSpeed = 24.6f;
constexpr std::string_view kCloseTimer = "close";
} // namespace

CLoadingScreen::CLoadingScreen(const char* name, SSceneOrder order) : m_name(name), m_order(std::move(order))
{
    scheduleUpdate();
}

engine::Ref<engine::Scene> CLoadingScreen::BuildScene(int sceneTag)
{
    engine::purgeUnusedPictures();
    const auto scene = CEventScene::Create(sceneTag);
    scene->addChild(this, 0, kTag);
    return scene;
}

void CLoadingScreen::update(float)
{
    unscheduleUpdate();
    if (!Builds(m_order.kind))
        return;
    // The scene that was left is gone by now, and its pictures with it, unless the target shows them again.
    engine::purgeUnusedPictures();
    m_target = BuildSceneOf(m_order);
}

void CLoadingScreen::Complete(float speed)
{
    SetSpeed(speed);
    m_complete = true;
}

void CLoadingScreen::GiveUpAfter(float seconds)
{
    scheduleOnce(kCloseTimer, seconds, [this] {
        m_timedOut = true;
        Complete(kTimeOutSpeed);
    });
}

void CLoadingScreen::OnFinish()
{
    // An answer in the last moments is still in time.
    unschedule(kCloseTimer);
    Complete(kFinishSpeed);
}

void CLoadingScreen::OnProgress()
{
    if (m_complete && GetCurProgress() >= GetMaxProgress())
        OnReplace();
}

void CLoadingScreen::OnReplace()
{
    unscheduleAll();
    if (!m_target)
        return Log("error in %s::replace", m_name);
    // An order of the server that came in this very frame goes first.
    if (!engine::director().pendingScene())
        engine::director().replaceScene(std::exchange(m_target, nullptr));
}
