#include "world/city/WalkMask.h"

#include "engine/TileMap.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool IsFree(const engine::TileLayer& mask, int column, int row)
{
    return column >= 0 && column < mask.columns() && row >= 0 && row < mask.rows() && mask.tileAt(column, row) == 0;
}

} // namespace

std::optional<tagPOINTS> FindWalkableTile(const engine::TileLayer& mask, tagPOINTS touched, tagPOINTS lord)
{
    if (touched == lord)
        return touched;

    const int stepX = touched.x > lord.x ? -1 : 1;
    const int stepY = touched.y > lord.y ? -1 : 1;
    // The server may have put the lord far outside the map, where there is nothing to find.
    const int columns = std::min(std::abs(lord.x - touched.x), mask.columns()) + 1;
    const int rows = std::min(std::abs(lord.y - touched.y), mask.rows()) + 1;
    // To the lower right and the upper left of the lord the search goes row by row, elsewhere column by column.
    const bool byRows = stepX == stepY;

    for (int i = 0; i < columns * rows; ++i) {
        const int column = touched.x + stepX * (byRows ? i % columns : i / rows);
        const int row = touched.y + stepY * (byRows ? i / columns : i % rows);
        if (IsFree(mask, column, row))
            return tagPOINTS{static_cast<int16_t>(column), static_cast<int16_t>(row)};
    }
    return std::nullopt;
}
