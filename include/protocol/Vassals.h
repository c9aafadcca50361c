#pragma once

#include "protocol/Wire.h"

#include <cstdint>

#pragma pack(push, 1)
/// The lord's master: report 22.
struct SMasterSenceContext {
    int32_t masterId;
    FixedText<33> name;
    int32_t figureId; ///< full-body picture id
    int32_t shownValue;
    int32_t titleId;
    int32_t secondsLeft;
    int32_t secondValue;
    int32_t collected;
    int32_t buyOffGold;
};

/// One defeated general held in a prison cell; report 23 holds up to three, one per cell.
struct SSubordinateSenceContext {
    int32_t generalId; ///< -1: the cell holds none
    int32_t figureId;
    int32_t shownValue;
    int32_t titleId;
    FixedText<33> name;
    int32_t silver;
    int32_t secondsLeft;
};
#pragma pack(pop)
static_assert(sizeof(SMasterSenceContext) == 65);
static_assert(sizeof(SSubordinateSenceContext) == 57);
