#pragma once

#include "protocol/Wire.h"

/// The four rankings of the lords, as the ranking window's tabs number them.
namespace RankClass {
enum : int { Power = 1, Wealth = 2, Reputation = 3, GoldSpent = 4 };
}

/// Every country at once, in a ranking request and its answer; the others are the country ids 1 to 3.
constexpr int32_t kAllCountries = -1;
/// The most rows that a ranking holds.
constexpr size_t kMostRankRows = 30;

#pragma pack(push, 1)
/// Main id 17, the sub id of the class: which country's list the lord wants.
struct SRankListAsk {
    int32_t country;
};

/// The answer's head, followed by up to 30 `SSortItemContext`.
struct SRankListHead {
    int32_t country;
    int32_t ownPlace; ///< From 0; negative when the lord is not in the list.
};

/// One lord's row of a ranking.
struct SSortItemContext {
    int32_t place; ///< From 0.
    int32_t actorId;
    FixedText<33> name;
    int32_t level;
    int32_t head; ///< image id
    int32_t country;
    int32_t occupation; ///< 1 warrior, else strategist
    int32_t vipLevel;
    int32_t value; ///< what the lords are ranked by
};

/// Main id 17, sub 35, the hunting ranking: an int32 own place (from 0, negative when unranked), then these rows.
struct SHuntingSortItem {
    int32_t place; ///< From 0.
    int32_t actorId;
    FixedText<33> name;
    int32_t country;
    int32_t score;
};
#pragma pack(pop)
static_assert(sizeof(SRankListAsk) == 4);
static_assert(sizeof(SRankListHead) == 8);
static_assert(sizeof(SSortItemContext) == 65);
static_assert(sizeof(SHuntingSortItem) == 49);
