#pragma once

#include "protocol/Wire.h"

/// The VIP privilege that lets a lord leave a gate on hook before it has the best rating.
namespace TollGateVip {
enum : uint32_t { OnHook = 8 };
}

/// The three modes of a city's gates, each on its tab of the gate map; the last two open later.
namespace TollGateMode {
enum : int { Normal = 1, Hard = 2, Heroic = 3 };
}

namespace TollGateProp {
enum : int {
    Id = 0,
    City = 1,
    Mode = 3,
    MonsterPicture = 4,
    Level = 5,
    HitLimit = 6,
    Extra = 7, ///< Sent with the detail; nothing reads it.
    HitsLeft = 8,
    ResetsUsed = 9,
    Unlocked = 10,
    CanHit = 11,
    FightReports = 12,
    ShownNumber = 13,
    Rating = 14, ///< 1 (best) to 5; anything else: not beaten yet.

    // Carried for the server.
    Spare2 = 2,
};
}

constexpr int en_TollGate_CanHitNum = TollGateProp::HitsLeft;

#pragma pack(push, 1)
/// One campaign gate; `Action::CityTollGateInfo` carries a list of them.
struct STollGateRecord {
    uint16_t id;
    uint16_t city;
    FixedText<33> name;
    uint8_t prop2;
    uint8_t mode;
    uint16_t monsterPicture;
    uint16_t level;
    uint8_t unlocked;
    uint8_t canHit;
    uint8_t rating;
};

struct STollGateDetail {
    static constexpr int kAwards = 4;

    uint16_t hitLimit;
    uint16_t extra;
    uint16_t hitsLeft;
    uint16_t resetsUsed;
    uint16_t shownNumber;
    uint16_t awardGoods[kAwards]; ///< 0 for none.
    uint8_t fightReports;
};

/// `Action::OneTollGate` carries one, `Action::CityTollGateWithDetail` a list.
struct STollGateWithDetail {
    STollGateRecord gate;
    STollGateDetail detail;
};

/// `Action::TollGateDetailedInfo`.
struct STollGateDetailInfo {
    uint16_t id;
    STollGateDetail detail;
};

/// A gate as the client keeps it: the record, widened.
struct STollGateContext {
    int32_t id;
    int32_t city;
    FixedText<32> name;
    int32_t prop2;
    int32_t mode;
    int32_t monsterPicture;
    int32_t level;
    int32_t unlocked;
    int32_t canHit;
    int32_t rating;
};
#pragma pack(pop)
static_assert(sizeof(STollGateRecord) == 46);
static_assert(sizeof(STollGateDetail) == 19);
static_assert(sizeof(STollGateWithDetail) == 65);
static_assert(sizeof(STollGateDetailInfo) == 21);
static_assert(sizeof(STollGateContext) == 68);

#pragma pack(push, 1)
/// One row of the star ranking; `SortMsg::GateStars` carries them back to back.
struct STollGateStartSortItem {
    int32_t rank; ///< 1 to 7
    int32_t spare;
    FixedText<33> name;
    int32_t second; ///< shown after the first
    int32_t first;
};
#pragma pack(pop)
static_assert(sizeof(STollGateStartSortItem) == 49);
