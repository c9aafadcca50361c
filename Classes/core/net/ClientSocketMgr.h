#pragma once

#include "IClientSocket.h"
#include "engine/Scheduler.h"

#include <deque>
#include <map>
#include <memory>
#include <mutex>

class CClientSocket;

/// Owns the sockets and the one queue through which their threads reach the main thread.
class CClientSocketMgr final : public IClientSocketMgr {
public:
    /// The sockets stop reading while the queue holds this many messages or bytes.
    static constexpr size_t kMaxQueuedMessages = 4096;
    static constexpr size_t kMaxQueuedBytes = 4 << 20;

    CClientSocketMgr();
    ~CClientSocketMgr();

    /// Has Pump run once a frame.
    bool Create();

    IClientSocket* CreateClientSocket() override;
    /// A null sink is ignored.
    void SetClientSocketSink(uint32_t socketId, IClientSocketSink* sink);
    IClientSocketSink* GetClientSocketSink(uint32_t socketId) const;
    /// Destroys the socket; what it has queued is dropped.
    void OnRelease(uint32_t socketId);

    /// Tells the sinks what has happened to their links, in order, up to and including one message.
    void Pump();

    /// Whether the sockets have queued all that they can for now. Lets a program that owns the game's time wait
    /// for the threads, so that a run does not depend on how they are scheduled.
    bool IsIdle() const;
    /// Whether a link's kernel still holds some of what was sent on it.
    bool HasUnsent() const;

    // Any thread

    void PushRecvPackage(uint32_t socketId, Bytes message) override;
    void OnConnectSuccess(uint32_t socketId) { Push({socketId, CNetData::Kind::Connected, {}}); }
    void OnConnectFailed(uint32_t socketId) { Push({socketId, CNetData::Kind::Failed, {}}); }
    void OnConnectClose(uint32_t socketId) { Push({socketId, CNetData::Kind::Closed, {}}); }
    size_t GetQueueLength() const;
    bool IsQueueFull() const;

private:
    struct CNetData {
        enum class Kind { Message, Connected, Failed, Closed };

        uint32_t socketId;
        Kind kind;
        Buffer bytes; ///< the message and a zero byte
    };

    struct SLink {
        std::unique_ptr<CClientSocket> socket;
        IClientSocketSink* sink = nullptr;
    };

    void Push(CNetData data);
    std::optional<CNetData> Pop();

    mutable std::mutex m_mutex;
    std::deque<CNetData> m_queue;
    size_t m_queuedBytes = 0;

    std::map<uint32_t, SLink> m_links; ///< after the queue, so that the threads end before it goes
    uint32_t m_nextSocketId = 1;
    engine::Timers m_timers;
};
