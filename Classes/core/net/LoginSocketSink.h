#pragma once

#include "core/net/LinkSink.h"
#include "core/net/LoginStates.h"

/// The link to the login server. It stays open while the game is played.
class CLoginSocketSink final : public CLinkSink {
public:
    bool Create();
    void Connect(std::string_view address, int port) { ConnectTo(address, port); }

    void OnConnectFailed() override;
    void SetPropNum(int, int32_t) override {}
    int32_t GetPropNum(int) const override { return -1; }

private:
    IConnectState* FindState(int number) override;
    void PublishLink(IClientSocket* socket) override;

    CConnectLoginState m_waiting;
    CRuningLoginState m_accepted;
};

extern CLoginSocketSink g_LoginSocketSink;
