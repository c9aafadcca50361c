#pragma once

#include "protocol/Wire.h"

/// The categories of the lord's data: the bits of `Action::LoadTraits`.
namespace LoadTrait {
enum : uint32_t {
    Heroes = 1 << 0,
    Formations = 1 << 1,
    Buildings = 1 << 2,
    Sciences = 1 << 3,
    Tasks = 1 << 4,
    Mail = 1 << 5,
    Friends = 1 << 6,
    MoneyTrees = 1 << 7,
    WorldMap = 1 << 8,
    TollGates = 1 << 9,
    Statuses = 1 << 10,
    All = (1 << 11) - 1,
};
}

namespace SystemChannel {
enum : uint32_t { Rising = 1, Award = 2, RollLine = 3 };
}

// The sizes of the containers whose size the server does not send.
constexpr int kVipBagSlots = 20;
constexpr int kSeedBagSlots = 50;
constexpr int kEquipmentSlots = 6;
constexpr int kMagicWeaponSlots = 4;

#pragma pack(push, 1)
/// `Action::BrushPropData`.
struct SBrushProp {
    static constexpr uint32_t kNumber = 1; ///< The only kind that the client takes.

    uint32_t kind;
    int32_t propId;
    int32_t value;
};

/// `Action::Hero`, `Action::Building` and `Action::MoneyTree` carry a list of these.
struct SThingListChange {
    static constexpr uint32_t kAdd = 1;
    static constexpr uint32_t kRemove = 2; ///< As is anything but `kAdd`.

    uint32_t operation;
    Uid uid;
};

/// `Response::Hero`.
struct SHeroChanged {
    static constexpr int32_t kAdded = 1;
    static constexpr int32_t kRemoved = -1;

    Uid uid;
    int32_t change;
    uint32_t padding;
};

/// `Action::SkillInfo`, on a hero.
struct SSkillContext {
    static constexpr int kPlaces = 5;

    uint16_t inUse;
    uint16_t held[kPlaces]; ///< 0 for an empty place.
};

/// `Action::NameColor`; only the low byte of each channel counts.
struct SNameColor {
    uint16_t red;
    uint16_t green;
    uint16_t blue;
};

/// `Action::SystemMessage`: this, then the text.
struct SSystemMessageHead {
    int32_t value;
    uint32_t channel;
    int32_t textLength;
};

/// `Command::SplitGoods`.
struct SSplitGoods {
    Uid uid;
    int32_t number;
    int32_t slot; ///< The free slot that takes the new stack.
};
#pragma pack(pop)
static_assert(sizeof(SBrushProp) == 12);
static_assert(sizeof(SThingListChange) == 12);
static_assert(sizeof(SHeroChanged) == 16);
static_assert(sizeof(SSkillContext) == 12);
static_assert(sizeof(SNameColor) == 6);
static_assert(sizeof(SSystemMessageHead) == 12);
static_assert(sizeof(SSplitGoods) == 16);
