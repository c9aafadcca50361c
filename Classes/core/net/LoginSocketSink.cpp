/*
 * Fits the shared link logic to the login server: it supplies the two states, publishes the socket
 * as the login link and reports the final failure.
 */
#include "core/net/LoginSocketSink.h"

#include "core/GlobalClient.h"
#include "core/text/Format.h"
#include "engine/Log.h"

CLoginSocketSink g_LoginSocketSink;

bool CLoginSocketSink::Create()
{
    return m_waiting.Create(this) && m_accepted.Create(this);
}

void CLoginSocketSink::OnConnectFailed()
{
    CLinkSink::OnConnectFailed();
    // The base class keeps retrying silently; the box appears only for a failure after which no
    // dial is left.
    if (!HasRetriesLeft())
        engine::messageBox(Format("无法连接登录服务器 %s:%d", GetAddress(), GetPort()), "连接失败");
}

IConnectState* CLoginSocketSink::FindState(int number)
{
    if (number == LoginLinkState::Waiting)
        return &m_waiting;
    return number == kTurnToAccepted ? &m_accepted : nullptr;
}

void CLoginSocketSink::PublishLink(IClientSocket* socket)
{
    g_GlobalClient.SetLoginNetLink(socket);
}
