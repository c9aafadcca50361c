#pragma once

#include "IMessageDispatch.h"

/// Makes or refreshes a thing from its context, and hands every other thing message to the sinks of its sub id.
class CRootThingMsgDispatchSink final : public IMessageRootDispatchSink {
public:
    void OnRecv(Bytes message) override;
};

/// Hands a server action to the thing that it names.
class CActionMsgDispatchSink final : public IMessageThingDispatchSink {
public:
    void OnRecv(Bytes payload) override;
};

extern CRootThingMsgDispatchSink g_RootThingDispatchSink;
extern CActionMsgDispatchSink g_ActionMsgDispatchSink;

/// The clear of a change of map: forgets the own lord and releases every thing. Does nothing without an own lord.
void ClearGameWorld();
