#pragma once

#include "IEventServer.h"

#include <functional>
#include <memory>
#include <vector>

/// Subscriptions at the global client's event server that end with their owner.
/// A handler may clear them, or destroy their owner, while it runs.
class Subscriptions {
public:
    using Handler = std::function<void(const IEvent&)>;
    using Voter = std::function<bool(const IEvent&)>;

    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { Clear(); }

    bool OnVote(EventId id, uint8_t type, EventSource source, Voter voter);
    bool OnAction(EventId id, uint8_t type, EventSource source, Handler handler);
    bool OnResponse(EventId id, uint8_t type, EventSource source, Handler handler);

    /// Ends the subscriptions to one event, or all of them.
    void Remove(EventId id);
    void Clear();

private:
    class Listener;

    template <class Interface>
    bool Add(EventId id, uint8_t type, EventSource source, Voter call);

    std::vector<std::shared_ptr<Listener>> m_listeners;
};
