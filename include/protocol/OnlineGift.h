#pragma once

#include <cstdint>

#pragma pack(push, 1)
/// One of the six gifts of the online-gift record.
struct SOnlineGiftPrize {
    uint16_t type;
    uint16_t value; ///< The goods id for a goods item.
    uint16_t count;
};

/// The state of the gifts that come with time spent online.
struct SOnlineGiftContext {
    /// The highest stage; any value outside 1 to `kLastStage` means that every gift is taken.
    static constexpr int32_t kLastStage = 6;

    int32_t stage;
    int32_t secondsNeeded;
    int32_t secondsLeft;
    int32_t takeFlag; ///< Above 0: the gift can be taken now.
    SOnlineGiftPrize prizes[6];
};
#pragma pack(pop)
static_assert(sizeof(SOnlineGiftContext) == 52);
