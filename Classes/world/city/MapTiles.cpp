/*
 * Converts between tiles and map pixels, flipping the vertical axis by measuring rows down from
 * the top edge.
 */
#include "world/city/MapTiles.h"

#include "core/GlobalClient.h"
#include "engine/TileMap.h"

#include <cmath>

namespace {

bool IsOnMap(const engine::TileMap& map, engine::Point pixel)
{
    return engine::Rect{{}, map.contentSize()}.contains(pixel);
}

float TopOf(const engine::TileMap& map)
{
    return static_cast<float>(map.rows()) * map.tileSize().height;
}

} // namespace

engine::TileMap* CurrentMap()
{
    return dynamic_cast<engine::TileMap*>(g_GlobalClient.GetMapNode());
}

std::optional<tagPOINTS> TileToPixel(const engine::TileMap& map, tagPOINTS tile)
{
    const engine::Size size = map.tileSize();
    // With 10 rows of tiles 64 by 32, the top is 320 and tile (2, 3) has its centre at x 160 and y
    // 320 - 112 = 208.
    const engine::Point centre{std::trunc(size.width * (tile.x + 0.5)),
                               std::trunc(TopOf(map) - (tile.y + 0.5) * size.height)};
    if (!IsOnMap(map, centre))
        return std::nullopt;
    return ToPixel(centre);
}

std::optional<tagPOINTS> PixelToTile(const engine::TileMap& map, engine::Point pixel)
{
    if (!IsOnMap(map, pixel))
        return std::nullopt;
    const engine::Size size = map.tileSize();
    // The cast drops the fraction: pixel (160, 208) from above gives 2.5 and 3.5, hence tile (2,
    // 3) again.
    return tagPOINTS{static_cast<int16_t>(pixel.x / size.width),
                     static_cast<int16_t>((TopOf(map) - pixel.y) / size.height)};
}
