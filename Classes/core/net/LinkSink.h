#pragma once

#include "IClientSocket.h"
#include "engine/Scheduler.h"

#include <string>

/// What the login link and the scene link share: a socket, a current state, the retry rule and the dialogs
/// for a lost connection.
class CLinkSink : public IClientSocketSink {
public:
    /// Lets go of the socket and starts afresh, without a dialog.
    void Release();

    void OnRecv(Bytes message) override;
    void OnConnectSuccess(IClientSocket* socket) override;
    void OnConnectFailed() override;
    void OnConnectClose() override;
    int GetConnectStateID() const override { return m_state ? m_state->GetStateID() : 0; }
    bool TurnConnectState(int number, Bytes data = {}) override;

protected:
    ~CLinkSink() = default;

    void ConnectTo(std::string_view address, int port);
    /// Gives the link all its retries again.
    void ResetRetries();
    bool HasRetriesLeft() const;
    const std::string& GetAddress() const { return m_address; }
    int GetPort() const { return m_port; }

private:
    /// The state that TurnConnectState knows by that number, or null.
    virtual IConnectState* FindState(int number) = 0;
    /// Tells the global client which socket to send on.
    virtual void PublishLink(IClientSocket* socket) = 0;

    void Dial();
    void DropSocket();
    void OnRetryTimer();
    void StopRetrying();

    IClientSocket* m_socket = nullptr;
    IConnectState* m_state = nullptr;
    std::string m_address;
    int m_port = 0;
    int m_retries = 0;
    bool m_retrying = false; ///< Stays set after the last retry, so that a failure does not start another round.
    engine::Timers m_timers;
};
