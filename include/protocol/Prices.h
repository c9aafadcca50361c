#pragma once

/// The prices in gold that the server quotes in its reports. Any other quote is a bare 32-bit price.

#include <cstdint>

#pragma pack(push, 1)
struct SCoolDownPrice {
    uint16_t coolDownId;
    int32_t gold;
};

/// The price of something that has to be named again when it is bought: a campaign battle, an on-hook run, or a
/// number of bag cells. The price of another hunt names nothing and leaves the subject 0.
struct SSubjectPrice {
    int32_t subject;
    int32_t gold;
};

struct SArmyOrdersPrice {
    int32_t gold;
    int32_t count;
};

/// The answer to the question of what a number of army orders costs.
struct SArmyOrderQuote {
    int32_t count;
    int32_t gold;
};

struct SSellGoods {
    uint64_t uid;
};
#pragma pack(pop)
static_assert(sizeof(SCoolDownPrice) == 6);
static_assert(sizeof(SSubjectPrice) == 8);
static_assert(sizeof(SArmyOrdersPrice) == 8);
static_assert(sizeof(SArmyOrderQuote) == 8);
static_assert(sizeof(SSellGoods) == 8);
