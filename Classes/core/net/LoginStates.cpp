/*
 * Carries the login link from waiting for an account to choosing a scene server. The waiting state
 * looks for a message that grants a user id and hands that id to the accepted state, which stores
 * it and asks for the server list. The list fills g_GameServerNodeMgr and opens the selection
 * window; a later connect order is looked up among those nodes and starts the scene link.
 */
#include "core/net/LoginStates.h"

#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "core/Log.h"
#include "core/net/GameServerNodeMgr.h"
#include "core/net/Message.h"
#include "core/net/SceneSocketSink.h"
#include "core/net/Send.h"
#include "protocol/WndId.h"
#include "wndevents/Login.h"

namespace {

template <class Result>
int32_t UserIdOf(Bytes payload)
{
    const auto result = Decode<Result>(payload);
    return result ? result->userId : 0;
}

/// The user id that the message grants; below 1 when it grants none.
int32_t GrantedUserId(uint8_t subId, Bytes payload)
{
    switch (subId) {
    case LoginMsg::LoginByNameResult:
    case LoginMsg::RegisterResult:
    case LoginMsg::LoginBySdkResult:
        return UserIdOf<SLoginResult>(payload);
    case LoginMsg::SystemRegisterResult:
        return UserIdOf<SSystemRegisterResult>(payload);
    default:
        return 0;
    }
}

void ShowServerSelection()
{
    IWndMgr* windows = g_GlobalClient.GetWndMgr();
    XDesktop* desktop = windows->GetDesktop(nullptr);
    // The login window is hidden only after the selection window exists, so a failed creation
    // leaves the user with a window.
    if (!windows->CreateWnd(WndId::SelectScene, desktop))
        return;
    windows->ShowWnd(WndId::Login, desktop, false);
    windows->ShowWnd(WndId::SelectScene, desktop, true);
    windows->OnEvent(WndId::SelectScene, SelectServerEvent::RebuildList);
}

} // namespace

void CConnectLoginState::OnRecv(Bytes message)
{
    const auto [mainId, subId, payload] = SplitMessage(message);
    // The id is decoded before the main id is tested, but it counts only for a Login message.
    // Start reads it before TurnConnectState returns, so passing the bytes of a local is enough.
    if (mainId == MainId::Error)
        Dispatch(message);
    else if (const int32_t userId = GrantedUserId(subId, payload); mainId == MainId::Login && userId > 0)
        Owner().TurnConnectState(kTurnToAccepted, AsBytes(userId));
}

void CRuningLoginState::Start(Bytes data)
{
    if (const auto userId = Decode<int32_t>(data)) {
        // Stored before the request goes out, because OnConnectOrder compares each order with this
        // id.
        g_GlobalClient.SetLoginUserID(*userId);
        SendToLogin(LoginMsg::AskServerList);
    }
}

void CRuningLoginState::OnRecv(Bytes message)
{
    const auto [mainId, subId, payload] = SplitMessage(message);
    if (mainId != MainId::Login)
        Dispatch(message);
    else if (subId == LoginMsg::ServerList)
        OnServerList(payload);
    else if (subId == LoginMsg::ConnectOrder)
        OnConnectOrder(payload);
}

void CRuningLoginState::OnServerList(Bytes payload)
{
    g_GlobalClient.FireEventStopShamLoadLayer();
    if (const auto records = DecodeArray<SGameServerRecord>(payload)) {
        for (const SGameServerRecord& record : *records) {
            // A server that is listed again replaces its old node instead of standing beside it.
            g_GameServerNodeMgr.RemoveNode(record.id);
            g_GameServerNodeMgr.AddNode(CGameServerNode(record));
        }
        g_GameServerNodeMgr.Sort();
    }
    // Shown even when the list could not be decoded, with whatever nodes are already known.
    ShowServerSelection();
}

void CRuningLoginState::OnConnectOrder(Bytes payload)
{
    const auto order = Decode<SConnectOrder>(payload);
    if (!order || order->userId != g_GlobalClient.GetLoginUserID())
        return;
    const CGameServerNode* node = g_GameServerNodeMgr.GetNode(order->serverId);
    const int sceneState = g_SceneSocketSink.GetConnectStateID();
    // An order must not tear down a scene link that is creating a lord or is in the game.
    if (!node || sceneState == SceneLinkState::CreatingLord || sceneState == SceneLinkState::InGame)
        return;
    const auto address = node->GetServerIpAddAndPort();
    if (!address)
        return Log("CRuningLoginState::OnConnectOrder server %d has no valid port", order->serverId);

    // Ends the state of the previous scene connection before a new one is dialled.
    g_SceneSocketSink.TurnConnectState(SceneLinkState::None);
    g_SceneSocketSink.Connect(address->ip, address->port, order->serverId, order->keys);
}
