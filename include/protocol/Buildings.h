#pragma once

#include "protocol/Wire.h"

#include <cstdint>

#pragma pack(push, 1)
/// The server's answer to the question what a building's next level costs: report 2.
struct SUpgradeCondition {
    uint64_t building; ///< the building's UID
    int32_t silver;
    int32_t millis; ///< how long the upgrade takes
    /// What the next level gives; the mint's is a 32-bit float, read with `EffectAsFloat`.
    int32_t effect;

    float EffectAsFloat() const { return std::bit_cast<float>(effect); }
};
#pragma pack(pop)
static_assert(sizeof(SUpgradeCondition) == 20);
