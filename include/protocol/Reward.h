#pragma once

#include <cstdint>

#pragma pack(push, 1)
/// Something the lord is given: by a mail, for a task, as a prize.
struct SResItem {
    int32_t type;  ///< An `en_ResType_` value, or `kResTypeHero`.
    int32_t value; ///< The goods id of goods, the head picture of a hero.
    int32_t count;
};
#pragma pack(pop)
static_assert(sizeof(SResItem) == 12);

/// The reward types beyond the `en_ResType_` family. The first two only occur in floating awards.
constexpr int kResTypeExperience = 11;
constexpr int kResTypeGift = 12;
constexpr int kResTypeHero = 13;
