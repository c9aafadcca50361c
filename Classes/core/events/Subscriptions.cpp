/*
 * Wraps callbacks in listener objects, registers them with the global client's event server and
 * keeps them so that they can be ended by event id or all together. One listener class serves all
 * three interfaces, and votes, actions and responses all end in the same stored call. The server
 * is given raw pointers, so a listener must be unsubscribed before the vector lets go of it.
 */
#include "core/events/Subscriptions.h"

#include "core/GlobalClient.h"

class Subscriptions::Listener final : public IEventVoteListener,
                                      public IEventActionListener,
                                      public IEventResponseListener,
                                      public std::enable_shared_from_this<Listener> {
public:
    Listener(EventId id, uint8_t type, EventSource source, Voter call)
        : m_call(std::move(call)), m_source(source), m_id(id), m_type(type)
    {
    }

    EventId Id() const { return m_id; }

    // The listener does not record which interface it was added under, so it asks for removal
    // under all three, with the same id, type and source it was added with.
    void Unsubscribe()
    {
        if (IEventServer* events = g_GlobalClient.GetEventServer()) {
            events->RemoveListener(static_cast<IEventVoteListener*>(this), m_id, m_type, m_source);
            events->RemoveListener(static_cast<IEventActionListener*>(this), m_id, m_type, m_source);
            events->RemoveListener(static_cast<IEventResponseListener*>(this), m_id, m_type, m_source);
        }
    }

private:
    // The temporary shared_ptr lives until the call returns, so a callback that clears the
    // subscriptions does not destroy the function it is running in.
    bool OnVote(const IEvent& event) override { return shared_from_this()->m_call(event); }
    void OnAction(const IEvent& event) override { OnVote(event); }
    void OnResponse(const IEvent& event) override { OnVote(event); }

    Voter m_call;
    EventSource m_source;
    EventId m_id;
    uint8_t m_type;
};

namespace {

// Answers true after the handler, so that handlers without a result fit the Voter type.
Subscriptions::Voter NeverVetoing(Subscriptions::Handler handler)
{
    return [handler = std::move(handler)](const IEvent& event) {
        handler(event);
        return true;
    };
}

} // namespace

template <class Interface>
bool Subscriptions::Add(EventId id, uint8_t type, EventSource source, Voter call)
{
    IEventServer* events = g_GlobalClient.GetEventServer();
    auto listener = std::make_shared<Listener>(id, type, source, std::move(call));
    // The cast picks the AddListener overload. A listener is stored only once the server has
    // accepted it; otherwise it ends with this function.
    if (!events || !events->AddListener(static_cast<Interface*>(listener.get()), id, type, source, "Subscriptions"))
        return false;
    m_listeners.push_back(std::move(listener));
    return true;
}

bool Subscriptions::OnVote(EventId id, uint8_t type, EventSource source, Voter voter)
{
    return Add<IEventVoteListener>(id, type, source, std::move(voter));
}

bool Subscriptions::OnAction(EventId id, uint8_t type, EventSource source, Handler handler)
{
    return Add<IEventActionListener>(id, type, source, NeverVetoing(std::move(handler)));
}

bool Subscriptions::OnResponse(EventId id, uint8_t type, EventSource source, Handler handler)
{
    return Add<IEventResponseListener>(id, type, source, NeverVetoing(std::move(handler)));
}

void Subscriptions::Remove(EventId id)
{
    // Matches on the id alone, whatever the type, source or kind, and unsubscribes each match
    // before it is erased.
    std::erase_if(m_listeners, [id](const auto& listener) {
        if (listener->Id() == id)
            listener->Unsubscribe();
        return listener->Id() == id;
    });
}

void Subscriptions::Clear()
{
    for (const auto& listener : m_listeners)
        listener->Unsubscribe();
    m_listeners.clear();
}
