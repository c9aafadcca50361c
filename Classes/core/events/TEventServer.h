/*
 * Keeps a list of listeners for each combination of source, type and event id, and delivers events
 * to them in the order they subscribed. Fire looks under up to four keys, from the exact source to
 * the root type, and stops at the first refusal. Lists may change while they are walked, so
 * removal only marks entries, and Sweep erases them once no walk is using the list. Two limits
 * bound how deeply listeners can fire further events.
 */
#pragma once

#include "IEventServer.h"

#include <array>
#include <bitset>
#include <list>
#include <map>

// The map orders keys by this comparison: source first, then type, then id. An empty source stands
// for a subscription to events from any source.
struct SEventKey {
    EventSource source;
    uint8_t type;
    EventId id;

    auto operator<=>(const SEventKey&) const = default;
};

/// The subscriptions of one kind of listener. Listeners may fire, subscribe and unsubscribe while they are called.
template <class Listener>
class TEventServer {
public:
    bool AddListener(Listener* listener, const SEventKey& key, const char* description)
    {
        if (!listener || !IsValid(key))
            return false;
        // Duplicates are kept: a listener added twice is called twice, and one removal marks both
        // entries. An entry added during a walk of the same list is still reached by that walk.
        m_subscriptions[key].entries.push_back({listener, description});
        // The flag is not cleared on removal, so a set flag only means that a search is
        // worthwhile.
        m_everSubscribed[key.type].set(key.id);
        return true;
    }

    bool RemoveListener(Listener* listener, const SEventKey& key)
    {
        if (!listener)
            return false;
        if (const auto found = m_subscriptions.find(key); found != m_subscriptions.end()) {
            for (Entry& entry : found->second.entries)
                entry.removed |= entry.listener == listener;
            Sweep(found);
        }
        // Also true when nothing matched, so callers may remove a listener that was not added
        // under this key.
        return true;
    }

    void RemoveAll()
    {
        for (auto list = m_subscriptions.begin(); list != m_subscriptions.end();) {
            for (Entry& entry : list->second.entries)
                entry.removed = true;
            // Steps on before Sweep can erase the element; erasing from a map leaves its other
            // iterators valid.
            Sweep(list++);
        }
    }

    /// `call(listener)` answers false to stop the delivery.
    template <class Call>
    bool Fire(const IEvent& event, Call call)
    {
        const SEventKey key{event.GetSrcPointer(), event.GetSrcTypeID(), event.GetID()};
        // An event of type T from source S is tried under S and T, any source and T, S and root,
        // then any source and root. Without a source the first and third are skipped.
        const auto deliverUnder = [&](uint8_t type) {
            return (!key.source || Deliver({key.source, type, key.id}, call)) && Deliver({{}, type, key.id}, call);
        };
        return IsValid(key) && deliverUnder(key.type)
               && (key.type == en_Src_Type_ID_Root || deliverUnder(en_Src_Type_ID_Root));
    }

private:
    // Valid ids run from 0 to 65534, which keeps the bitset index in range.
    static constexpr size_t kEventCount = 65535;
    static constexpr int kMaxDepth = 14;
    static constexpr int kMaxCallsOfOneListener = 5;

    struct Entry {
        Listener* listener;
        const char* description;
        int runningCalls = 0;
        bool removed = false;
    };

    /// While a delivery walks the list, removed entries are only marked.
    struct SSafeListMap {
        std::list<Entry> entries;
        int walks = 0;
    };

    using Subscriptions = std::map<SEventKey, SSafeListMap>;

    static bool IsValid(const SEventKey& key) { return key.type < en_Src_Type_ID_Max && key.id < kEventCount; }

    template <class Call>
    bool Deliver(const SEventKey& key, Call& call)
    {
        if (!m_everSubscribed[key.type][key.id])
            return true;
        // A fifteenth nested delivery is refused, and the caller sees it as a listener's refusal.
        if (m_depth >= kMaxDepth)
            return false;
        const auto found = m_subscriptions.find(key);
        if (found == m_subscriptions.end())
            return true;

        ++m_depth;
        ++found->second.walks;
        // The raised walk count keeps Sweep from erasing this list, so the iterator is still valid
        // afterwards, even if listeners add keys.
        const bool passed = Walk(found->second.entries, call);
        --found->second.walks;
        --m_depth;
        Sweep(found);
        return passed;
    }

    template <class Call>
    static bool Walk(std::list<Entry>& entries, Call& call)
    {
        for (Entry& entry : entries) {
            // Counts calls of this entry that have not returned yet: with five running, a sixth
            // stops the delivery.
            if (entry.runningCalls >= kMaxCallsOfOneListener)
                return false;
            if (entry.removed)
                continue;
            ++entry.runningCalls;
            const bool passed = call(*entry.listener);
            --entry.runningCalls;
            if (!passed)
                return false;
        }
        return true;
    }

    void Sweep(typename Subscriptions::iterator list)
    {
        // In nested deliveries over one list, only the outermost one gets past this and erases.
        if (list->second.walks > 0)
            return;
        list->second.entries.remove_if([](const Entry& entry) { return entry.removed; });
        if (list->second.entries.empty())
            m_subscriptions.erase(list);
    }

    Subscriptions m_subscriptions;
    /// Most events have no listener; these flags spare them the search.
    std::array<std::bitset<kEventCount>, en_Src_Type_ID_Max> m_everSubscribed;
    int m_depth = 0;
};
