/*
 * Drives scene changes from server messages. CInteractMsgDispatchSink splits a message into start
 * or finish, reads a 16-bit load kind and runs the matching row of a handler table with the
 * remaining bytes. Start handlers put up a loading screen or overlay, and finish handlers end it,
 * provided that the expected one is still running. A change of map takes two steps:
 * CChangMapMsgDispatchSink puts up the login loading screen without starting it, and the later
 * LoginGame start sets it going. The handlers keep no state of their own; they go by the
 * director's running scene and the running transition layer.
 */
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

/// Nothing for a map that "scp/mapconfig.xml" does not know.
std::optional<SSceneOrder> CityOrder(int mapId, tagPOINTS entry)
{
    // The table is searched by text, so the number is turned into a string first. The entry point
    // is not checked here, only carried along. The order gets its own copy of the file name,
    // because the view merely points at text held elsewhere.
    const TiXmlElement* map = XmlTable("scp/mapconfig.xml").GetNodeByProp("mapid", std::to_string(mapId));
    const std::string_view file = TextAttribute(map, "mapfile");
    return file.empty() ? std::nullopt : std::optional(SSceneOrder{en_SceneClass_Game, std::string(file), entry});
}

// A null scene, or one without a transition layer, gives null, which turns Start and Finish below
// into no-ops.
CTransitionLayer* GetTransitionLayer(const engine::Scene* scene)
{
    return scene ? scene->childByTag<CTransitionLayer>(CTransitionLayer::kTag) : nullptr;
}

void Start(const engine::Scene* scene)
{
    if (CTransitionLayer* layer = GetTransitionLayer(scene))
        layer->Start();
}

void Finish(const engine::Scene* scene)
{
    if (CTransitionLayer* layer = GetTransitionLayer(scene))
        layer->Finish();
}

void NotifySceneWillReplaceEvent()
{
    // This has to run before the scene is replaced, since the event carries the tag of the scene
    // that is about to go.
    const int32_t sceneTag = RunningSceneTag();
    if (IEventServer* events = g_GlobalClient.GetEventServer())
        events->FireResponse(AsBytes(sceneTag), Response::SceneWillReplace, en_Src_Type_ID_Scene, {});
}

/// Puts the creatures on the city map that has just been built.
void ReAddToMap()
{
    // The loop below walks this local vector, not a container of the world, so a list that changes
    // while creatures are roused does not upset the iteration.
    const std::vector<IThing*> things = g_GlobalClient.GetGameWorld()->GetThingList();
    if (things.empty())
        return;
    // CanAppear is asked in the loop, so the list behind it is refreshed first.
    g_ControlAppearMgr.RefreshAppearList();
    for (IThing* thing : things) {
        auto* creature = dynamic_cast<ICreature*>(thing);
        // True for any IActor, not just the own lord. Actors are roused only if the appear manager
        // admits their actor ID; other creatures are roused unconditionally, and things that are
        // no creatures are skipped.
        const bool isLord = dynamic_cast<IActor*>(thing) != nullptr;
        if (creature && (!isLord || g_ControlAppearMgr.CanAppear(PropOf(thing, en_Creature_PropID_ActorID))))
            creature->Roust();
    }
}

/// Puts up a loading screen in place of the running scene, if one was made, and starts it.
void Replace(const engine::Ref<engine::Scene>& scene)
{
    if (!scene)
        return;
    engine::director().replaceScene(scene);
    // Start gets the new scene itself rather than the director's running scene, so it does not
    // depend on when the director makes the switch.
    Start(scene);
}

void StartLoad(en_SceneClass target)
{
    Replace(CLoadScene::Scene({target}));
}

/// Into or out of a battle, over a picture of the screen that is being left.
void StartFightLoad(en_SceneClass target, en_SceneClass previous)
{
    // The snapshot is an argument, so it is taken before Replace runs, while the old scene is
    // still the running one.
    Replace(CLoadSceneEx::Scene(target, previous, g_GlobalClient.SnapshotScreen(engine::director().runningScene())));
}

/// Finishes the loading screen that runs, when it is the one that the load began with.
void FinishIfRunning(en_NodeIdentify screen)
{
    // A finish that arrives when another scene has taken over is ignored, so it cannot end a
    // screen of a different kind.
    if (RunningSceneTag() == screen)
        Finish(engine::director().runningScene());
}

// Window 0 stands for no window and gives a null action.
std::unique_ptr<ITransitionAction> WndAction(TransitionActionType type, uint32_t windowId)
{
    return windowId != 0 ? CTransitionActionFactory::GetInstance()->CreateAction(type, AsBytes(windowId)) : nullptr;
}

} // namespace

using Sink = CInteractMsgDispatchSink;
// Rows are searched by kind, so their order is free; if a kind stood twice, the first row would
// win. EntryBattle has no start handler, so its finish only acts on a CLoadScene screen that
// something else put up. The functions that search the table must stay below this definition,
// because std::end needs the array bound that the header leaves open.
const Sink::SLoadHandlers Sink::m_handlers[] = {
    {LoadKind::LoginGame, &Sink::OnStartLoginGame, &Sink::OnFinishLoginGame},
    {LoadKind::BackCity, &Sink::OnStartBackCity, &Sink::OnFinishBackCity},
    {LoadKind::EntryArea, &Sink::OnStartEntryArea, &Sink::OnFinishEntryArea},
    {LoadKind::EntryExpedition, &Sink::OnStartEntryExpedition, &Sink::OnFinishEntryExpedition},
    {LoadKind::EntryBattle, nullptr, &Sink::OnFinishEntryBattle},
    {LoadKind::EntryArena, &Sink::OnStartEntryArena, &Sink::OnFinishEntryArena},
    {LoadKind::EntryAreaFight, &Sink::OnStartEntryAreaFight, &Sink::OnFinishEntryAreaFight},
    {LoadKind::EntryExpeditionFight, &Sink::OnStartEntryExpeditionFight, &Sink::OnFinishEntryExpeditionFight},
    {LoadKind::EntryBattleFight, &Sink::OnStartEntryBattleFight, &Sink::OnFinishEntryBattleFight},
    {LoadKind::EntryArenaFight, &Sink::OnStartEntryArenaFight, &Sink::OnFinishEntryArenaFight},
    {LoadKind::BackArea, &Sink::OnStartBackArea, &Sink::OnFinishBackArea},
    {LoadKind::BackExpedition, &Sink::OnStartBackExpedition, &Sink::OnFinishBackExpedition},
    {LoadKind::BackBattle, &Sink::OnStartBackBattle, &Sink::OnFinishBackBattle},
    {LoadKind::BackArena, &Sink::OnStartBackArena, &Sink::OnFinishBackArena},
    {LoadKind::EntryHunter, &Sink::OnStartEntryHunter, &Sink::OnFinishEntryHunter},
    {LoadKind::GeneralLayer, &Sink::OnStartGeneralLayer, &Sink::OnFinishGeneralLayer},
    {LoadKind::ShamLoadLayer, &Sink::OnStartShamLoadLayer, &Sink::OnFinishShamLoadLayer},
};

void CInteractMsgDispatchSink::OnRecv(Bytes message)
{
    const auto [mainId, subId, payload] = SplitMessage(message);
    if (subId == InteractMsg::LoadStart) {
        // Fired before the payload is read, so each load start ends the sham loading layer,
        // whatever its kind.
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
    // A general overlay keeps the scene, so nobody is told that it goes.
    if (kind != LoadKind::GeneralLayer)
        NotifySceneWillReplaceEvent();
    // An unknown kind finds no row and is ignored, as is a row with a null handler. The notice
    // above has gone out by then in both cases.
    const auto row = std::ranges::find(m_handlers, *kind, &SLoadHandlers::kind);
    if (row != std::end(m_handlers) && row->start)
        row->start(reader.Rest());
}

void CInteractMsgDispatchSink::OnLoadDataFinish(Bytes payload)
{
    ByteReader reader(payload);
    const auto kind = reader.Read<uint16_t>();
    if (!kind)
        return;
    // The same lookup as for a start. No memory of the start is kept, so a finish without one
    // still reaches its handler, which checks the running screen for itself.
    const auto row = std::ranges::find(m_handlers, *kind, &SLoadHandlers::kind);
    if (row != std::end(m_handlers) && row->finish)
        row->finish(reader.Rest());
}

void CInteractMsgDispatchSink::OnStartLoginGame(Bytes)
{
    // The change of map has put this loading screen up already.
    if (RunningSceneTag() == en_NodeIdentify_LoginLoadScene)
        Start(engine::director().runningScene());
}

void CInteractMsgDispatchSink::OnFinishLoginGame(Bytes)
{
    FinishIfRunning(en_NodeIdentify_LoginLoadScene);
}

void CInteractMsgDispatchSink::OnStartBackCity(Bytes data)
{
    const auto city = Decode<SBackCity>(data);
    // A payload that does not decode, or a map without a file, leaves the running scene in place.
    if (const auto order = city ? CityOrder(city->mapId, city->entry) : std::nullopt)
        Replace(CLoadScene::Scene(*order));
}

void CInteractMsgDispatchSink::OnFinishBackCity(Bytes)
{
    // The creatures are put back only if the ordinary loading screen is running, so a stray finish
    // does not rouse them on some other scene.
    if (RunningSceneTag() != en_NodeIdentify_LoadScene)
        return;
    Finish(engine::director().runningScene());
    ReAddToMap();
}

void CInteractMsgDispatchSink::OnStartEntryArea(Bytes)
{
    StartLoad(en_SceneClass_Area);
}

void CInteractMsgDispatchSink::OnFinishEntryArea(Bytes)
{
    FinishIfRunning(en_NodeIdentify_LoadScene);
}

void CInteractMsgDispatchSink::OnStartEntryExpedition(Bytes)
{
    StartLoad(en_SceneClass_Expedition);
}

void CInteractMsgDispatchSink::OnFinishEntryExpedition(Bytes)
{
    FinishIfRunning(en_NodeIdentify_LoadScene);
}

// The way into a battle expects the plain loading screen, while the fight itself and the way back
// expect CLoadSceneEx.
void CInteractMsgDispatchSink::OnFinishEntryBattle(Bytes)
{
    FinishIfRunning(en_NodeIdentify_LoadScene);
}

void CInteractMsgDispatchSink::OnStartEntryArena(Bytes)
{
    StartLoad(en_SceneClass_Arena);
}

void CInteractMsgDispatchSink::OnFinishEntryArena(Bytes)
{
    FinishIfRunning(en_NodeIdentify_LoadScene);
}

// The second class names the scene that the fight is entered from. The other three fight starts
// follow the same pattern.
void CInteractMsgDispatchSink::OnStartEntryAreaFight(Bytes)
{
    StartFightLoad(en_SceneClass_AreaFight, en_SceneClass_Area);
}

void CInteractMsgDispatchSink::OnFinishEntryAreaFight(Bytes)
{
    FinishIfRunning(en_NodeIdentify_LoadSceneEx);
}

void CInteractMsgDispatchSink::OnStartEntryExpeditionFight(Bytes)
{
    StartFightLoad(en_SceneClass_ExpeditionFight, en_SceneClass_Expedition);
}

void CInteractMsgDispatchSink::OnFinishEntryExpeditionFight(Bytes)
{
    FinishIfRunning(en_NodeIdentify_LoadSceneEx);
}

void CInteractMsgDispatchSink::OnStartEntryBattleFight(Bytes)
{
    StartFightLoad(en_SceneClass_BattleFight, en_SceneClass_Battle);
}

void CInteractMsgDispatchSink::OnFinishEntryBattleFight(Bytes)
{
    FinishIfRunning(en_NodeIdentify_LoadSceneEx);
}

void CInteractMsgDispatchSink::OnStartEntryArenaFight(Bytes)
{
    StartFightLoad(en_SceneClass_ArenaFight, en_SceneClass_Arena);
}

void CInteractMsgDispatchSink::OnFinishEntryArenaFight(Bytes)
{
    FinishIfRunning(en_NodeIdentify_LoadSceneEx);
}

// On the way back no previous scene is named: en_SceneClass_Min fills its place. The screen is
// still CLoadSceneEx, so the finish handler has to check for that tag and not for the plain one.
void CInteractMsgDispatchSink::OnStartBackArea(Bytes)
{
    StartFightLoad(en_SceneClass_Area, en_SceneClass_Min);
}

void CInteractMsgDispatchSink::OnFinishBackArea(Bytes)
{
    FinishIfRunning(en_NodeIdentify_LoadSceneEx);
}

void CInteractMsgDispatchSink::OnStartBackExpedition(Bytes)
{
    StartFightLoad(en_SceneClass_Expedition, en_SceneClass_Min);
}

void CInteractMsgDispatchSink::OnFinishBackExpedition(Bytes)
{
    FinishIfRunning(en_NodeIdentify_LoadSceneEx);
}

void CInteractMsgDispatchSink::OnStartBackBattle(Bytes)
{
    // No scene is built for a battle; the loading screen stays until the server orders another load.
    StartFightLoad(en_SceneClass_Battle, en_SceneClass_Min);
}

void CInteractMsgDispatchSink::OnFinishBackBattle(Bytes)
{
    FinishIfRunning(en_NodeIdentify_LoadSceneEx);
}

void CInteractMsgDispatchSink::OnStartBackArena(Bytes)
{
    StartFightLoad(en_SceneClass_Arena, en_SceneClass_Min);
}

void CInteractMsgDispatchSink::OnFinishBackArena(Bytes)
{
    FinishIfRunning(en_NodeIdentify_LoadSceneEx);
}

void CInteractMsgDispatchSink::OnStartEntryHunter(Bytes)
{
    StartLoad(en_SceneClass_Hunter);
}

void CInteractMsgDispatchSink::OnFinishEntryHunter(Bytes)
{
    FinishIfRunning(en_NodeIdentify_LoadScene);
}

void CInteractMsgDispatchSink::OnStartGeneralLayer(Bytes data)
{
    constexpr float kUsualSeconds = 4;
    const auto order = Decode<SGeneralLayer>(data);
    // Only one overlay at a time: a second order is dropped while a CLoadLayer runs. A loading
    // screen of another type does not block it.
    if (!order || dynamic_cast<CLoadLayer*>(CTransitionLayer::Running()))
        return;
    // A zero or negative time falls back to the usual one: 0 gives 4 seconds, 6 stays 6.
    const auto overlay = CLoadLayer::Create(order->seconds > 0 ? order->seconds : kUsualSeconds);
    // Both actions are added before Start. The window is created and then hidden, to be shown by
    // the finish handler when the load is done.
    overlay->AddEnterAction(WndAction(TransitionActionType::CreateWnd, order->windowId));
    overlay->AddEnterAction(WndAction(TransitionActionType::HideWnd, order->windowId));
    overlay->Start();
}

void CInteractMsgDispatchSink::OnFinishGeneralLayer(Bytes data)
{
    // The window comes from the finish message and is not compared with the one given at the
    // start.
    const auto windowId = Decode<uint16_t>(data);
    auto* overlay = dynamic_cast<CLoadLayer*>(CTransitionLayer::Running());
    // This tests whether an ID was decoded, not whether it is zero. A decoded 0 goes on with a
    // null action, and the overlay is still finished.
    if (!windowId || !overlay)
        return;
    // The action must be in place before Finish sets the overlay leaving.
    overlay->AddExitAction(WndAction(TransitionActionType::ShowWnd, *windowId));
    overlay->Finish();
}

// Fires the same event that OnRecv fires on each load start, so a sham layer ends by its own
// finish or by the next load, whichever comes first.
void CInteractMsgDispatchSink::OnFinishShamLoadLayer(Bytes)
{
    g_GlobalClient.FireEventStopShamLoadLayer();
}

void CChangMapMsgDispatchSink::OnRecv(Bytes payload)
{
    const auto change = Decode<SChangeMap>(payload);
    if (!change)
        return;
    // Only a payload that decodes gets this far. The world is emptied before the map is looked up,
    // so for an unknown map the old scene stays, with its things dropped.
    ClearGameWorld();
    // The new screen is left unstarted here; OnStartLoginGame starts it, recognising it by its
    // tag.
    if (const auto order = CityOrder(change->mapId, change->entry))
        engine::director().replaceScene(CLoginLoadScene::Scene(*order));
}
