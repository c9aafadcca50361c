#pragma once

// The battle record (main id 7, sub id 1): the scene server fights the battle and the client plays it back.
// After the message head: SFightRecordHead, two sides (each SFightSideHead and its creatures), an int16 count of
// attack packets, the packets, and the result (SFightResultHead and int16 reward goods ids to the end).
// An attack packet is SFightPacketHead, its victims, SFightAngerSetting and two camp-status blocks; a camp-status
// block is SFightCampStatusHead and, for each creature, SFightCreatureStatusHead and its SFightStatusRecords.

#include "protocol/Wire.h"

namespace FightCamp {
enum : int { Left = 1, Right = 2 };
}

namespace AttackCode {
enum : int {
    Normal = 0,
    BeatBack = 1111,
    None = 2222, ///< Only the packet's numbers are applied. Any other positive code is the skill used.
};
}

/// How a creature fights: from next to its victim, or from afar with arrows or bolts.
namespace AttackKind {
enum : int { Near = 1, Arrow = 2, Bolt = 3 };
}

/// How a victim takes what reaches it, which also says how the client shows it: kinds 0, 8 and 9 show no number,
/// 6 and 10 a number in the healing font; 0, 2, 6, 8, 9 and 10 play no hurt animation.
namespace HurtKind {
enum : int {
    Silent = 0, ///< only its anger changes
    Hit = 1,
    Dodge = 2,
    Critical = 3,
    Blocked = 4,
    HurtBack = 5, ///< the victim is the attacker, whom its target's thorns hurt
    Heal = 6,
    Burn = 7,
    Marked = 8, ///< a status, and no harm
    Immune = 9,
    Drain = 10, ///< the attacker wins back life
};
}

/// A side's creatures stand on a 3 by 3 grid.
constexpr int kFightGridCells = 9;
/// No record is longer.
constexpr size_t kMaxFightRecordBytes = 10240;

#pragma pack(push, 1)
struct SFightRecordHead {
    uint16_t spare;
    uint8_t a;
    uint8_t b;
};
static_assert(sizeof(SFightRecordHead) == 4);

struct SFightSideHead {
    uint8_t camp;
    FixedText<32> name;
    uint8_t level;
    int16_t headImageId;
    uint8_t creatureCount; ///< 1 to 255
};
static_assert(sizeof(SFightSideHead) == 37);

struct SFightCreatureRecord {
    uint8_t location; ///< 0 to 8
    uint8_t spare1;
    FixedText<32> name;
    uint8_t spare34;
    uint8_t attackKind; ///< An `AttackKind`.
    int16_t heroId;
    int16_t imageId; ///< of the half-body portrait
    int32_t hpMax;
    int32_t hp;
    uint16_t anger;
    int16_t skill1; ///< negative: none
    int16_t skill2;
};
static_assert(sizeof(SFightCreatureRecord) == 54);

struct SFightPacketHead {
    uint8_t bout;
    uint8_t camp;
    uint8_t location;
    int16_t attackCode; ///< An `AttackCode`, or the skill's id.
    uint8_t portrait;   ///< Non-zero: the attacker's portrait comes before its skill.
    int16_t spare;
    uint8_t victimCount;
};
static_assert(sizeof(SFightPacketHead) == 9);

struct SFightVictimRecord {
    uint8_t camp;
    uint8_t location;
    uint8_t hurtKind;
    int32_t hpLost;
    uint16_t hurtValue;
    int16_t anger; ///< after the hit
};
static_assert(sizeof(SFightVictimRecord) == 11);

/// The creature whose anger is set once the bout is over.
struct SFightAngerSetting {
    uint8_t camp;
    uint8_t location;
    uint16_t anger;
};
static_assert(sizeof(SFightAngerSetting) == 4);

struct SFightCampStatusHead {
    uint8_t camp;
    uint8_t creatureCount;
};

struct SFightCreatureStatusHead {
    uint8_t location;
    uint8_t statusCount;
};

struct SFightStatusRecord {
    uint8_t spare;
    uint8_t statusId;
};

struct SFightResultHead {
    uint8_t grade; ///< 0 to 5 won, 6 and above lost
    int32_t spare1;
    int32_t spare5;
    int16_t spare9;
    int32_t silver;
    int16_t gold;
    uint8_t armyOrders;
    int16_t flags;
    int16_t repute;
    int16_t bonus;
};
static_assert(sizeof(SFightResultHead) == 24);
#pragma pack(pop)

constexpr int kLastWonGrade = 5;
