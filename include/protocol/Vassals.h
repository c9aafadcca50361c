#pragma once

#include "protocol/Wire.h"

#pragma pack(push, 1)
/// The lord's master, while the lord is its vassal.
struct SMasterContext {
    int32_t masterId;
    FixedText<33> name;
    int32_t bodyPicture;
    int32_t shownValue; ///< shown as it is
    int32_t titleId;    ///< a row of the governor table
    int32_t secondsLeft;
    int32_t secondValue; ///< shown as it is
    int32_t collected;
    int32_t buyOffGold;
};

/// A defeated general that the lord keeps in one of its prison cells.
struct SFailGeneralContext {
    int32_t generalId; ///< kNoFailGeneral for an empty cell
    int32_t bodyPicture;
    int32_t shownValue; ///< shown as it is
    int32_t titleId;
    FixedText<33> name;
    int32_t silver; ///< what collecting from it yields
    int32_t secondsLeft;
};
#pragma pack(pop)
static_assert(sizeof(SMasterContext) == 65);
static_assert(sizeof(SFailGeneralContext) == 57);

constexpr int32_t kNoFailGeneral = -1;
/// The prison of a main city has at most this many cells.
constexpr int kPrisonCells = 3;
