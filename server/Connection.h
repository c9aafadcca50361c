#pragma once

#include "protocol/Frame.h"

#include <vector>

namespace server {

/// The socket of one session. It never blocks: what the peer is not ready for waits here.
class Connection {
public:
    explicit Connection(int descriptor) : m_descriptor(descriptor) {}
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection();

    int GetDescriptor() const { return m_descriptor; }

    /// The messages that have come whole since the last call.
    std::vector<Buffer> Receive();

    /// Frames a message, in pieces when it is long.
    void Send(Bytes message);
    /// Sends the bytes as they are.
    void SendRaw(Bytes bytes);
    void Flush();
    bool HasUnsent() const { return !m_unsent.empty(); }
    /// What the kernel holds of what was sent, not yet on its way to the peer: it waits for room at the peer.
    size_t GetUnsentInKernel() const;
    /// Bytes from the peer wait to be received.
    bool HasUnread() const;

    /// Nothing more is taken in or out; what is waiting is still sent.
    void Close() { m_closing = true; }
    bool IsClosing() const { return m_closing; }
    bool HasEnded() const { return m_closing && !HasUnsent(); }

private:
    void Abandon();

    int m_descriptor;
    CFrameCutter m_cutter;
    Buffer m_unsent;
    bool m_closing = false;
};

} // namespace server
