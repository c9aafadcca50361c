#pragma once

#include "protocol/Things.h"
#include "protocol/Wire.h"

#include <cstdint>

// The records of main id 16 (`ComposeMsg`): strengthening equipment and upgrading magic weapons. Every record starts
// with the kind byte, which tells them apart.

/// What a message of main id 16 is about.
namespace ComposeKind {
enum Id : uint8_t { Equipment = 1, MagicWeapon = 3 };
}

/// The server's answers to a strengthening, by the code in `SStrengthenResult`.
namespace StrengthenCode {
enum Id : uint16_t {
    Done = 1,
    CoolingDown = 7,
    NotEnoughSilver = 8,
    NotEnoughGold = 9,
    AtTopLevel = 11,
    ShopTooLow = 13,
    NoSuchGoods = 14,
    NotAllowed = 17,
};
}

/// How a strengthening that was done ended.
namespace StrengthenOutcome {
enum Id : uint8_t { Failed = 0, Rose = 1 };
}

/// The server's answers to the upgrade of a magic weapon, by the code in `SMagicWeaponUpgradeResult`.
namespace MagicWeaponCode {
enum Id : uint16_t {
    Done = 1,
    NotEnoughSilver = 8,
    NotEnoughGold = 9,
    AtTopLevel = 11,
    BagFull = 19,
    Upgraded = 20,
    NotEnoughMaterial = 24,
};
}

#pragma pack(push, 1)

/// Asks for the upgrade context of one item (`ComposeMsg::AskContext`), or strengthens it (`ComposeMsg::Perform`).
struct SStrengthenRequest {
    uint8_t kind = ComposeKind::Equipment;
    Uid goodsUid = 0;
    /// The context: whether the odds are those with gold. The strengthening: whether to spend gold.
    uint8_t useGold = 0;
};
static_assert(sizeof(SStrengthenRequest) == 10);

/// One base property of the item after the next step.
struct SStrengthenNextValue {
    int32_t unused = 0;
    int32_t value = 0;
};
static_assert(sizeof(SStrengthenNextValue) == 8);

/// The upgrade context of one item (`ComposeMsg::Context`, after its kind byte).
struct SEquipUpgradeLvContext_SC {
    Uid goodsUid = 0;
    /// 0 at the top level.
    uint8_t canStrengthen = 0;
    int32_t coolDownSeconds = 0;
    /// In hundredths of a percent.
    uint16_t successRate = 0;
    int32_t silverCost = 0;
    /// In the order of the item's base properties.
    SStrengthenNextValue next[3] = {};
};
static_assert(sizeof(SEquipUpgradeLvContext_SC) == 43);

/// The answer to a strengthening (`ComposeMsg::Result`).
struct SStrengthenResult {
    uint8_t kind = ComposeKind::Equipment;
    uint16_t code = StrengthenCode::Done;
    Uid goodsUid = 0;
    uint8_t outcome = StrengthenOutcome::Failed;
};
static_assert(sizeof(SStrengthenResult) == 12);

/// Asks for the upgrade context of a magic weapon (`ComposeMsg::AskContext`), or upgrades it (`ComposeMsg::Perform`).
/// The upgrade pays with gold for whatever material is missing.
struct SMagicWeaponRequest {
    uint8_t kind = ComposeKind::MagicWeapon;
    Uid weaponUid = 0;
};
static_assert(sizeof(SMagicWeaponRequest) == 9);

/// What the next level of a magic weapon costs (`ComposeMsg::Context`, after its kind byte).
struct SMagicWeaponUpgradeLvContext_SC {
    Uid weaponUid = 0;
    uint8_t unused1 = 0;
    int32_t silverCost = 0;
    /// The goods that the weapon becomes.
    int32_t nextGoodsId = 0;
    int32_t unused2 = 0;
    int32_t materialGoodsId = 0;
    int32_t materialNeeded = 0;
    int32_t materialHeld = 0;
    /// What replaces the missing material; 0 or less when gold cannot.
    int32_t goldCost = 0;
};
static_assert(sizeof(SMagicWeaponUpgradeLvContext_SC) == 37);

/// The answer to an upgrade (`ComposeMsg::Result`).
struct SMagicWeaponUpgradeResult {
    uint8_t kind = ComposeKind::MagicWeapon;
    uint16_t code = MagicWeaponCode::Done;
    Uid weaponUid = 0;
};
static_assert(sizeof(SMagicWeaponUpgradeResult) == 11);

#pragma pack(pop)
