#include "core/scenes/SceneSinks.h"

#include "IGameWorld.h"
#include "IThingClass.h"
#include "core/GlobalClient.h"
#include "core/XmlParser.h"
#include "core/net/Message.h"
#include "core/scenes/LoadScene.h"
#include "core/scenes/LoadSceneEx.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "protocol/Actions.h"
#include "protocol/Loading.h"
#include "protocol/Properties.h"
#include "ui/scene/EventScene.h"
#include "ui/scene/LoadLayer.h"
#include "world/Lord.h"
#include "world/actions/ControlAppearMgr.h"
#include "world/things/ThingSinks.h"

CInteractMsgDispatchSink g_InteractMsgDispatchSink;
CChangMapMsgDispatchSink g_ChangeMapMsgDispatchSink;

namespace {

/// A load kind that leads to another scene.
struct SRoad {
    LoadKind::Id kind;
    en_NodeIdentify screen; ///< The loading screen that it goes through.
    en_SceneClass target = en_SceneClass_Min;
    en_SceneClass previous = en_SceneClass_Min;
};

constexpr SRoad kRoads[] = {
    {LoadKind::LoginGame, en_NodeIdentify_LoginLoadScene},
    {LoadKind::BackCity, en_NodeIdentify_LoadScene, en_SceneClass_Game},
    {LoadKind::EntryArea, en_NodeIdentify_LoadScene, en_SceneClass_Area},
    {LoadKind::EntryExpedition, en_NodeIdentify_LoadScene, en_SceneClass_Expedition},
    {LoadKind::EntryBattle, en_NodeIdentify_LoadScene}, // only ever finished
    {LoadKind::EntryArena, en_NodeIdentify_LoadScene, en_SceneClass_Arena},
    {LoadKind::EntryHunter, en_NodeIdentify_LoadScene, en_SceneClass_Hunter},
    {LoadKind::EntryAreaFight, en_NodeIdentify_LoadSceneEx, en_SceneClass_AreaFight, en_SceneClass_Area},
    {LoadKind::EntryExpeditionFight, en_NodeIdentify_LoadSceneEx, en_SceneClass_ExpeditionFight,
     en_SceneClass_Expedition},
    {LoadKind::EntryBattleFight, en_NodeIdentify_LoadSceneEx, en_SceneClass_BattleFight, en_SceneClass_Battle},
    {LoadKind::EntryArenaFight, en_NodeIdentify_LoadSceneEx, en_SceneClass_ArenaFight, en_SceneClass_Arena},
    {LoadKind::BackArea, en_NodeIdentify_LoadSceneEx, en_SceneClass_Area},
    {LoadKind::BackExpedition, en_NodeIdentify_LoadSceneEx, en_SceneClass_Expedition},
    {LoadKind::BackBattle, en_NodeIdentify_LoadSceneEx, en_SceneClass_Battle},
    {LoadKind::BackArena, en_NodeIdentify_LoadSceneEx, en_SceneClass_Arena},
};

const SRoad* FindRoad(uint16_t kind)
{
    const SRoad* road = std::ranges::find(kRoads, kind, &SRoad::kind);
    return road != std::end(kRoads) ? road : nullptr;
}

/// Nothing for a map that "scp/mapconfig.xml" does not know.
std::optional<SSceneOrder> CityOrder(int mapId, tagPOINTS entry)
{
    const TiXmlElement* map = XmlTable("scp/mapconfig.xml").GetNodeByProp("mapid", std::to_string(mapId));
    const std::string_view file = TextAttribute(map, "mapfile");
    return file.empty() ? std::nullopt : std::optional(SSceneOrder{en_SceneClass_Game, std::string(file), entry});
}

CTransitionLayer* __GetTransitionLayer(const engine::Scene* scene)
{
    return scene ? scene->childByTag<CTransitionLayer>(CTransitionLayer::kTag) : nullptr;
}

void __Start(const engine::Scene* scene)
{
    if (CTransitionLayer* layer = __GetTransitionLayer(scene))
        layer->Start();
}

void __Finish(const engine::Scene* scene)
{
    if (CTransitionLayer* layer = __GetTransitionLayer(scene))
        layer->Finish();
}

void __NotifySceneWillReplaceEvent()
{
    const int32_t sceneTag = RunningSceneTag();
    if (IEventServer* events = g_GlobalClient.GetEventServer())
        events->FireResponse(AsBytes(sceneTag), Response::SceneWillReplace, en_Src_Type_ID_Scene, {});
}

/// Puts the creatures on the city map that has just been built.
void __ReAddToMap()
{
    g_ControlAppearMgr.RefreshAppearList();
    for (IThing* thing : g_GlobalClient.GetGameWorld()->GetThingList()) {
        auto* creature = dynamic_cast<ICreature*>(thing);
        const bool isLord = dynamic_cast<IActor*>(thing) != nullptr;
        if (creature && (!isLord || g_ControlAppearMgr.CanAppear(PropOf(thing, en_Creature_PropID_ActorID))))
            creature->Roust();
    }
}

engine::Ref<engine::Scene> MakeLoadingScene(const SRoad& road, Bytes data)
{
    if (road.target == en_SceneClass_Min)
        return nullptr;
    if (road.screen == en_NodeIdentify_LoadSceneEx)
        return CLoadSceneEx::Scene(road.target, road.previous,
                                   g_GlobalClient.SnapshotScreen(engine::director().runningScene()));
    if (road.target != en_SceneClass_Game)
        return CLoadScene::Scene({road.target});

    const auto city = Decode<SBackCity>(data);
    const auto order = city ? CityOrder(city->mapId, city->entry) : std::nullopt;
    return order ? CLoadScene::Scene(*order) : nullptr;
}

std::unique_ptr<ITransitionAction> WndAction(TransitionActionType type, uint32_t windowId)
{
    return windowId != 0 ? CTransitionActionFactory::GetInstance()->CreateAction(type, AsBytes(windowId)) : nullptr;
}

void OnStartGeneralLayer(Bytes data)
{
    constexpr float kUsualSeconds = 4;
    const auto order = Decode<SGeneralLayer>(data);
    if (!order || dynamic_cast<CLoadLayer*>(CTransitionLayer::Running()))
        return;
    const auto overlay = CLoadLayer::Create(order->seconds > 0 ? order->seconds : kUsualSeconds);
    overlay->AddEnterAction(WndAction(TransitionActionType::CreateWnd, order->windowId));
    overlay->AddEnterAction(WndAction(TransitionActionType::HideWnd, order->windowId));
    overlay->Start();
}

void OnFinishGeneralLayer(Bytes data)
{
    const auto windowId = Decode<uint16_t>(data);
    auto* overlay = dynamic_cast<CLoadLayer*>(CTransitionLayer::Running());
    if (!windowId || !overlay)
        return;
    overlay->AddExitAction(WndAction(TransitionActionType::ShowWnd, *windowId));
    overlay->Finish();
}

} // namespace

void CInteractMsgDispatchSink::OnRecv(Bytes message)
{
    const auto [mainId, subId, payload] = SplitMessage(message);
    if (subId == InteractMsg::LoadStart) {
        g_GlobalClient.FireEventStopShamLoadLayer();
        OnLoadDataStart(payload);
    } else if (subId == InteractMsg::LoadFinish) {
        OnLoadDataFinish(payload);
    }
}

void CInteractMsgDispatchSink::OnLoadDataStart(Bytes payload)
{
    ByteReader reader(payload);
    const auto kind = reader.Read<uint16_t>();
    if (!kind)
        return;
    if (kind == LoadKind::GeneralLayer)
        return OnStartGeneralLayer(reader.Rest());

    __NotifySceneWillReplaceEvent();
    const SRoad* road = FindRoad(*kind);
    if (kind == LoadKind::LoginGame && RunningSceneTag() == road->screen) {
        // The change of map has put this loading screen up already.
        __Start(engine::director().runningScene());
    } else if (const auto scene = road ? MakeLoadingScene(*road, reader.Rest()) : nullptr) {
        engine::director().replaceScene(scene);
        __Start(scene);
    }
}

void CInteractMsgDispatchSink::OnLoadDataFinish(Bytes payload)
{
    ByteReader reader(payload);
    const auto kind = reader.Read<uint16_t>();
    if (!kind)
        return;
    if (kind == LoadKind::GeneralLayer)
        return OnFinishGeneralLayer(reader.Rest());
    if (kind == LoadKind::ShamLoadLayer)
        return g_GlobalClient.FireEventStopShamLoadLayer();

    const SRoad* road = FindRoad(*kind);
    if (!road || RunningSceneTag() != road->screen)
        return;
    __Finish(engine::director().runningScene());
    if (kind == LoadKind::BackCity)
        __ReAddToMap();
}

void CChangMapMsgDispatchSink::OnRecv(Bytes payload)
{
    const auto change = Decode<SChangeMap>(payload);
    if (!change)
        return;
    ClearGameWorld();
    if (const auto order = CityOrder(change->mapId, change->entry))
        engine::director().replaceScene(CLoginLoadScene::Scene(*order));
}
