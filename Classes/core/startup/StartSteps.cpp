#include "core/SoundUtil.h"
#include "core/XmlParser.h"
#include "core/config/GameParameter.h"
#include "core/net/LoginSocketSink.h"
#include "core/net/ReportMsgDispatchSink.h"
#include "core/net/RootSinks.h"
#include "core/net/SceneSocketSink.h"
#include "core/scenes/OpeningDirector.h"
#include "core/scenes/SceneSinks.h"
#include "core/startup/Managers.h"
#include "core/startup/WindowTable.h"
#include "engine/Director.h"
#include "protocol/Messages.h"
#include "world/actions/ControlAppearMgr.h"
#include "world/actions/EventDelManager.h"
#include "world/actions/SDKEventBuildMgr.h"
#include "world/city/ArrestedShowMgr.h"
#include "world/things/ThingSinks.h"

#include <cstdlib>

CGlobalClient g_GlobalClient;

CGlobalClient::CGlobalClient() = default;

CGlobalClient::~CGlobalClient()
{
    m_ownActor = nullptr;
    m_managers.reset();
}

bool CGlobalClient::Create()
{
    srand48(engine::director().seed());
    m_managers = std::make_unique<Managers>();
    Managers& managers = *m_managers;

    if (!managers.socketMgr.Create() || !g_LoginSocketSink.Create() || !g_SceneSocketSink.Create())
        return false;
    // A player who has no lord on the chosen server is told the opening story first.
    g_SceneSocketSink.SetOpening([] { COpeningDirector::sharedOpeningDirector()->NextScene(); });
    if (!managers.configDataCenter.Create())
        return false;
    if (!managers.eventServer.Create())
        return false;
    if (!managers.containerMgr.Create())
        return false;
    if (!g_ControlAppearMgr.Create())
        return false;
    if (!__BindMessageDispatch())
        return false;
    if (!__BindEvent())
        return false;
    if (!XmlTable(kFloatMsgTable).GetRootNode())
        return false;
    g_GameParameter.LoadParameter();
    if (!managers.wndMgr.Create(WindowTable()))
        return false;
    managers.activityMgr = CActivityMgr::Create();
    g_SoundUtil.Create();
    g_LoginSocketSink.Connect(g_GameParameter.ip, g_GameParameter.port);
    return true;
}

void CGlobalClient::Release()
{
    g_SceneSocketSink.Release();
    g_LoginSocketSink.Release();
    // From here on the managers are out of reach, also for their own destructors.
    m_ownActor = nullptr;
    m_managers.reset();
}

bool CGlobalClient::__BindMessageDispatch()
{
    g_YamenMsgDispatchSink.onShow = [](Bytes payload) { g_ArrestedShowMgr.OnRecvShow(payload); };
    g_YamenMsgDispatchSink.onClearShow = [] { g_ArrestedShowMgr.OnRecvClear(); };

    CMessageDispatch& dispatch = m_managers->messageDispatch;
    // clang-format off
    return dispatch.AddMessageSink(MainId::Thing, &g_RootThingDispatchSink)
        && dispatch.AddMessageSink(ThingMsg::Action, &g_ActionMsgDispatchSink)
        && dispatch.AddMessageSink(ThingMsg::ChangeMap, &g_ChangeMapMsgDispatchSink)
        && dispatch.AddMessageSink(MainId::Error, &g_RootErrorDispatchSink)
        && dispatch.AddMessageSink(MainId::Interact, &m_managers->interactClient)
        && dispatch.AddMessageSink(MainId::Container, &m_managers->containerMgr)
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

bool CGlobalClient::__BindEvent()
{
    return g_EventDelManager.Build() && g_SDKEventBuildMgr.BuildEvent();
}
