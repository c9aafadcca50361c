/*
 * Reads an upgrade answer of this kind: the code behind the kind byte and, separately, the whole
 * record.
 */
#include "windows/hero/MagicWeaponRecords.h"

std::optional<magicweapon::SUpgradeAnswer> magicweapon::DecodeUpgradeAnswer(Bytes payload)
{
    const auto kind = DecodeHead<uint8_t>(payload);
    if (!kind || *kind != ComposeKind::MagicWeapon)
        return std::nullopt;
    return SUpgradeAnswer{DecodeHead<uint16_t>(payload.subspan(1)), Decode<SMagicWeaponUpgradeResult>(payload)};
}
