#include "ui/scene/TransitionLayer.h"

#include "core/GlobalClient.h"
#include "engine/Actions.h"
#include "engine/Caches.h"
#include "engine/Director.h"
#include "engine/DrawActions.h"
#include "engine/Sprite.h"
#include "ui/DesignArea.h"

using namespace engine;

namespace {

bool Keep(std::vector<std::unique_ptr<ITransitionAction>>& actions, std::unique_ptr<ITransitionAction> action)
{
    if (!action)
        return false;
    actions.push_back(std::move(action));
    return true;
}

/// Stores a value that is not negative, up to the limit; true when it is not stored as given.
bool SetWithin(float& field, float value, float limit)
{
    if (value >= 0)
        field = std::min(value, limit);
    return field != value;
}

Point ScreenCentre()
{
    const Size screen = director().visibleSize();
    return {screen.width / 2, screen.height / 2};
}

} // namespace

CTransitionLayer* CTransitionLayer::Running(int tag)
{
    const Scene* scene = director().runningScene();
    return scene ? scene->childByTag<CTransitionLayer>(tag) : nullptr;
}

bool CTransitionLayer::AddEnterAction(std::unique_ptr<ITransitionAction> action)
{
    return Keep(m_enterActions, std::move(action));
}

bool CTransitionLayer::AddExitAction(std::unique_ptr<ITransitionAction> action)
{
    return Keep(m_exitActions, std::move(action));
}

bool CTransitionLayer::SetMaxProgress(float progress)
{
    if (progress <= 0)
        return true;
    m_maxProgress = progress;
    SetCurMaxProgress(m_curMaxProgress);
    return false;
}

bool CTransitionLayer::SetCurMaxProgress(float progress)
{
    const bool changed = SetWithin(m_curMaxProgress, progress, m_maxProgress);
    SetCurProgress(m_curProgress);
    return changed;
}

bool CTransitionLayer::SetCurProgress(float progress)
{
    return SetWithin(m_curProgress, progress, m_curMaxProgress);
}

bool CTransitionLayer::SetSpeed(float speed)
{
    return SetWithin(m_speed, speed, speed);
}

void CTransitionLayer::Start()
{
    if (std::exchange(m_started, true))
        return;
    schedule("progress", 0, [this] {
        SetCurProgress(m_curProgress + m_speed);
        OnProgress();
    });
    OnStart();
}

void CTransitionLayer::Finish()
{
    if (m_started)
        OnFinish();
}

void CTransitionLayer::onEnter()
{
    Layer::onEnter();
    for (const auto& action : m_enterActions)
        action->OnExecute();
}

void CTransitionLayer::onExit()
{
    Layer::onExit();
    for (const auto& action : m_exitActions)
        action->OnExecute();
}

void CTransitionLayer::AddVeil()
{
    const auto veil = g_GlobalClient.GetSprite("common/bg_black.png");
    if (!veil)
        return;
    const Size screen = director().visibleSize();
    veil->setScale(screen.width / veil->contentSize().width, screen.height / veil->contentSize().height);
    veil->setPosition(ScreenCentre());
    addChild(veil);
}

Ref<Node> CTransitionLayer::MakeSpinner()
{
    spriteFrames().addSheet("windows/loadingaction.plist");
    const auto spinner = make<Sprite>(spriteFrames().find("loadingaction_1.png"));
    spinner->setPosition(ScreenCentre());
    spinner->setScale(std::min(DesignScale().x, DesignScale().y));
    spinner->runAction(repeatForever(animate(spriteFrames().numbered("loadingaction_", 1, 12, 0.1f))));
    return spinner;
}
