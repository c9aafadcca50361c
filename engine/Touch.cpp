/*
 * Routes one touch at a time to handlers kept sorted by priority. A press records the serials of
 * the entries that claim it, and later events look those serials up again, so a handler that has
 * left or been added anew hears no more of that touch. Call-backs may change the entries, so the
 * loops run over copies.
 */
#include "engine/Touch.h"

#include "engine/Director.h"

#include <algorithm>

namespace engine {

TouchHandler::~TouchHandler()
{
    director().touches().remove(*this);
}

void TouchDispatcher::add(TouchHandler& handler, int priority, bool swallows)
{
    remove(handler);
    insert({&handler, priority, swallows, m_nextSerial++});
}

void TouchDispatcher::insert(const Entry& entry)
{
    // The lower bound lies before entries of equal priority, which puts the latest added first
    // among them.
    m_entries.insert(std::ranges::lower_bound(m_entries, entry.priority, {}, &Entry::priority), entry);
}

void TouchDispatcher::remove(TouchHandler& handler)
{
    std::erase_if(m_entries, [&](const Entry& entry) { return entry.handler == &handler; });
}

void TouchDispatcher::setPriority(TouchHandler& handler, int priority)
{
    const auto found = std::ranges::find(m_entries, &handler, &Entry::handler);
    if (found == m_entries.end() || found->priority == priority)
        return;
    // The copy keeps its serial, and with it any claim on the current touch.
    Entry entry = *found;
    entry.priority = priority;
    m_entries.erase(found);
    insert(entry);
}

bool TouchDispatcher::contains(const TouchHandler& handler) const
{
    return std::ranges::any_of(m_entries, [&](const Entry& entry) { return entry.handler == &handler; });
}

const TouchDispatcher::Entry* TouchDispatcher::find(uint64_t serial) const
{
    const auto found = std::ranges::find(m_entries, serial, &Entry::serial);
    return found == m_entries.end() ? nullptr : &*found;
}

void TouchDispatcher::began(Point location)
{
    // A press that comes before the last one ended cancels that one for its claimants.
    cancelled();
    if (!m_enabled)
        return;
    m_touch = {location, location, location};
    for (const Entry& entry : std::vector(m_entries)) {
        if (!find(entry.serial) || !entry.handler->onTouchBegan(m_touch))
            continue;
        m_claimants.push_back(entry.serial);
        if (entry.swallows)
            break;
    }
}

void TouchDispatcher::moved(Point location)
{
    m_touch.previous = std::exchange(m_touch.location, location);
    tell(m_claimants, &TouchHandler::onTouchMoved);
}

void TouchDispatcher::ended(Point location)
{
    m_touch.previous = std::exchange(m_touch.location, location);
    // The claims are emptied before the call-backs run, so a press begun inside one starts afresh.
    tell(std::exchange(m_claimants, {}), &TouchHandler::onTouchEnded);
}

void TouchDispatcher::cancelled()
{
    tell(std::exchange(m_claimants, {}), &TouchHandler::onTouchCancelled);
}

void TouchDispatcher::tell(std::vector<uint64_t> claimants, void (TouchHandler::*event)(const Touch&))
{
    for (const uint64_t serial : claimants) {
        if (const Entry* entry = find(serial))
            (entry->handler->*event)(m_touch);
    }
}

} // namespace engine
