#pragma once

#include "protocol/Wire.h"

// The money tree: watering it and the trees of friends, shaking it for silver, and who watered it.

/// The VIP privileges that the money tree asks for.
namespace MoneyTreeVip {
enum : uint32_t { OneKeyWatering = 0x8000, BatchShake = 0x200000 };
}

/// A batch shake is this many shakes at once.
inline constexpr int kShakesInBatch = 10;

#pragma pack(push, 1)
/// A friend whose tree may be watered (report 36, back to back).
struct SWateringListItem {
    int32_t friendId;
    FixedText<33> name;
    int32_t head; ///< image id
    uint8_t country;
    uint8_t treeLevel;
    uint8_t canWater; ///< 1: not watered yet
};

/// One who watered the lord's tree (report 37, back to back).
struct SBeWateredRecord {
    FixedText<33> name;
    uint8_t country;
    uint8_t number;
    uint32_t time; ///< seconds since 1970
};

/// The gold that a shake and a batch shake cost (report 40).
struct SShakeMoneyTreeCosts {
    int32_t shake;
    int32_t batchShake;
};

/// What a shake or a batch shake brought, and what the next ones cost (reports 41 and 42).
struct SShakeMoneyTreeResult {
    int32_t silver;
    SShakeMoneyTreeCosts costs;
};
#pragma pack(pop)
static_assert(sizeof(SWateringListItem) == 44);
static_assert(sizeof(SBeWateredRecord) == 39);
static_assert(sizeof(SShakeMoneyTreeCosts) == 8);
static_assert(sizeof(SShakeMoneyTreeResult) == 12);
