#include "core/scenes/LoadSceneEx.h"

#include "engine/Director.h"
#include "ui/scene/EventScene.h"

CLoadSceneEx::CLoadSceneEx(en_SceneClass kind, en_SceneClass previous)
    : CLoadingScreen("CLoadSceneEx", {kind}), m_previous(previous)
{
    AddVeil();
}

engine::Ref<engine::Scene> CLoadSceneEx::Scene(en_SceneClass kind, en_SceneClass previous, engine::Node* picture)
{
    if (RunningSceneTag() == en_NodeIdentify_LoadSceneEx)
        return nullptr;
    const auto layer = engine::make<CLoadSceneEx>(kind, previous);
    if (picture)
        layer->addChild(picture, -1);
    auto scene = layer->BuildScene(en_NodeIdentify_LoadSceneEx);
    scene->addChild(MakeSpinner());
    return scene;
}

bool CLoadSceneEx::Builds(en_SceneClass kind) const
{
    // The maps that lead into battles, and the battles.
    constexpr en_SceneClass kKinds[] = {
        en_SceneClass_Area,      en_SceneClass_Expedition,      en_SceneClass_Arena,
        en_SceneClass_AreaFight, en_SceneClass_ExpeditionFight, en_SceneClass_BattleFight,
        en_SceneClass_ArenaFight};
    return std::ranges::find(kKinds, kind) != std::end(kKinds);
}

void CLoadSceneEx::OnStart()
{
    GiveUpAfter(30);
}

void CLoadSceneEx::OnReplace()
{
    // On the way back from a battle there is no previous scene, and the map can do without the server's word.
    if (!HasTimedOut() || m_previous == en_SceneClass_Min)
        return CLoadingScreen::OnReplace();

    // The abandoned battle is gone by the time the previous scene is built.
    unscheduleAll();
    DropTarget();
    scheduleOnce("back", 0, [this] {
        if (const auto scene = Builds(m_previous) ? BuildSceneOf({m_previous}) : nullptr)
            engine::director().replaceScene(scene);
    });
}
