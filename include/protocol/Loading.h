#pragma once

#include "protocol/Things.h"

#pragma pack(push, 1)
/// `ThingMsg::ChangeMap`: every thing is dropped, and the lord is loaded anew into that map.
struct SChangeMap {
    int16_t mapId;
    uint32_t reserved;
    tagPOINTS entry;
};

/// The data of the load start `LoadKind::BackCity`.
struct SBackCity {
    uint16_t mapId;
    tagPOINTS entry;
};

/// The data of the load start `LoadKind::GeneralLayer`. Its finish carries only the window id.
struct SGeneralLayer {
    uint16_t windowId; ///< A window to build under the overlay; 0 for none.
    uint16_t seconds;
};
#pragma pack(pop)
static_assert(sizeof(SChangeMap) == 10);
static_assert(sizeof(SBackCity) == 6);
static_assert(sizeof(SGeneralLayer) == 4);
