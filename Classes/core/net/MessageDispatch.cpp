/*
 * Keeps lists of sinks by message id and hands each message to the sinks bound to its id. Root
 * sinks and thing sinks live in separate tables, so the same number can be used in both; the
 * shared templates keep their rules alike.
 */
#include "core/net/MessageDispatch.h"

#include "protocol/Messages.h"

#include <algorithm>

namespace {

bool Add(auto& lists, uint16_t id, auto* sink)
{
    // An id of 64 or more has no list and is refused, as is a null sink, so Deliver need not test
    // for null.
    if (!sink || id >= lists.size())
        return false;
    lists[id].push_back(sink);
    return true;
}

void Remove(auto& lists, uint16_t id, auto* sink)
{
    if (id < lists.size())
        std::erase(lists[id], sink);
}

void Deliver(const auto& lists, uint16_t id, Bytes bytes)
{
    if (id >= lists.size())
        return;
    // A sink may bind or unbind sinks while it is called.
    const auto bound = lists[id];
    // The loop runs over the copy and looks each sink up in the live list. If A unbinds B, B is
    // skipped; a sink bound meanwhile waits for the next message.
    for (auto* sink : bound) {
        if (std::ranges::find(lists[id], sink) != lists[id].end())
            sink->OnRecv(bytes);
    }
}

} // namespace

bool CMessageDispatch::AddMessageSink(uint16_t mainId, IMessageRootDispatchSink* sink)
{
    return Add(m_rootSinks, mainId, sink);
}

void CMessageDispatch::DelMessageSink(uint16_t mainId, IMessageRootDispatchSink* sink)
{
    Remove(m_rootSinks, mainId, sink);
}

void CMessageDispatch::DispatchRootCmd(uint16_t mainId, Bytes message)
{
    if (message.size() >= sizeof(SMessageHead))
        Deliver(m_rootSinks, mainId, message);
}

bool CMessageDispatch::AddMessageSink(uint16_t subId, IMessageThingDispatchSink* sink)
{
    return Add(m_thingSinks, subId, sink);
}

void CMessageDispatch::DelMessageSink(uint16_t subId, IMessageThingDispatchSink* sink)
{
    Remove(m_thingSinks, subId, sink);
}

void CMessageDispatch::DispatchThingCmd(uint16_t subId, Bytes payload)
{
    Deliver(m_thingSinks, subId, payload);
}
