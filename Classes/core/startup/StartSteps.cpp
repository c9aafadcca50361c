/*
 * Brings the global client up and down. `Create` builds all managers at once and then runs a table
 * of named steps, in which later steps rely on what earlier ones loaded or bound. Two of the steps
 * connect message numbers and events to the sinks and managers that handle them. `Release` lets go
 * of the socket sinks first and the managers after them.
 */
#include "core/Log.h"
#include "core/SoundUtil.h"
#include "core/XmlParser.h"
#include "core/config/GameParameter.h"
#include "core/net/LoginSocketSink.h"
#include "core/net/ReportMsgDispatchSink.h"
#include "core/net/RootSinks.h"
#include "core/net/SceneSocketSink.h"
#include "core/scenes/OpeningDirector.h"
#include "core/scenes/PKMessageDispatchSink.h"
#include "core/scenes/SceneSinks.h"
#include "core/startup/Managers.h"
#include "core/startup/WindowTable.h"
#include "engine/Director.h"
#include "hunting/HunterWorldMenuLayer.h"
#include "protocol/Messages.h"
#include "ui/common/LocalPromptMsg.h"
#include "windows/city/ChatParser.h"
#include "world/actions/ControlAppearMgr.h"
#include "world/actions/EventDelManager.h"
#include "world/actions/SDKEventBuildMgr.h"
#include "world/battle/FightActionFactory.h"
#include "world/city/ArrestedShowMgr.h"
#include "world/things/ThingSinks.h"

#include <cstdlib>
#include <functional>

// Constructing it makes no managers; that waits for `Create`, which the application calls once the
// engine is running.
CGlobalClient g_GlobalClient;

// Defined in this file because `Managers` is a complete type here, which the owning pointer needs
// in order to delete it.
CGlobalClient::CGlobalClient() = default;

CGlobalClient::~CGlobalClient()
{
    // Forgotten before the managers go, so that it never points into a destroyed world. After
    // `Release` both lines find nothing left to do.
    m_ownActor = nullptr;
    m_managers.reset();
}

// Returns false at the first required step that fails. What was built until then stays in place
// until `Release` or the destructor.
bool CGlobalClient::Create()
{
    // Seeds the `drand48` family only, and before any step runs; `rand` has a seed of its own.
    srand48(engine::director().seed());
    // Every manager is constructed here, before the first step, so a step may refer to a manager
    // whose own `Create` comes later in the table.
    m_managers = std::make_unique<Managers>();
    Managers& managers = *m_managers;

    // In this order; the start ends at the first required step that fails, and the others are only logged.
    const struct {
        const char* name;
        std::function<bool()> run;
        // A step is required unless its row ends in false. The row for config.xml does, so a
        // failure there is logged and the start goes on.
        bool required = true;
    } steps[] = {
        {"the socket manager", [&] { return managers.socketMgr.Create(); }},
        {"g_LoginSocketSink", [] { return g_LoginSocketSink.Create(); }},
        {"g_SceneSocketSink",
         [] {
             // A player who has no lord on the chosen server is told the opening story first.
             g_SceneSocketSink.SetOpening([] { COpeningDirector::sharedOpeningDirector()->NextScene(); });
             // The opening is set before the sink is created, so the sink never works without it.
             return g_SceneSocketSink.Create();
         }},
        {"the configuration tables", [&] { return managers.configDataCenter.Create(); }},
        {"the event server", [&] { return managers.eventServer.Create(); }},
        {"the container manager", [&] { return managers.containerMgr.Create(); }},
        {"g_ControlAppearMgr", [] { return g_ControlAppearMgr.Create(); }},
        {"__BindMessageDispatch", [this] { return BindMessageDispatch(); }},
        {"__BindEvent", [this] { return BindEvent(); }},
        {kFloatMsgTable,
         [&] { return managers.floatMsgs.LoadXmlFile(kFloatMsgTable) && managers.floatMsgs.GetRootNode(); }},
        {"config.xml", [] { return g_GameParameter.LoadParameter(); }, false},
        {"the window manager", [&] { return managers.wndMgr.Create(WindowTable()); }},
        {"the activity list", [&] { return (managers.activityMgr = CActivityMgr::Create()) != nullptr; }},
        {"g_SoundUtil", [] { return g_SoundUtil.Create(); }, false},
        {"the battle actions", [] { return CFightActionFactory::Instance().LoadXml(); }, false},
        {"the status animations", [] { return CStatusAnimateFactory::Instance().LoadXml(); }, false},
        {"the first connection",
         [] {
             // Uses the address that the config.xml step loaded, so this step must stay behind
             // that one. It reports success whatever becomes of the connection.
             g_LoginSocketSink.Connect(g_GameParameter.ip, g_GameParameter.port);
             return true;
         },
         false},
    };
    for (const auto& step : steps) {
        // Example: if the sound step fails, its name is logged and the battle actions still load;
        // if the event server fails, it is logged too, but no later step runs.
        if (step.run())
            continue;
        Log("CGlobalClient::Create %s failed", step.name);
        if (step.required)
            return false;
    }
    return true;
}

void CGlobalClient::Release()
{
    // The sinks are released while the getters still answer, so they can reach the managers as
    // they shut down.
    g_SceneSocketSink.Release();
    g_LoginSocketSink.Release();
    // From here on the managers are out of reach, also for their own destructors.
    m_ownActor = nullptr;
    m_managers.reset();
}

// Needs `m_managers`, so it can only run as a step of `Create`. The hooks are set before the sinks
// are registered, so a sink has its target by the time the dispatcher knows it.
bool CGlobalClient::BindMessageDispatch()
{
    // The lambdas capture nothing and go to global objects, so they stay valid for as long as the
    // sinks hold them.
    g_YamenMsgDispatchSink.onShow = [](Bytes payload) { g_ArrestedShowMgr.OnRecvShow(payload); };
    g_YamenMsgDispatchSink.onClearShow = [] { g_ArrestedShowMgr.OnRecvClear(); };
    g_ChatMessageDispatchSink.onChat = [](Bytes message) { g_ChatParser.OnRecvChatMsg(message); };
    CLocalPromptMsg::SetChatStore(&g_ChatParser);
    g_ReportMsgDispatchSink.SetHuntSink(&g_HuntReports);

    // The chain stops at the first sink that is refused, and as a required step that ends the
    // whole start. `MainId::Interact` appears twice, for the interact client and for a sink of its
    // own, so the dispatcher has to accept more than one sink for an id.
    CMessageDispatch& dispatch = m_managers->messageDispatch;
    // clang-format off
    return dispatch.AddMessageSink(MainId::Thing, &g_RootThingDispatchSink)
        && dispatch.AddMessageSink(ThingMsg::Action, &g_ActionMsgDispatchSink)
        && dispatch.AddMessageSink(ThingMsg::ChangeMap, &g_ChangeMapMsgDispatchSink)
        && dispatch.AddMessageSink(MainId::Error, &g_RootErrorDispatchSink)
        && dispatch.AddMessageSink(MainId::Interact, &m_managers->interactClient)
        && dispatch.AddMessageSink(MainId::Container, &m_managers->containerMgr)
        && dispatch.AddMessageSink(MainId::Battle, &g_PKMessageDispatchSink)
        && dispatch.AddMessageSink(MainId::Report, &g_ReportMsgDispatchSink)
        && dispatch.AddMessageSink(MainId::Chat, &g_ChatMessageDispatchSink)
        && dispatch.AddMessageSink(MainId::Interact, &g_InteractMsgDispatchSink)
        && dispatch.AddMessageSink(MainId::Compose, &g_ComposeMsgDispatchSink)
        && dispatch.AddMessageSink(MainId::Area, &g_AreaMsgDispatchSink)
        && dispatch.AddMessageSink(MainId::Sort, &g_SortMsgDispatchSink)
        && dispatch.AddMessageSink(MainId::Activity, &g_ActivityMsgDispatchSink)
        && dispatch.AddMessageSink(MainId::Yamen, &g_YamenMsgDispatchSink);
    // clang-format on
}

// The SDK events are not built when the first half fails; either failure ends the start, because
// the step is required.
bool CGlobalClient::BindEvent()
{
    return g_EventDelManager.Build() && g_SDKEventBuildMgr.BuildEvent();
}
