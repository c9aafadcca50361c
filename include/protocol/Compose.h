#pragma once

#include "protocol/Things.h"
#include "protocol/Wire.h"

#include <cstdint>

// The records of main id 16 (`ComposeMsg`): strengthening equipment. Every record starts with the kind byte, which
// tells strengthening from the other uses of this main id.

/// What a message of main id 16 is about.
namespace ComposeKind {
enum Id : uint8_t { Equipment = 1 };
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

#pragma pack(pop)
