#pragma once

#include "protocol/Wire.h"

#pragma pack(push, 1)
/// A time-limited activity that is announced or has changed. It is withdrawn by its bare 32-bit id.
struct SActivityAnnouncement {
    int32_t id;
    FixedText<32> name;
    int32_t iconKind;
    int32_t sortKey;
    int32_t state;
    int32_t effect;
    int32_t countdown;
    FixedText<64> link;
};
#pragma pack(pop)
static_assert(sizeof(SActivityAnnouncement) == 120);
