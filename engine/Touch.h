#pragma once

#include "engine/Geometry.h"

#include <vector>

namespace engine {

/// The finger, in design points on the screen.
struct Touch {
    Point location;
    /// Where it was at the event before.
    Point previous;
    /// Where it went down.
    Point start;

    Point delta() const { return location - previous; }
};

/// Whatever takes touches. It leaves the dispatcher by itself when it is destroyed.
class TouchHandler {
public:
    virtual ~TouchHandler();

    /// Returns whether it claims the touch; only then does it hear the rest of it.
    virtual bool onTouchBegan(const Touch&) { return false; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
};

/// Offers each touch to the handlers, the lowest priority number first and, among equals, the latest added first.
/// Handlers may be added and removed from inside a call-back; one that is added does not see the touch under way.
class TouchDispatcher {
public:
    /// A touch claimed by a handler that `swallows` is offered to no further one. Adding again replaces the entry.
    void add(TouchHandler& handler, int priority, bool swallows);
    void remove(TouchHandler& handler);
    /// Moves a handler that has been added; it keeps a touch that it has claimed.
    void setPriority(TouchHandler& handler, int priority);
    bool contains(const TouchHandler& handler) const;

    /// While disabled, no new touch is offered to anyone.
    void setEnabled(bool enabled) { m_enabled = enabled; }

    void began(Point location);
    void moved(Point location);
    void ended(Point location);
    void cancelled();

private:
    struct Entry {
        TouchHandler* handler;
        int priority;
        bool swallows;
        /// Tells an entry from a later one of the same handler.
        uint64_t serial;
    };

    void insert(const Entry& entry);
    const Entry* find(uint64_t serial) const;
    void tell(std::vector<uint64_t> claimants, void (TouchHandler::*event)(const Touch&));

    std::vector<Entry> m_entries;
    std::vector<uint64_t> m_claimants;
    Touch m_touch;
    uint64_t m_nextSerial = 0;
    bool m_enabled = true;
};

} // namespace engine
