#pragma once

#include "IClientSocket.h"

#include <atomic>
#include <optional>
#include <string>
#include <thread>

class CClientSocketMgr;

/// A TCP link with one thread, which connects, then receives, and tells the manager's queue of both.
/// Only the main thread opens and closes the descriptor, and never while that thread runs.
class CClientSocket final : public IClientSocket {
public:
    CClientSocket(CClientSocketMgr& manager, uint32_t id) : m_manager(manager), m_id(id) {}
    ~CClientSocket();

    bool Connect(std::string_view address, uint16_t port) override;
    void CloseConnect() override;
    bool Send(Bytes message) override;
    uint32_t GetSocketID() const override { return m_id; }
    void SetSocketSink(IClientSocketSink* sink) override;
    bool IsConnected() const override { return m_state == State::Connected; }
    bool IsClosed() const override { return m_state == State::Closed; }
    bool IsConnecting() const override { return m_state == State::Connecting; }
    void Release() override;

    /// Whether everything that has happened to the link so far is in the manager's queue.
    bool IsIdle() const;
    /// Whether the kernel still holds some of what Send wrote, waiting for room at the peer.
    bool HasUnsent() const;

    /// The first IPv4 address of a host, dotted. It blocks while the name is looked up.
    static std::optional<std::string> DnsParse(const std::string& host);

private:
    enum class State { New, Connecting, Connected, Closed };

    void Stop();
    void ReportClosed();

    // On the socket's thread
    void Run(const std::string& address, uint16_t port);
    bool Establish(const std::string& address, uint16_t port);
    void Receive();
    bool WaitFor(short events) const;
    bool WaitForRoom() const;

    CClientSocketMgr& m_manager;
    const uint32_t m_id;
    int m_descriptor = -1;
    int m_stopSignal = -1; ///< becomes readable when the thread is to end
    std::atomic<State> m_state = State::New;
    std::atomic<bool> m_working = false; ///< the thread holds news that is not queued yet
    std::thread m_thread;
};
