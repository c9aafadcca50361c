/*
 * Reads tile maps from TMX text and draws their layers. Parsing goes from the document to the tile
 * sets, then to each layer's tiles, and a malformed size, set or layer rejects the whole map. A
 * layer stores its tiles row by row from the top, with the turning bits still in them. Drawing
 * works out which cells can reach into the clip, then finds each tile's set and its place in that
 * set's picture. That search relies on the sets being sorted by first id when they are read.
 */
#include "engine/TileMap.h"

#include "engine/Caches.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

#include <fmt/core.h>
#include <tinyxml.h>
#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace engine {
namespace {

/// The top bits of a tile say how it is turned; the rest is its id.
constexpr uint32_t kFlippedX = 1u << 31;
constexpr uint32_t kFlippedY = 1u << 30;
// Leaves out the top three bits, so bit 29 never counts as part of an id either.
constexpr uint32_t kIdMask = (1u << 29) - 1;
/// The most tiles along a side, and pixels along a tile.
constexpr int kMaxSide = 4096;

using Tiles = std::vector<uint32_t>;

std::string_view textOf(const TiXmlElement& element, const char* attribute)
{
    const char* value = element.Attribute(attribute);
    return value ? value : "";
}

// Gives `absent` for an attribute that is missing, isn't a number or doesn't fit `T`, since
// `from_chars` then leaves the value alone. As a `uint8_t`, "300" gives 0. Text after the digits
// is ignored.
template <class T>
T numberOf(const TiXmlElement& element, const char* attribute, T absent = 0)
{
    const std::string_view text = textOf(element, attribute);
    std::from_chars(text.data(), text.data() + text.size(), absent);
    return absent;
}

bool isSide(int length)
{
    // This limit also holds a layer to 4096 * 4096 = 16777216 tiles, whose 67108864 bytes still
    // fit the sizes that zlib takes.
    return length > 0 && length <= kMaxSide;
}

std::vector<uint8_t> decodeBase64(std::string_view text)
{
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<uint8_t> bytes;
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char digit : text) {
        const size_t value = kDigits.find(digit);
        // Skips line breaks and indentation as well as the closing padding.
        if (value == kDigits.npos)
            continue;
        // Each digit adds six bits, and a byte is written once eight are waiting. "AQID" has the
        // values 0, 16, 8 and 3 and gives the bytes 1, 2 and 3. Bits already written stay above
        // the waiting ones, and the cast cuts them off.
        bits = bits << 6 | static_cast<uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            bytes.push_back(static_cast<uint8_t>(bits >> bitCount));
        }
    }
    return bytes;
}

/// Unpacks zlib or gzip data; empty unless it holds exactly `size` bytes.
std::vector<uint8_t> unpack(std::vector<uint8_t> packed, size_t size)
{
    constexpr int kDetectHeader = 32;
    std::vector<uint8_t> bytes(size);
    z_stream stream{};
    stream.next_in = packed.data();
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = bytes.data();
    stream.avail_out = static_cast<uInt>(size);
    // Both tests are needed for an exact size: shorter data leaves room in the output, and longer
    // data fills it before the stream ends.
    const bool whole = inflateInit2(&stream, MAX_WBITS + kDetectHeader) == Z_OK
                       && inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_out == 0;
    inflateEnd(&stream);
    return whole ? bytes : std::vector<uint8_t>{};
}

/// The caller checks that it gets `count` tiles.
Tiles readTiles(const TiXmlElement& data, size_t count)
{
    const std::string_view encoding = textOf(data, "encoding");
    const std::string_view text = data.GetText() ? data.GetText() : "";
    Tiles tiles;
    if (encoding == "base64") {
        std::vector<uint8_t> bytes = decodeBase64(text);
        if (!textOf(data, "compression").empty())
            bytes = unpack(std::move(bytes), count * 4);
        // Puts four bytes together, lowest first: 5, 1, 0, 0x80 make 0x80000105, which is id 261
        // flipped in x. The last byte is widened first, because shifting it by 24 as an `int`
        // could reach the sign bit. An incomplete group at the end is ignored.
        for (size_t i = 0; i + 4 <= bytes.size(); i += 4)
            tiles.push_back(bytes[i] | bytes[i + 1] << 8 | bytes[i + 2] << 16 | uint32_t{bytes[i + 3]} << 24);
    } else if (encoding == "csv") {
        // Skips separators, then reads a number straight into a new tile. One bad entry gives an
        // empty result, which the caller's count then rejects.
        for (size_t at = 0; (at = text.find_first_not_of(", \r\n", at)) != text.npos;) {
            const auto [end, error] = std::from_chars(&text[at], text.data() + text.size(), tiles.emplace_back());
            if (error != std::errc{})
                return {};
            at = end - text.data();
        }
    } else {
        // Without either encoding, each tile is an element of its own; one without a "gid" counts
        // as 0, an empty cell.
        for (auto* tile = data.FirstChildElement("tile"); tile; tile = tile->NextSiblingElement("tile"))
            tiles.push_back(numberOf<uint32_t>(*tile, "gid"));
    }
    return tiles;
}

std::optional<std::vector<TileSet>> readTileSets(const TiXmlElement& map, std::string_view folder)
{
    std::vector<TileSet> sets;
    for (auto* set = map.FirstChildElement("tileset"); set; set = set->NextSiblingElement("tileset")) {
        const int width = numberOf<int>(*set, "tilewidth");
        const int height = numberOf<int>(*set, "tileheight");
        const TiXmlElement* image = set->FirstChildElement("image");
        // The tile's sides must be positive, as `drawTile` divides by them plus the spacing.
        if (!isSide(width) || !isSide(height) || !image)
            return std::nullopt;
        const std::string path = fmt::format("{}{}{}", folder, folder.empty() ? "" : "/", textOf(*image, "source"));
        // A picture that fails to load doesn't reject the map: the set is kept without a texture,
        // and its tiles are not drawn.
        sets.push_back({numberOf<uint32_t>(*set, "firstgid", 1),
                        textures().load(path),
                        {width, height},
                        numberOf<uint8_t>(*set, "spacing"),
                        numberOf<uint8_t>(*set, "margin")});
    }
    // `drawTile` searches from the back for the first set that starts at or below an id, which
    // needs this order.
    std::ranges::sort(sets, {}, &TileSet::firstId);
    return sets;
}

Ref<TileMap> readMap(const TiXmlElement& root, std::string_view folder)
{
    const int columns = numberOf<int>(root, "width");
    const int rows = numberOf<int>(root, "height");
    const int tileWidth = numberOf<int>(root, "tilewidth");
    const int tileHeight = numberOf<int>(root, "tileheight");
    const auto sets = readTileSets(root, folder);
    if (!isSide(columns) || !isSide(rows) || !isSide(tileWidth) || !isSide(tileHeight) || !sets)
        return nullptr;

    const auto map = make<TileMap>(columns, rows, Size{tileWidth, tileHeight});
    // Widened before multiplying, so the product is formed as a `size_t`.
    const auto count = static_cast<size_t>(columns) * static_cast<size_t>(rows);
    int index = 0;
    for (auto* element = root.FirstChildElement("layer"); element; element = element->NextSiblingElement("layer")) {
        const TiXmlElement* data = element->FirstChildElement("data");
        Tiles tiles = data ? readTiles(*data, count) : Tiles{};
        // Drawing and lookup index the tiles without a check of their own, so a layer must have
        // exactly one for each cell. A layer without data fails here too.
        if (tiles.size() != count)
            return nullptr;
        const auto layer =
            make<TileLayer>(std::string(textOf(*element, "name")), columns, map->tileSize(), std::move(tiles), *sets);
        layer->setVisible(textOf(*element, "visible") != "0");
        map->addChild(layer, index, index);
        ++index;
    }
    return map;
}

} // namespace

TileLayer::TileLayer(std::string name, int columns, Size tileSize, std::vector<uint32_t> tiles,
                     std::vector<TileSet> sets)
    : m_name(std::move(name)), m_columns(columns), m_tileSize(tileSize), m_tiles(std::move(tiles)),
      m_sets(std::move(sets))
{
    setContentSize({tileSize.width * static_cast<float>(columns), tileSize.height * static_cast<float>(rows())});
}

uint32_t TileLayer::tileAt(int column, int row) const
{
    // Outside the layer the answer is 0, the same as for an empty cell. Row 0 is the top one.
    if (column < 0 || column >= m_columns || row < 0 || row >= rows())
        return 0;
    return m_tiles[row * m_columns + column] & kIdMask;
}

void TileLayer::draw(Renderer& renderer, const Transform& world)
{
    // The cell's sides are divisors below.
    if (m_tileSize.width <= 0 || m_tileSize.height <= 0)
        return;
    // Only the cells that can reach into the clip are looked at; a set's tiles may stand taller or wider than a cell,
    // reaching up and to the right of it.
    Size reach = m_tileSize;
    for (const TileSet& set : m_sets)
        reach = {std::max(reach.width, set.tileSize.width), std::max(reach.height, set.tileSize.height)};
    const Rect shown = renderer.clipIn(world);
    // Clamped before the cast, because a float far outside the range of `int` can't be converted.
    // Keeping -1 and `count` as results lets a clip beside the layer give an empty range: past the
    // right of 10 columns, the first is 10 and the last 9.
    const auto cell = [](float at, float size, int count) {
        return static_cast<int>(std::clamp(std::floor(at / size), -1.0f, static_cast<float>(count)));
    };
    // Starts early enough for wide tiles: with cells 32 wide, a reach of 64 and a clip from 160,
    // the first column is (160 - 64) / 32 = 3.
    const int firstColumn = std::max(cell(shown.minX() - reach.width, m_tileSize.width, m_columns), 0);
    const int lastColumn = std::min(cell(shown.maxX(), m_tileSize.width, m_columns), m_columns - 1);
    const int lowest = std::max(cell(shown.minY() - reach.height, m_tileSize.height, rows()), 0);
    const int highest = std::min(cell(shown.maxY(), m_tileSize.height, rows()), rows() - 1);
    // Rows go down the screen as they are stored, from the top.
    for (int above = highest; above >= lowest; --above) {
        // `above` counts from the bottom and the tiles from the top, so with 10 rows, 9 is stored
        // row 0. Upper rows are drawn first, so a tall tile in a lower row covers what is behind
        // it.
        const uint32_t* row = m_tiles.data() + static_cast<ptrdiff_t>(rows() - 1 - above) * m_columns;
        for (int column = firstColumn; column <= lastColumn; ++column)
            if (row[column] != 0)
                drawTile(renderer, world,
                         {m_tileSize.width * static_cast<float>(column), m_tileSize.height * static_cast<float>(above)},
                         row[column]);
    }
}

void TileLayer::drawTile(Renderer& renderer, const Transform& world, Point corner, uint32_t tile) const
{
    const uint32_t id = tile & kIdMask;
    // The last set that starts at or below the id owns it: with sets from 1 and 65, id 70 is tile
    // 5 of the second.
    const auto set = std::find_if(m_sets.rbegin(), m_sets.rend(), [&](const TileSet& s) { return s.firstId <= id; });
    if (set == m_sets.rend() || !set->texture)
        return;
    const int strideX = static_cast<int>(set->tileSize.width) + set->spacing;
    const int strideY = static_cast<int>(set->tileSize.height) + set->spacing;
    const Size picture = set->texture->size();
    // A row of tiles has one gap fewer than tiles, so one spacing is added before dividing. With
    // tiles of 32, spacing 2 and margin 1, a picture 272 wide has (272 - 2 + 2) / 34 = 8 columns.
    const int columns = (static_cast<int>(picture.width) - 2 * set->margin + set->spacing) / strideX;
    const int rows = (static_cast<int>(picture.height) - 2 * set->margin + set->spacing) / strideY;
    const auto index = static_cast<int>(id - set->firstId);
    // An id past the end of the picture draws nothing. The columns are tested first, as they are
    // the divisor.
    if (columns <= 0 || index / columns >= rows)
        return;
    // With 8 columns, a stride of 34 and a margin of 1, tile 10 is in column 2 of row 1, so its
    // corner is at 69, 35.
    const Point source{set->margin + index % columns * strideX, set->margin + index / columns * strideY};
    // Drawn at the tile's own size from the cell's lower left corner, so a larger tile extends up
    // and to the right.
    renderer.drawRect(world, {corner, set->tileSize},
                      {set->texture,
                       {source, set->tileSize},
                       withOpacity(color(), opacity()),
                       blends::kNormal,
                       (tile & kFlippedX) != 0,
                       (tile & kFlippedY) != 0});
}

TileMap::TileMap(int columns, int rows, Size tileSize) : m_columns(columns), m_rows(rows), m_tileSize(tileSize)
{
    setContentSize({tileSize.width * static_cast<float>(columns), tileSize.height * static_cast<float>(rows)});
}

Ref<TileMap> TileMap::parse(std::string_view tmx, std::string_view folder, std::string_view name)
{
    TiXmlDocument document;
    // The parser needs text that ends in a null character, which a view doesn't promise.
    document.Parse(std::string(tmx).c_str(), nullptr, TIXML_ENCODING_UTF8);
    const TiXmlElement* root = document.Error() ? nullptr : document.FirstChildElement("map");
    Ref<TileMap> map = root ? readMap(*root, folder) : nullptr;
    // Text that can't be parsed, a missing "map" root and a rejected map all end here, with one
    // log line and a null result.
    if (!map)
        log(fmt::format("Malformed map: {}", name));
    return map;
}

TileLayer* TileMap::layer(std::string_view name) const
{
    // Children that are not tile layers are passed over. When several layers share a name, the
    // first among the children is returned.
    for (Node* child : children())
        if (auto* layer = dynamic_cast<TileLayer*>(child); layer && layer->name() == name)
            return layer;
    return nullptr;
}

} // namespace engine
