#pragma once

#include "protocol/Wire.h"

/// Hears the messages of one main id.
class IMessageRootDispatchSink {
public:
    /// The whole message; it holds at least its two-byte head.
    virtual void OnRecv(Bytes message) = 0;

protected:
    ~IMessageRootDispatchSink() = default;
};

/// Hears the messages of one sub id of MainId::Thing.
class IMessageThingDispatchSink {
public:
    /// The message without its head.
    virtual void OnRecv(Bytes payload) = 0;

protected:
    ~IMessageThingDispatchSink() = default;
};

/// Routes the server's messages to the sinks bound to their ids, in the order of binding.
/// Ids run from 0 to 63. Sinks are not owned.
class IMessageDispatch {
public:
    virtual bool AddMessageSink(uint16_t mainId, IMessageRootDispatchSink* sink) = 0;
    virtual void DelMessageSink(uint16_t mainId, IMessageRootDispatchSink* sink) = 0;
    virtual void DispatchRootCmd(uint16_t mainId, Bytes message) = 0;

    virtual bool AddMessageSink(uint16_t subId, IMessageThingDispatchSink* sink) = 0;
    virtual void DelMessageSink(uint16_t subId, IMessageThingDispatchSink* sink) = 0;
    virtual void DispatchThingCmd(uint16_t subId, Bytes payload) = 0;

protected:
    ~IMessageDispatch() = default;
};
