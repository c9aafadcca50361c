#pragma once

#include "engine/Node.h"
#include "engine/Texture.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A picture cut into tiles, which are numbered in rows from `firstId` on.
struct TileSet {
    uint32_t firstId = 1;
    /// Null when the picture is missing; the tiles then have ids and no look.
    Ref<Texture> texture;
    Size tileSize;
    int spacing = 0;
    int margin = 0;
};

/// One grid of tiles. Columns count from the left, rows from the top.
class TileLayer : public Node {
public:
    TileLayer(std::string name, int columns, Size tileSize, std::vector<uint32_t> tiles, std::vector<TileSet> sets);

    const std::string& name() const { return m_name; }
    int columns() const { return m_columns; }
    int rows() const { return static_cast<int>(m_tiles.size()) / m_columns; }
    /// The tile's global id; 0 where there is none, and outside the layer.
    uint32_t tileAt(int column, int row) const;

    void draw(Renderer& renderer, const Transform& world) override;

private:
    void drawTile(Renderer& renderer, const Transform& world, Point corner, uint32_t tile) const;

    std::string m_name;
    int m_columns;
    Size m_tileSize;
    std::vector<uint32_t> m_tiles;
    std::vector<TileSet> m_sets;
};

/// An orthogonal map in the TMX format. Its layers are its first children, each with its index as z order and tag.
class TileMap : public Node {
public:
    TileMap(int columns, int rows, Size tileSize);

    /// Tile-set pictures are looked for in `folder`. Null, and a log line with `name`, for a malformed map.
    static Ref<TileMap> parse(std::string_view tmx, std::string_view folder, std::string_view name = "tile map");

    int columns() const { return m_columns; }
    int rows() const { return m_rows; }
    Size tileSize() const { return m_tileSize; }
    /// Null when there is none of that name.
    TileLayer* layer(std::string_view name) const;

private:
    int m_columns;
    int m_rows;
    Size m_tileSize;
};

} // namespace engine
