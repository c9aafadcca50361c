/*
 * Maps a scene order to the factory of its scene class, so that code giving the order needs no
 * knowledge of the concrete scenes.
 */
#include "core/scenes/SceneTable.h"

#include "core/scenes/AreaScene.h"
#include "core/scenes/ArenaScene.h"
#include "core/scenes/ExpeditionScene.h"
#include "core/scenes/FightScene.h"
#include "core/scenes/LoginScene.h"
#include "hunting/HunterWorldScene.h"
#include "world/city/GameScene.h"

engine::Ref<engine::Scene> BuildSceneOf(const SSceneOrder& order)
{
    switch (order.kind) {
    case en_SceneClass_Login:
        return CLoginScene::Scene();
    case en_SceneClass_Game:
        // The one kind that uses the rest of the order: mapFile and entry must be filled in for
        // it.
        return CGameScene::Scene(order.mapFile, order.entry);
    case en_SceneClass_Area:
        return CAreaScene::Scene();
    case en_SceneClass_Expedition:
        return CExpeditionScene::Scene();
    case en_SceneClass_Arena:
        return CArenaScene::Scene();
    case en_SceneClass_AreaFight:
        return CAreaFightScene::Scene();
    case en_SceneClass_ExpeditionFight:
        return CExpeditionFightScene::Scene();
    case en_SceneClass_BattleFight:
        return CBattleFightScene::Scene();
    case en_SceneClass_ArenaFight:
        return CArenaFightScene::Scene();
    case en_SceneClass_Hunter:
        return CHunterWorldScene::Scene();
    default:
        // en_SceneClass_Battle ends here too, so callers must be ready for null even with a kind
        // that is in regular use.
        return nullptr;
    }
}
