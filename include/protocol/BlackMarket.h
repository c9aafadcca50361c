#pragma once

#include "protocol/Wire.h"

#include <cstdint>

/// The black market's five boxes; bit i of the box-state mask (`ReportMsg::BMState`) is box i + 1, set when unlocked.
constexpr int kBlackMarketBoxes = 5;

/// The VIP privilege that unlocks boxes.
namespace BlackMarketVip {
enum : uint32_t { UnlockBox = 0x1000 };
}

#pragma pack(push, 1)
/// The goods that a box held (`ReportMsg::BMGoods`).
struct SBlackMarketGoods {
    Uid uid;
    int32_t drawn; ///< 0 when the goods were on offer already, as when the market opens again
};
#pragma pack(pop)
static_assert(sizeof(SBlackMarketGoods) == 12);
