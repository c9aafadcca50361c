/*
 * Assembles the hunting scene and handles its back key. The key layer builds the tagged scene, and
 * the play layer is added under a fixed tag, by which it is found again later.
 */
#include "hunting/HunterWorldScene.h"

#include "SceneTag.h"
#include "core/Log.h"
#include "engine/Director.h"
#include "hunting/HunterWorldLayer.h"
#include "protocol/WndId.h"
#include "ui/XDesktop.h"

engine::Ref<engine::Scene> CHunterWorldScene::Scene()
{
    const auto keys = create();
    auto scene = keys->BuildScene(en_NodeIdentify_HunterScene, {WndId::ActionFloatMsg});
    Verify(keys->HasAllWindows());
    if (engine::Node* desktop = scene->childByTag(en_NodeIdentify_Desktop))
        scene->reorderChild(desktop, kDesktopZ);
    scene->addChild(CHunterWorldLayer::Create(), 0, kPlayLayerTag);
    return scene;
}

engine::Ref<CHunterWorldScene> CHunterWorldScene::create()
{
    auto layer = engine::make<CHunterWorldScene>();
    return layer->init() ? layer : nullptr;
}

bool CHunterWorldScene::init()
{
    StretchOverScreen(*this);
    setKeysEnabled(true);
    return true;
}

CHunterWorldLayer* CHunterWorldScene::RunningPlayLayer()
{
    const engine::Scene* scene = engine::director().runningScene();
    if (!scene || scene->tag() != en_NodeIdentify_HunterScene)
        return nullptr;
    return scene->childByTag<CHunterWorldLayer>(kPlayLayerTag);
}

void CHunterWorldScene::onBackKey()
{
    // The play layer is a sibling of this one, so the search starts at the parent. The hunt is
    // paused before the base class handles the key.
    if (parent())
        if (auto* play = parent()->childByTag<CHunterWorldLayer>(kPlayLayerTag))
            play->pauseGame(nullptr);
    CSceneLayer::onBackKey();
}
