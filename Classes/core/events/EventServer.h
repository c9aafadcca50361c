/*
 * Offers an event built from plain values and the server through which votes, actions and
 * responses are fired. Each kind has its own listener interface, and the overloads of AddListener
 * and RemoveListener are told apart by the listener's pointer type. An event can be fired as an
 * object or as its four values. The server's state sits behind a pointer to a type that is only
 * declared here.
 */
#pragma once

#include "IEventServer.h"

#include <memory>

/// An event made of plain values. The payload is not copied.
class CMiniEvent final : public IEvent {
public:
    CMiniEvent(Bytes payload, EventId id, uint8_t type, EventSource source)
        : m_payload(payload), m_source(source), m_id(id), m_type(type)
    {
    }

    EventId GetID() const override { return m_id; }
    uint8_t GetSrcTypeID() const override { return m_type; }
    EventSource GetSrcPointer() const override { return m_source; }
    Bytes GetContext() const override { return m_payload; }

private:
    Bytes m_payload;
    EventSource m_source;
    EventId m_id;
    uint8_t m_type;
};

class CEventServer final : public IEventServer {
public:
    CEventServer();
    // Has to be defined where Servers is complete, because the unique_ptr deletes it there.
    ~CEventServer() override;

    bool Create();

    bool FireVote(const IEvent& event) override;
    bool FireVote(Bytes payload, EventId id, uint8_t type, EventSource source) override;
    bool FireAction(const IEvent& event) override;
    bool FireAction(Bytes payload, EventId id, uint8_t type, EventSource source) override;
    bool FireResponse(const IEvent& event) override;
    bool FireResponse(Bytes payload, EventId id, uint8_t type, EventSource source) override;

    // An object that implements several listener interfaces must be cast to one of them first, or
    // the call is ambiguous.
    bool AddListener(IEventVoteListener* listener, EventId id, uint8_t type, EventSource source,
                     const char* description) override;
    bool AddListener(IEventActionListener* listener, EventId id, uint8_t type, EventSource source,
                     const char* description) override;
    bool AddListener(IEventResponseListener* listener, EventId id, uint8_t type, EventSource source,
                     const char* description) override;

    bool RemoveListener(IEventVoteListener* listener, EventId id, uint8_t type, EventSource source) override;
    bool RemoveListener(IEventActionListener* listener, EventId id, uint8_t type, EventSource source) override;
    bool RemoveListener(IEventResponseListener* listener, EventId id, uint8_t type, EventSource source) override;

    void Release() override;

private:
    struct Servers;
    std::unique_ptr<Servers> m_servers;
};
