#pragma once

#include "engine/Geometry.h"
#include "protocol/Things.h"

#include <optional>

namespace engine {
class TileMap;
}

/// The tiled map of the city scene, or null while there is none.
engine::TileMap* CurrentMap();

// Tile rows count from the top of a map, pixels from its bottom. Both give nothing for a place outside the map.

/// The centre of the tile.
std::optional<tagPOINTS> TileToPixel(const engine::TileMap& map, tagPOINTS tile);
std::optional<tagPOINTS> PixelToTile(const engine::TileMap& map, engine::Point pixel);

inline engine::Point ToPoint(tagPOINTS pixel)
{
    return {pixel.x, pixel.y};
}

/// Truncates towards zero.
inline tagPOINTS ToPixel(engine::Point point)
{
    return {static_cast<int16_t>(point.x), static_cast<int16_t>(point.y)};
}
