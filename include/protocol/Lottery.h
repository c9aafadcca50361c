#pragma once

#include "protocol/Wire.h"

#include <cstdint>

/// The lottery's ring of prize boxes.
constexpr int kLotteryBoxes = 8;

#pragma pack(push, 1)
/// One box of the ring: its prize and the lottery points that it brings.
struct SLuckDrawBox {
    uint8_t type;     ///< a reward type
    uint16_t goodsId; ///< the goods id of goods, the image id of a hero
    int32_t count;
    uint16_t points;
};

/// The state of the lottery (report 13).
struct SLuckDrawSenceContext {
    int32_t unused;
    uint8_t unread[8];
    int32_t refreshCountdown; ///< seconds until the goods are refreshed by themselves
    int32_t target;           ///< the box of a prize drawn and not yet taken; negative for none
    SLuckDrawBox boxes[kLotteryBoxes];
};

/// One row of the ranking by lottery points (main 17, sub 25, after a count byte).
struct SLuckDrawRankRow {
    uint8_t place; ///< 0 for the first
    uint8_t unread[4];
    FixedText<33> name;
    int32_t points;
};

/// One record of the award list (main 17, sub 27, after a count byte); the client keeps it unread.
struct SLuckDrawAward {
    uint8_t bytes[61];
};
#pragma pack(pop)
static_assert(sizeof(SLuckDrawBox) == 9);
static_assert(sizeof(SLuckDrawSenceContext) == 92);
static_assert(sizeof(SLuckDrawRankRow) == 42);
static_assert(sizeof(SLuckDrawAward) == 61);
