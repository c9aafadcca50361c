#pragma once

#include "protocol/Reward.h"
#include "protocol/Wire.h"

// The secretary's day (report 44) and the grant-task board (report 20).

/// The secretary shows this many activities and prizes at most.
inline constexpr int kLivenessActivities = 16;
inline constexpr int kLivenessPrizes = 6;
/// A liveness prize and a grant task carry these many reward items.
inline constexpr int kLivenessPrizeItems = 4;
inline constexpr int kGrantTaskRewards = 3;
/// The board offers this many tasks at most.
inline constexpr int kGrantTasksOffered = 4;

/// The daily activities that the secretary counts (`SLivenessIntegral::activity`).
namespace LivenessActivity {
enum : int32_t {
    Expedition = 1,
    Strengthen = 2,
    Levy = 3,
    ShakeMoneyTree = 4,
    Bandits = 5,
    PillageOre = 6,
    Hunt = 7,
    Arena = 8,
    Plunder = 9,
    GrantTask = 10,
    Lottery = 11,
    Chat = 12,
    Friends = 13,
};
}

#pragma pack(push, 1)
/// One daily activity: how often it was done today, how often it may be, and the liveness that it gives.
struct SLivenessIntegral {
    int32_t activity; ///< 0 marks an empty record
    int32_t done;
    int32_t allowed;
    int32_t liveness;
};

/// A prize box: the liveness that opens it, and what it holds (the item's value is not shown).
struct SLivenessPrize {
    int32_t needed;
    SResItem items[kLivenessPrizeItems];
};

/// Report 44, whole.
struct SLivenessReport {
    int32_t liveness;
    int32_t maxLiveness;
    SLivenessIntegral activities[kLivenessActivities];
    SLivenessPrize prizes[kLivenessPrizes];
};

/// One task that the board offers (report 20: the refresh cost, int32, then these back to back).
struct SGrantTaskOffered {
    int32_t id;
    FixedText<33> name; ///< empty for an empty slot
    int32_t quality;    ///< 1 green, 2 blue, 3 purple, 4 orange
    int32_t reserved1;
    int32_t progress;
    int32_t needed;
    uint8_t reserved2[16];
    SResItem rewards[kGrantTaskRewards]; ///< the board reads the low byte of each type
};
#pragma pack(pop)
static_assert(sizeof(SLivenessIntegral) == 16);
static_assert(sizeof(SLivenessPrize) == 52);
static_assert(sizeof(SLivenessReport) == 576);
static_assert(sizeof(SGrantTaskOffered) == 105);
static_assert(offsetof(SLivenessReport, prizes) == 264);
static_assert(offsetof(SGrantTaskOffered, progress) == 45);
static_assert(offsetof(SGrantTaskOffered, rewards) == 69);
