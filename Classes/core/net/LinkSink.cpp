/*
 * Drives one connection through dialling, retrying and its states. ConnectTo keeps the address and
 * dials; the socket then reports back, success entering the first state and failure starting a
 * repeating timer that dials again until the retries run out. Messages go to the current state and
 * are dropped while there is none.
 */
#include "core/net/LinkSink.h"

#include "core/GlobalClient.h"
#include "core/config/GameParameter.h"
#include "core/sdk/PlatformSdk.h"
#include "core/text/Gbk.h"
#include "engine/Log.h"
#include "protocol/Messages.h"

#include <utility>

namespace {

constexpr int kNoState = 0;
constexpr int kFirstState = 1;
constexpr size_t kMaxAddressLength = 31;
constexpr std::string_view kRetryTimer = "retry";

} // namespace

void CLinkSink::Release()
{
    TurnConnectState(kNoState);
    ResetRetries();
    DropSocket();
}

void CLinkSink::OnRecv(Bytes message)
{
    if (m_state && message.size() >= sizeof(SMessageHead))
        m_state->OnRecv(message);
}

void CLinkSink::OnConnectSuccess(IClientSocket* socket)
{
    // The link is published before the state starts, so that Start can already send on it.
    PublishLink(socket);
    TurnConnectState(kFirstState);
    StopRetrying();
}

void CLinkSink::OnConnectFailed()
{
    TurnConnectState(kNoState);
    // Only the first failure of a round starts the timer; later ones find m_retrying set and leave
    // it ticking.
    if (!std::exchange(m_retrying, true))
        m_timers.every(kRetryTimer, static_cast<float>(g_GameParameter.reconnectInterval), [this] { OnRetryTimer(); });
}

void CLinkSink::OnConnectClose()
{
    TurnConnectState(kNoState);
    m_retries = 0;
    showTipDialog("网络断开"_gbk, "是否退出游戏?"_gbk);
    engine::messageBox("请退出游戏", "网络断开");
}

bool CLinkSink::TurnConnectState(int number, Bytes data)
{
    if (m_state && m_state->GetStateID() == number)
        return false;
    if (m_state)
        m_state->End();
    m_state = FindState(number);
    if (m_state)
        m_state->Start(data);
    return true;
}

void CLinkSink::ConnectTo(std::string_view address, int port)
{
    m_address = address.substr(0, kMaxAddressLength);
    m_port = port;
    Dial();
}

void CLinkSink::ResetRetries()
{
    StopRetrying();
    m_retries = 0;
}

bool CLinkSink::HasRetriesLeft() const
{
    // With reconnectTimes 3 the timer dials at m_retries 0 and 1 and gives up at 2, which makes
    // three attempts together with the first.
    return m_retries + 1 < g_GameParameter.reconnectTimes;
}

void CLinkSink::Dial()
{
    DropSocket();
    m_socket = g_GlobalClient.GetClientSocketMgr()->CreateClientSocket();
    m_socket->SetSocketSink(this);
    if (m_port < 1 || m_port > UINT16_MAX || !m_socket->Connect(m_address, static_cast<uint16_t>(m_port)))
        OnConnectFailed();
}

void CLinkSink::DropSocket()
{
    if (!m_socket)
        return;
    // The global client has to let go of the socket before it is released, or it would keep a dead
    // pointer.
    PublishLink(nullptr);
    std::exchange(m_socket, nullptr)->Release();
}

void CLinkSink::OnRetryTimer()
{
    const bool again = HasRetriesLeft();
    ++m_retries;
    if (again)
        Dial();
    else
        m_timers.cancel(kRetryTimer);
}

void CLinkSink::StopRetrying()
{
    m_timers.cancel(kRetryTimer);
    m_retrying = false;
}
