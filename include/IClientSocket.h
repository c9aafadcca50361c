#pragma once

#include "protocol/Wire.h"

#include <string_view>

class IClientSocketSink;

/// One TCP link that carries whole messages. It belongs to its manager and is used from the main thread.
class IClientSocket {
public:
    /// Starts connecting to a dotted IPv4 address; the outcome reaches the sink later. A socket connects once.
    virtual bool Connect(std::string_view address, uint16_t port) = 0;
    /// Ends the link. The sink hears of it after the messages that had arrived.
    virtual void CloseConnect() = 0;
    /// False when not connected, when the write fails, or for a message over kMaxMessageSize.
    virtual bool Send(Bytes message) = 0;
    virtual uint32_t GetSocketID() const = 0;
    virtual void SetSocketSink(IClientSocketSink* sink) = 0;
    virtual bool IsConnected() const = 0;
    virtual bool IsClosed() const = 0;
    virtual bool IsConnecting() const = 0;
    /// Ends and destroys the socket at once, in any state. Its sink hears nothing more.
    virtual void Release() = 0;

protected:
    ~IClientSocket() = default;
};

/// The owner of a link. All calls come on the main thread.
class IClientSocketSink {
public:
    /// One zero byte follows the message in memory.
    virtual void OnRecv(Bytes message) = 0;
    virtual void OnConnectSuccess(IClientSocket* socket) = 0;
    virtual void OnConnectFailed() = 0;
    virtual void OnConnectClose() = 0;

    /// The id of the current IConnectState; 0 without one.
    virtual int GetConnectStateID() const = 0;
    /// Ends the current state and starts the one with that number (0: none). False when it is current already.
    virtual bool TurnConnectState(int number, Bytes data = {}) = 0;

    virtual void SetPropNum(int prop, int32_t value) = 0;
    /// -1 for a property that the link does not have.
    virtual int32_t GetPropNum(int prop) const = 0;

protected:
    ~IClientSocketSink() = default;
};

/// One stage of a link's conversation with its server.
class IConnectState {
public:
    virtual bool Create(IClientSocketSink* owner) = 0;
    virtual int GetStateID() const = 0;
    /// The message holds at least its two-byte head.
    virtual void OnRecv(Bytes message) = 0;
    virtual void Start(Bytes data) = 0;
    virtual void End() = 0;

protected:
    ~IConnectState() = default;
};

/// Makes sockets, and hands what they receive to their sinks, one message a frame.
class IClientSocketMgr {
public:
    /// Queues a message for the sink of that socket. Any thread may call it.
    virtual void PushRecvPackage(uint32_t socketId, Bytes message) = 0;
    /// The socket lives until its Release or the manager's end.
    virtual IClientSocket* CreateClientSocket() = 0;

protected:
    ~IClientSocketMgr() = default;
};
