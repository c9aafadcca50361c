/*
 * Builds the expedition map scene and, on entering it, restores the player's place from the shared
 * expedition and battle data: the chapter on the map first, then the window of a chosen city or
 * campaign battle. With neither set, only the map is restored.
 */
#include "core/scenes/ExpeditionScene.h"

#include "IWndMgr.h"
#include "SceneTag.h"
#include "core/GlobalClient.h"
#include "protocol/WndId.h"
#include "wndevents/Campaign.h"
#include "world/maps/MapState.h"

engine::Ref<engine::Scene> CExpeditionScene::Scene()
{
    g_iFightMode = FightMode::Gate;
    return engine::make<CExpeditionScene>()->BuildScene(en_NodeIdentify_ExpedtionScene,
                                                        {WndId::RollMsg,
                                                         WndId::ExpeditionMap,
                                                         {WndId::TollGateStarSort, SSceneWnd::kHidden},
                                                         {WndId::ActorAttr, SSceneWnd::kHidden},
                                                         WndId::ActionFloatMsg,
                                                         WndId::Animation});
}

void CExpeditionScene::onEnter()
{
    CSceneLayer::onEnter();

    IWndMgr& windows = *g_GlobalClient.GetWndMgr();
    SExpeditionData& expedition = g_ExpedtionData;
    if (expedition.chapter > 0)
        windows.OnEvent(WndId::ExpeditionMap, ExpeditionMapEvent::ShowChapter, WndArg::Numbers(expedition.chapter));
    else
        windows.OnEvent(WndId::ExpeditionMap, ExpeditionMapEvent::ShowLastChapter);
    // A mode below 1 is raised to 1, so 0 becomes 1 and 2 stays 2.
    expedition.gateMode = std::max(expedition.gateMode, 1);

    // A city wins over a battle when both are set, and the other side's ids are cleared so that
    // only one stays chosen. With city 3 and battle 5, the battle becomes 0 and the Customs window
    // opens.
    if (expedition.cityId > 0) {
        g_BattleData.battleId = 0;
        windows.CreateWnd(WndId::Customs, GetDesktop());
        g_iFightMode = FightMode::Gate;
    } else if (g_BattleData.battleId > 0) {
        expedition.cityId = 0;
        expedition.gateId = 0;
        windows.CreateWnd(WndId::BattleNews, GetDesktop());
        g_iFightMode = FightMode::Campaign;
    }
}
