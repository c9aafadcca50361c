#include "core/net/ClientSocketMgr.h"

#include "core/net/ClientSocket.h"

#include <algorithm>

CClientSocketMgr::CClientSocketMgr() = default;
CClientSocketMgr::~CClientSocketMgr() = default;

bool CClientSocketMgr::Create()
{
    m_timers.every("pump", 0, [this] { Pump(); });
    return true;
}

IClientSocket* CClientSocketMgr::CreateClientSocket()
{
    const uint32_t id = m_nextSocketId++;
    auto& socket = m_links[id].socket;
    socket = std::make_unique<CClientSocket>(*this, id);
    return socket.get();
}

void CClientSocketMgr::SetClientSocketSink(uint32_t socketId, IClientSocketSink* sink)
{
    if (const auto link = m_links.find(socketId); sink && link != m_links.end())
        link->second.sink = sink;
}

IClientSocketSink* CClientSocketMgr::GetClientSocketSink(uint32_t socketId) const
{
    const auto link = m_links.find(socketId);
    return link == m_links.end() ? nullptr : link->second.sink;
}

void CClientSocketMgr::OnRelease(uint32_t socketId)
{
    m_links.erase(socketId);
}

void CClientSocketMgr::Pump()
{
    while (const auto data = Pop()) {
        IClientSocketSink* sink = GetClientSocketSink(data->socketId);
        if (!sink)
            continue;
        switch (data->kind) {
        case CNetData::Kind::Message:
            sink->OnRecv(Bytes(data->bytes).first(data->bytes.size() - 1));
            return;
        case CNetData::Kind::Connected:
            sink->OnConnectSuccess(m_links.at(data->socketId).socket.get());
            break;
        case CNetData::Kind::Failed:
            sink->OnConnectFailed();
            break;
        case CNetData::Kind::Closed:
            sink->OnConnectClose();
            break;
        }
    }
}

bool CClientSocketMgr::IsIdle() const
{
    return IsQueueFull() || std::ranges::all_of(m_links, [](const auto& link) { return link.second.socket->IsIdle(); });
}

bool CClientSocketMgr::HasUnsent() const
{
    return std::ranges::any_of(m_links, [](const auto& link) { return link.second.socket->HasUnsent(); });
}

void CClientSocketMgr::PushRecvPackage(uint32_t socketId, Bytes message)
{
    if (!message.empty())
        Push({socketId, CNetData::Kind::Message, Pack(message, uint8_t{0})});
}

size_t CClientSocketMgr::GetQueueLength() const
{
    const std::scoped_lock lock(m_mutex);
    return m_queue.size();
}

bool CClientSocketMgr::IsQueueFull() const
{
    const std::scoped_lock lock(m_mutex);
    return m_queue.size() >= kMaxQueuedMessages || m_queuedBytes >= kMaxQueuedBytes;
}

void CClientSocketMgr::Push(CNetData data)
{
    const std::scoped_lock lock(m_mutex);
    m_queuedBytes += data.bytes.size();
    m_queue.push_back(std::move(data));
}

std::optional<CClientSocketMgr::CNetData> CClientSocketMgr::Pop()
{
    const std::scoped_lock lock(m_mutex);
    if (m_queue.empty())
        return std::nullopt;
    CNetData data = std::move(m_queue.front());
    m_queue.pop_front();
    m_queuedBytes -= data.bytes.size();
    return data;
}
