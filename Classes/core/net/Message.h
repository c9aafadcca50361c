#pragma once

#include "protocol/Messages.h"
#include "protocol/Wire.h"

/// A received message taken apart: `const auto [mainId, subId, payload] = SplitMessage(message);`
struct SMessage {
    uint8_t mainId = 0;
    uint8_t subId = 0;
    Bytes payload;
};

/// A message without a whole head has the ids 0.
inline SMessage SplitMessage(Bytes message)
{
    const auto head = DecodeHead<SMessageHead>(message);
    return head ? SMessage{head->mainId, head->subId, message.subspan(sizeof(SMessageHead))} : SMessage{};
}
