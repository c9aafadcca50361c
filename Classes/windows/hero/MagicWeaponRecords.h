#pragma once

// The magic weapon window's messages as records.

#include "protocol/Compose.h"
#include "protocol/Wire.h"

#include <cstdint>
#include <optional>

namespace magicweapon {

/// An answer to an upgrade: the code, which a refusal may send alone, and the whole record of a success.
struct SUpgradeAnswer {
    std::optional<uint16_t> code;
    std::optional<SMagicWeaponUpgradeResult> result;
};

/// Nothing for an answer about another kind of composition.
std::optional<SUpgradeAnswer> DecodeUpgradeAnswer(Bytes payload);

} // namespace magicweapon
