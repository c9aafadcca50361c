#pragma once

// What the expedition map's window and its scenery, kept in a file of their own, share.

#include "IWorldMapPart.h"
#include "protocol/WorldMap.h"

#include <vector>

namespace expedition {

/// What the expedition's places carry where the world map's carry others.
namespace Prop {
enum : int {
    Chapter = 0,
    BattleNumber = 0,
    Icon = 4,
    X = WorldMapProp::X,
    Y = WorldMapProp::Y,
    Id = 7,
    StarsGained = 13,
    StarsPossible = 14,
};
}

/// The lord's places of that class (`WorldMapClass`), in their order.
std::vector<const IWorldMapItem*> Items(int itemClass);

} // namespace expedition
