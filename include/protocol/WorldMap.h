#pragma once

#include "protocol/Wire.h"

namespace WorldMapProp {
enum : int {
    Country = 0, ///< 1 to 3; anything else is neutral.
    Class = 3,
    X = 5,
    Y = 6,
    Order = 7,
    Level = 11,

    // Carried for the server.
    Spare4 = 4,
    Spare9 = 9,
    Spare10 = 10,
    Spare12 = 12,
    Spare13 = 13,
    Spare14 = 14,
};
}

/// The kinds of place: cities of the world map, and the expedition's cities and battles.
namespace WorldMapClass {
enum : int { City = 1, ExpeditionCity = 2, Battle = 3, First = City, Last = Battle };
}

#pragma pack(push, 1)
/// A place on the world map, with numbers of the given width and a lock flag of the given type.
template <class Flag, class Number>
struct TWorldMapPlace {
    Flag locked;
    Number country;
    Number id;
    FixedText<33> name;
    Number itemClass;
    Number prop4;
    Number x;
    Number y;
    Number order;
    FixedText<32> luaFunction;
    Number prop9;
    Number prop10;
    Number level;
    Number prop12;
    Number prop13;
    Number prop14;
};
#pragma pack(pop)

/// `Action::WorldMapInfo` carries a list of these.
using SWorldMapRecord = TWorldMapPlace<uint8_t, uint16_t>;
/// A place as the client keeps it.
using SWorldMapContext = TWorldMapPlace<int32_t, int32_t>;
static_assert(sizeof(SWorldMapRecord) == 92);
static_assert(sizeof(SWorldMapContext) == 121);
