#pragma once

#include "EventSource.h"
#include "protocol/Wire.h"

using EventId = uint16_t;

class IEvent {
public:
    virtual EventId GetID() const = 0;
    virtual uint8_t GetSrcTypeID() const = 0;
    virtual EventSource GetSrcPointer() const = 0;
    virtual Bytes GetContext() const = 0;

protected:
    ~IEvent() = default;
};

class IEventVoteListener {
public:
    virtual ~IEventVoteListener() = default;
    /// False is a veto.
    virtual bool OnVote(const IEvent& event) = 0;
};

class IEventActionListener {
public:
    virtual ~IEventActionListener() = default;
    virtual void OnAction(const IEvent& event) = 0;
};

class IEventResponseListener {
public:
    virtual ~IEventResponseListener() = default;
    virtual void OnResponse(const IEvent& event) = 0;
};

/// How the client's parts hear of each other: votes (may it be done?), actions (do it) and responses (it is done).
/// An event reaches the listeners of its source and type, of its type, of its source, and then of neither.
/// Firing answers false after a veto, or when deliveries nest too deep.
class IEventServer {
public:
    virtual ~IEventServer() = default;

    virtual bool FireVote(const IEvent& event) = 0;
    virtual bool FireVote(Bytes payload, EventId id, uint8_t type, EventSource source) = 0;
    virtual bool FireAction(const IEvent& event) = 0;
    virtual bool FireAction(Bytes payload, EventId id, uint8_t type, EventSource source) = 0;
    virtual bool FireResponse(const IEvent& event) = 0;
    virtual bool FireResponse(Bytes payload, EventId id, uint8_t type, EventSource source) = 0;

    /// The description is a literal that tells a debugger who listens.
    virtual bool AddListener(IEventVoteListener* listener, EventId id, uint8_t type, EventSource source,
                             const char* description) = 0;
    virtual bool AddListener(IEventActionListener* listener, EventId id, uint8_t type, EventSource source,
                             const char* description) = 0;
    virtual bool AddListener(IEventResponseListener* listener, EventId id, uint8_t type, EventSource source,
                             const char* description) = 0;

    virtual bool RemoveListener(IEventVoteListener* listener, EventId id, uint8_t type, EventSource source) = 0;
    virtual bool RemoveListener(IEventActionListener* listener, EventId id, uint8_t type, EventSource source) = 0;
    virtual bool RemoveListener(IEventResponseListener* listener, EventId id, uint8_t type, EventSource source) = 0;

    /// Ends every subscription.
    virtual void Release() = 0;
};
