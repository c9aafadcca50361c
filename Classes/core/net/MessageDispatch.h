/*
 * Declares the dispatcher with its two tables of sinks, one by main id and one by sub id, whose
 * overloads differ only in the sink type.
 */
#pragma once

#include "IMessageDispatch.h"

#include <array>
#include <vector>

class CMessageDispatch final : public IMessageDispatch {
public:
    bool AddMessageSink(uint16_t mainId, IMessageRootDispatchSink* sink) override;
    void DelMessageSink(uint16_t mainId, IMessageRootDispatchSink* sink) override;
    void DispatchRootCmd(uint16_t mainId, Bytes message) override;

    bool AddMessageSink(uint16_t subId, IMessageThingDispatchSink* sink) override;
    void DelMessageSink(uint16_t subId, IMessageThingDispatchSink* sink) override;
    void DispatchThingCmd(uint16_t subId, Bytes payload) override;

private:
    /* Valid ids are 0 to 63. The pointers are not owned, so a sink must unbind itself before it is
       destroyed. */
    template <class Sink>
    using SinkLists = std::array<std::vector<Sink*>, 64>;

    SinkLists<IMessageRootDispatchSink> m_rootSinks;
    SinkLists<IMessageThingDispatchSink> m_thingSinks;
};
