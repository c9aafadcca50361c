/*
 * Builds the world map scene and, on entering it, asks the server for the area the player was in:
 * the remembered area and page first, otherwise the area in the lord's properties.
 */
#include "core/scenes/AreaScene.h"

#include "SceneTag.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "protocol/Properties.h"
#include "protocol/WndId.h"
#include "world/Lord.h"
#include "world/maps/MapState.h"

engine::Ref<engine::Scene> CAreaScene::Scene()
{
    g_iFightMode = FightMode::Area;
    return engine::make<CAreaScene>()->BuildScene(
        en_NodeIdentify_AreaScene, {WndId::RollMsg, WndId::WorldMap, WndId::ActionFloatMsg, WndId::Animation});
}

void CAreaScene::onEnter()
{
    CSceneLayer::onEnter();

    if (g_GlobalClient.GetiIsTaskLoadArea() == 1) {
        // The task that sent the player here loads its own area.
        g_GlobalClient.SetIsTaskLoadArea(0);
        g_AreaDate.areaId = 0;
    } else if (g_AreaDate.areaId > 0) {
        SendToScene(MainId::Area, AreaMsg::Restore, g_AreaDate.areaId, g_AreaDate.pageId);
    } else if (Lord()) {
        // A negative property becomes 0, which stands for no area: -1 is stored as 0 and no Enter
        // is sent.
        g_AreaDate.areaId = std::max(LordProp(en_Creature_PropID_AreaID), 0);
        if (g_AreaDate.areaId > 0)
            SendToScene(MainId::Area, AreaMsg::Enter, g_AreaDate.areaId);
    }
}
