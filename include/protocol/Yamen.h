#pragma once

#include "protocol/Wire.h"

#pragma pack(push, 1)
/// One name of the list that the city shows at its prison.
struct SArrestedShowContext {
    FixedText<33> name;
};
#pragma pack(pop)
static_assert(sizeof(SArrestedShowContext) == 33);
