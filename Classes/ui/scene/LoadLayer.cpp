#include "ui/scene/LoadLayer.h"

#include "SceneTag.h"
#include "core/GlobalClient.h"
#include "engine/Director.h"
#include "ui/XDesktop.h"

namespace {

void EnableDesktop(bool enabled)
{
    if (XDesktop* desktop = g_GlobalClient.GetDeskTop())
        desktop->setTouchEnabled(enabled);
}

} // namespace

COverlayLayer::COverlayLayer(int tag, float seconds) : m_seconds(seconds)
{
    setTag(tag);
    setTouchPriority(TouchPriority::Loading);
    AddVeil();
    addChild(MakeSpinner());
}

void COverlayLayer::OnStart()
{
    setTouchEnabled(true);
    scheduleOnce("close", m_seconds, [this] { Close(); });
}

void COverlayLayer::Close()
{
    m_started = false;
    setTouchEnabled(false);
    removeFromParent();
}

void CLoadLayer::OnStart()
{
    engine::Scene* scene = engine::director().runningScene();
    if (!scene)
        return;
    scene->addChild(this);
    EnableDesktop(false);
    COverlayLayer::OnStart();
}

void CLoadLayer::Close()
{
    EnableDesktop(true);
    COverlayLayer::Close();
}

engine::Ref<CShamLoadLayer> CShamLoadLayer::Create(float seconds)
{
    engine::Scene* scene = engine::director().runningScene();
    if (!scene)
        return nullptr;
    auto layer = engine::make<CShamLoadLayer>(seconds);
    scene->addChild(layer);
    return layer;
}
