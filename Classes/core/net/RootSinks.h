#pragma once

#include "IMessageDispatch.h"

#include <functional>

// The small sinks that hand whole messages to windows and managers. Where the receiver lives in a higher layer,
// start-up tells the sink how to reach it.

/// Shows the server's text as a floating message.
class CRootErrorMessageDispatchSink final : public IMessageRootDispatchSink {
public:
    void OnRecv(Bytes message) override;
};

class CChatMessageDispatchSink final : public IMessageRootDispatchSink {
public:
    void OnRecv(Bytes message) override;

    /// Gets the message from its sub id on.
    std::function<void(Bytes)> onChat;
};

class CComposeMsgDispatchSink final : public IMessageRootDispatchSink {
public:
    void OnRecv(Bytes message) override;

private:
    /// What the next step of an item costs and gives, for the windows that show it.
    static void OnComposeSence(Bytes message);
    /// How a strengthening or an upgrade ended.
    static void OnComposeResult(Bytes message);
};

class CAreaMsgDispatchSink final : public IMessageRootDispatchSink {
public:
    void OnRecv(Bytes message) override;
};

class CSortMsgDispatchSink final : public IMessageRootDispatchSink {
public:
    void OnRecv(Bytes message) override;
};

class CActivityMsgDispatchSink final : public IMessageRootDispatchSink {
public:
    void OnRecv(Bytes message) override;
};

class CYamenMsgDispatchSink final : public IMessageRootDispatchSink {
public:
    void OnRecv(Bytes message) override;

    /// The list of arrested players on show.
    std::function<void()> onClearShow;
    std::function<void(Bytes payload)> onShow;
};

extern CRootErrorMessageDispatchSink g_RootErrorDispatchSink;
extern CChatMessageDispatchSink g_ChatMessageDispatchSink;
extern CComposeMsgDispatchSink g_ComposeMsgDispatchSink;
extern CAreaMsgDispatchSink g_AreaMsgDispatchSink;
extern CSortMsgDispatchSink g_SortMsgDispatchSink;
extern CActivityMsgDispatchSink g_ActivityMsgDispatchSink;
extern CYamenMsgDispatchSink g_YamenMsgDispatchSink;
