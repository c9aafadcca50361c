/*
 * Events travel along three separate channels for votes, actions and responses, each with its own
 * listener type and its own `TEventServer`. The methods here forward to the matching channel. Raw
 * payloads are first wrapped in a `CMiniEvent` and then take the same path as a ready event. A
 * listener added to one channel is not called for events fired on another.
 */
#include "core/events/EventServer.h"

#include "core/events/TEventServer.h"

struct CEventServer::Servers {
    TEventServer<IEventVoteListener> votes;
    TEventServer<IEventActionListener> actions;
    TEventServer<IEventResponseListener> responses;
};

CEventServer::CEventServer() : m_servers(std::make_unique<Servers>()) {}

// Defaulted here because destroying the `unique_ptr` needs the complete `Servers` type, which is
// defined above.
CEventServer::~CEventServer() = default;

bool CEventServer::Create()
{
    // Creating also empties all three channels, so listeners must be added after this call;
    // earlier ones are dropped.
    Release();
    return true;
}

bool CEventServer::FireVote(const IEvent& event)
{
    // Votes are the only channel where the listener's own answer is passed on to `Fire`.
    return m_servers->votes.Fire(event, [&](IEventVoteListener& listener) { return listener.OnVote(event); });
}

bool CEventServer::FireVote(Bytes payload, EventId id, uint8_t type, EventSource source)
{
    // The wrapping event is a temporary that ends with this call, so a listener must not keep a
    // reference to it.
    return FireVote(CMiniEvent(payload, id, type, source));
}

bool CEventServer::AddListener(IEventVoteListener* listener, EventId id, uint8_t type, EventSource source,
                               const char* description)
{
    // The key lists source, type and id, the reverse of the parameter order. `RemoveListener`
    // builds it the same way, so a removal should name the same three values as the registration.
    return m_servers->votes.AddListener(listener, {source, type, id}, description);
}

bool CEventServer::RemoveListener(IEventVoteListener* listener, EventId id, uint8_t type, EventSource source)
{
    return m_servers->votes.RemoveListener(listener, {source, type, id});
}

bool CEventServer::FireAction(const IEvent& event)
{
    return m_servers->actions.Fire(event, [&](IEventActionListener& listener) {
        listener.OnAction(event);
        // `OnAction` gives no answer for `Fire` to use, so every listener counts as having
        // answered true.
        return true;
    });
}

bool CEventServer::FireAction(Bytes payload, EventId id, uint8_t type, EventSource source)
{
    return FireAction(CMiniEvent(payload, id, type, source));
}

bool CEventServer::AddListener(IEventActionListener* listener, EventId id, uint8_t type, EventSource source,
                               const char* description)
{
    return m_servers->actions.AddListener(listener, {source, type, id}, description);
}

bool CEventServer::RemoveListener(IEventActionListener* listener, EventId id, uint8_t type, EventSource source)
{
    return m_servers->actions.RemoveListener(listener, {source, type, id});
}

bool CEventServer::FireResponse(const IEvent& event)
{
    return m_servers->responses.Fire(event, [&](IEventResponseListener& listener) {
        // As with actions, whatever the listener does has no influence on the value passed back.
        listener.OnResponse(event);
        return true;
    });
}

bool CEventServer::FireResponse(Bytes payload, EventId id, uint8_t type, EventSource source)
{
    return FireResponse(CMiniEvent(payload, id, type, source));
}

bool CEventServer::AddListener(IEventResponseListener* listener, EventId id, uint8_t type, EventSource source,
                               const char* description)
{
    return m_servers->responses.AddListener(listener, {source, type, id}, description);
}

bool CEventServer::RemoveListener(IEventResponseListener* listener, EventId id, uint8_t type, EventSource source)
{
    return m_servers->responses.RemoveListener(listener, {source, type, id});
}

void CEventServer::Release()
{
    // Only the listeners go; the three servers remain, so new listeners can be added afterwards.
    m_servers->votes.RemoveAll();
    m_servers->actions.RemoveAll();
    m_servers->responses.RemoveAll();
}
