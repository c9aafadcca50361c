#pragma once

#include "IMessageDispatch.h"

/// Hands a battle's record to the fight scene that the running loading screen has built.
class CPKMessageDispatchSink final : public IMessageRootDispatchSink {
public:
    void OnRecv(Bytes message) override;
};

extern CPKMessageDispatchSink g_PKMessageDispatchSink;
