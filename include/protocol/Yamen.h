#pragma once

#include "protocol/Wire.h"

#pragma pack(push, 1)
/// One name of the list that the city shows at its prison.
struct SArrestedShowContext {
    FixedText<33> name;
};

/// A wanted player on a page of the wanted or the accepted list.
struct SWantedContext {
    int32_t redLevel; ///< 1 to 5
    int32_t playerId;
    FixedText<33> name;
    int32_t headImage;
    int32_t level;
    int32_t country;
    int32_t silver;
    int32_t repute;
    int32_t secondSilver;
    int32_t accepted; ///< above 0 once the lord pursues the player
};

/// One player that the lord has arrested.
struct SArrestedContext {
    int32_t redLevel;
    int32_t unused1;
    FixedText<33> name;
    int32_t country;
    int32_t level;
    int32_t unused2;
    FixedText<33> text;
};

/// What a page of the wanted or the accepted list starts with; the records follow.
struct SWantedPageHead {
    int32_t page;
    int32_t pageCount;
};

/// What the arrested list starts with; the records follow.
struct SArrestedHead {
    int32_t killValue;
    int32_t secondsLeft;
};

/// The question for a page of the wanted or the accepted list.
struct SWantedPageAsk {
    int32_t page;
    int32_t perPage;
};
#pragma pack(pop)
static_assert(sizeof(SArrestedShowContext) == 33);
static_assert(sizeof(SWantedContext) == 69);
static_assert(sizeof(SArrestedContext) == 86);
static_assert(sizeof(SWantedPageHead) == 8);
static_assert(sizeof(SArrestedHead) == 8);
static_assert(sizeof(SWantedPageAsk) == 8);

/// A page of either list holds this many cards.
constexpr int kWantedPerPage = 12;
