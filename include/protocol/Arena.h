#pragma once

#include "protocol/Wire.h"

#pragma pack(push, 1)
/// One opponent on the arena's ladder; `SortMsg::ArenaOpponents` carries the player's rank index and then these.
struct SArenaAttackList {
    int32_t rank;    ///< 0-based; shown as rank + 1
    int32_t actorId; ///< sent back in the challenge
    int32_t picture; ///< full-body picture
    FixedText<33> name;
    int32_t level;
    int32_t country; ///< 1, 2 or 3
};

/// One part of the daily award by yesterday's rank; `ReportMsg::ArenaAward` carries them back to back.
struct SArenaAwardInfo {
    uint8_t kind; ///< 1 or 2
    uint16_t spare;
    int32_t amount;
};

/// One of the strongest heroes; `SortMsg::ArenaHeroes` carries a 32-bit word and then these.
struct SArenaHeroEntry {
    uint64_t spare;
    int32_t head; ///< an "id" of the lords' head table
    FixedText<33> name;
    int32_t level;
    int32_t power; ///< fighting power
};
#pragma pack(pop)
static_assert(sizeof(SArenaAttackList) == 53);
static_assert(sizeof(SArenaAwardInfo) == 7);
static_assert(sizeof(SArenaHeroEntry) == 53);

namespace Arena {
constexpr int kOpponents = 4; ///< nodes the arena window shows at most
constexpr int kAwards = 2;    ///< awards the arena window keeps
enum AwardKind : uint8_t { Silver = 1, Gold = 2 };
/// The second field of the challenge.
enum Challenge : int { Normal = 0, BuyingAFight = 1 };
/// The price asked for one more fight, "14?1=5".
constexpr int kFightPriceKind = 5;
} // namespace Arena
