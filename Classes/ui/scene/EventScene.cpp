#include "ui/scene/EventScene.h"

#include "core/GlobalClient.h"
#include "engine/Director.h"
#include "protocol/Actions.h"

CEventScene::CEventScene()
{
    g_GlobalClient.PushSceneToCache(this);
}

CEventScene::~CEventScene()
{
    g_GlobalClient.PopSceneFromCache(this);
}

engine::Ref<CEventScene> CEventScene::Create(int tag)
{
    auto scene = engine::make<CEventScene>();
    scene->setTag(tag);
    return scene;
}

void CEventScene::onEnterFinished()
{
    Scene::onEnterFinished();
    FireEnterEvent();
}

void CEventScene::onExitStarting()
{
    FireExitEvent();
    Scene::onExitStarting();
}

void CEventScene::FireEnterEvent()
{
    Announce(Response::SceneEnter);
}

void CEventScene::FireExitEvent()
{
    Announce(Response::SceneExit);
}

void CEventScene::Announce(EventId response)
{
    const int32_t sceneTag = tag();
    if (IEventServer* events = g_GlobalClient.GetEventServer())
        events->FireResponse(AsBytes(sceneTag), response, en_Src_Type_ID_Scene, this);
}

int RunningSceneTag()
{
    const engine::Scene* scene = engine::director().runningScene();
    return scene ? scene->tag() : engine::kNoTag;
}
