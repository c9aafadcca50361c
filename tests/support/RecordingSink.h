#pragma once

#include "IClientSocket.h"

/// A link's owner that only takes notes.
struct RecordingSink final : IClientSocketSink {
    void OnRecv(Bytes message) override
    {
        messages.push_back(Pack(message));
        history += message.data()[message.size()] == 0 ? 'm' : '!';
    }
    void OnConnectSuccess(IClientSocket*) override { history += 'S'; }
    void OnConnectFailed() override { history += 'F'; }
    void OnConnectClose() override { history += 'C'; }
    int GetConnectStateID() const override { return 0; }
    bool TurnConnectState(int, Bytes) override { return false; }
    void SetPropNum(int, int32_t) override {}
    int32_t GetPropNum(int) const override { return -1; }

    std::vector<Buffer> messages;
    /// A letter for each call: Success, Failure, message ('!' when no zero byte follows it), Close.
    std::string history;
};
