#pragma once

#include "core/net/LargePackageRecv.h"
#include "protocol/Frame.h"

#include <functional>

/// Turns the bytes that arrive on one link into whole messages.
class CMessageStream {
public:
    explicit CMessageStream(std::function<void(Bytes)> onMessage) : m_onMessage(std::move(onMessage)) {}

    /// False when the stream is broken beyond repair; the messages before the break have been handed on.
    bool Feed(Bytes chunk);

private:
    void ProcFullPackage(Bytes body);

    std::function<void(Bytes)> m_onMessage;
    CFrameCutter m_cutter;
    CLargePackageRecv m_joiner;
};
