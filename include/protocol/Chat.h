#pragma once

#include "protocol/Wire.h"

/// The channels of main id 3; the sub id names the channel, both ways. Kinds 1 and 5 are kept but never filled.
namespace ChatKind {
enum : int { World = 0, Spare = 1, Private = 2, Country = 3, System = 4, SpareToo = 5 };
constexpr int kCount = 6;
}

#pragma pack(push, 1)
/// A world or country line, after the sub id. The markup follows it, `length` bytes.
struct SChatHead {
    uint64_t sender;
    FixedText<33> senderName;
    int32_t senderVip; ///< The server fills it in.
    uint16_t length;
    uint8_t padding;
};
static_assert(sizeof(SChatHead) == 48);

/// A private line, after the sub id.
struct SPrivateChatHead {
    uint64_t sender;
    FixedText<33> senderName;
    int32_t senderVip;
    FixedText<33> addresseeName;
    int32_t addresseeVip;
    uint16_t length;
    uint8_t padding;
};
static_assert(sizeof(SPrivateChatHead) == 85);

/// A system line, after the sub id; the markup is used as it is.
struct SSystemChatHead {
    uint8_t unread[46];
    uint16_t length;
    uint8_t padding;
};
static_assert(sizeof(SSystemChatHead) == 49);
#pragma pack(pop)

/// The longest chat message, main id included, that a client sends.
constexpr size_t kChatSendBuffer = 1024;
/// The longest name a chat line carries: the name field less its closing zero.
constexpr size_t kChatNameBytes = 32;
