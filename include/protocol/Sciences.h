/*
 * Lays out a science as packed wire data: a full record for lists, and a short id and level pair
 * for an upgrade.
 */
#pragma once

#include "protocol/Wire.h"

namespace ScienceProp {
enum : int {
    Type = 1,
    Id = 2,
    Icon = 5,
    MaxLevel = 8,
    FirstSkill = 9,
    EffectPerLevel = 10,
    Level = 11,
    MeritBase = 13,
    MeritPerLevel = 14,

    // Carried for the server.
    Spare0 = 0,
    Spare3 = 3,
    Spare6 = 6,
    Spare7 = 7,
    Spare12 = 12,
};
}

namespace ScienceType {
enum : int { Attribute = 1, Formation = 2, Skill = 3 };
}

#pragma pack(push, 1)
/// One science of the lord; `Action::ScienceInfo` carries a list of them.
struct SScienceRecord {
    // Fields stand in wire order, not in `ScienceProp` order (0, 1, 12, 2 at the start), so a
    // property number can't serve as an index.
    int32_t prop0;
    int32_t type;
    int32_t prop12;
    int32_t id;
    FixedText<33> name;
    int32_t icon;
    int32_t level;
    int32_t prop6;
    int32_t prop7;
    int32_t maxLevel;
    int32_t firstSkill;
    int32_t effectPerLevel;
    int32_t meritBase;
    int32_t meritPerLevel;
    int32_t prop3;
};

/// `Action::UpgradeScience`.
struct SScienceUpgraded {
    int32_t id;
    int32_t level;
};
#pragma pack(pop)
// Fourteen 4-byte integers and 33 bytes of name; without packing, padding would follow the name.
static_assert(sizeof(SScienceRecord) == 89);
static_assert(sizeof(SScienceUpgraded) == 8);
