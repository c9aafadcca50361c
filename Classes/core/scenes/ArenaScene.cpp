/*
 * Builds the arena scene, then asks the server for the opponents and the award.
 */
#include "core/scenes/ArenaScene.h"

#include "SceneTag.h"
#include "core/Log.h"
#include "core/net/Send.h"
#include "protocol/Request.h"
#include "protocol/WndId.h"
#include "world/maps/MapState.h"

engine::Ref<engine::Scene> CArenaScene::Scene()
{
    g_iFightMode = FightMode::Arena;
    const auto layer = engine::make<CArenaScene>();
    auto scene = layer->BuildScene(en_NodeIdentify_ArenaScene,
                                   {WndId::RollMsg, WndId::ActionFloatMsg, WndId::Arena, WndId::Animation});
    Verify(layer->HasAllWindows());

    // Asked after the build because the opponents arrive as an event for the Arena window and are
    // lost if it is not open.
    SendToScene(MainId::Sort, SortMsg::AskArenaOpponents);
    SendRequest(Request::AskArenaAward);
    return scene;
}
