/*
 * Lays text out in points and turns it into white textures. A request first goes to the raster
 * cache; on a miss the text is broken into lines and aligned, its characters are stamped into a
 * coverage mask, and an outline, if wanted, is grown from that mask and stacked below it. Layout
 * uses advances measured at one large size, while drawing uses glyphs rendered for the pixel size
 * at hand. The font and the raster cache are shared statics without locks, so calls must not
 * overlap across threads.
 */
#include "engine/Typeface.h"

#include "engine/Caches.h"
#include "engine/Device.h"
#include "engine/Utf8.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <map>
#include <string_view>
#include <tuple>
#include <unordered_map>

namespace engine {
namespace {

constexpr const char* kFontFile = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf";
/// In font sizes: the height of a line, and how far the middle of a Chinese character lies above the baseline.
constexpr float kLineHeight = 1.15f;
constexpr float kMiddle = 0.36f;
/// In pixels. Text that would be larger is rasterised smaller and stretched.
constexpr float kMaxGlyphSize = 256;
constexpr float kMaxRasterSide = 2048;
constexpr float kMaxOutline = 16;
// One raster of 2048 by 2048 fills this bound exactly.
constexpr size_t kCachedPixels = 4 << 20;

/// How much of each pixel is inked.
struct Mask {
    int width = 0;
    int height = 0;
    // Sized from the two members above, which must stay declared first; a mask made from a width
    // and a height starts blank.
    std::vector<uint8_t> ink = std::vector<uint8_t>(static_cast<size_t>(width) * height);
};

/// Fills in the soft edges of the strokes, without which small letters look pale against an outline.
uint8_t thicken(uint8_t ink)
{
    // Ends stay fixed while the middle rises: 0 gives 0, 255 gives 255, and 128 gives 255 - 127 *
    // 127 / 255 = 192.
    return static_cast<uint8_t>(255 - (255 - ink) * (255 - ink) / 255);
}

class Font {
public:
    Font()
    {
        TTF_Init();
        m_measuring = TTF_OpenFont(kFontFile, kMeasuringSize);
        m_drawing = TTF_OpenFont(kFontFile, kDrawingSize);
        if (m_measuring && m_drawing)
            TTF_SetFontHinting(m_drawing, TTF_HINTING_LIGHT);
        else
            textures().reportMissing(kFontFile);
    }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font()
    {
        // Fonts have to be closed while the library is still running, so this comes before
        // TTF_Quit.
        TTF_CloseFont(m_measuring);
        TTF_CloseFont(m_drawing);
        TTF_Quit();
    }

    /// In font sizes.
    float advance(char32_t code)
    {
        // The width of one font size stands in when the font or the character's metrics cannot be
        // had, and it is remembered like a real one. An advance of 600 at the measuring size is
        // kept as 0.6, which makes 12 points at font size 20.
        const auto [entry, isNew] = m_advances.try_emplace(code, 1.0f);
        int advance = 0;
        if (isNew && m_measuring
            && TTF_GlyphMetrics32(m_measuring, code, nullptr, nullptr, nullptr, nullptr, &advance) == 0)
            entry->second = static_cast<float>(advance) / kMeasuringSize;
        return entry->second;
    }

    /// Inks a character of `size` pixels whose baseline starts at `pen`.
    void stamp(Mask& mask, char32_t code, Size size, Point pen)
    {
        if (!m_drawing || code == U' ')
            return;
        // The reference holds only until the next call of rendered(), which may empty the cache.
        const Glyph& glyph = rendered(code, size);
        const int left = static_cast<int>(std::lround(pen.x)) + glyph.left;
        const int top = static_cast<int>(std::lround(pen.y)) - glyph.rise;
        const int right = std::min(left + glyph.width, mask.width);
        for (int y = std::max(top, 0); y < std::min(top + glyph.height, mask.height); ++y) {
            const uint8_t* from = glyph.ink.data() + static_cast<ptrdiff_t>(y - top) * glyph.width;
            uint8_t* to = mask.ink.data() + static_cast<ptrdiff_t>(y) * mask.width;
            // Taking the larger value keeps overlapping characters from erasing or overflowing
            // each other's ink.
            for (int x = std::max(left, 0); x < right; ++x)
                to[x] = std::max(to[x], thicken(from[x - left]));
        }
    }

private:
    static constexpr int kMeasuringSize = 1000;
    /// Sizes are set through the resolution, which allows fractions and a different size on each axis.
    static constexpr int kDrawingSize = 9;
    /// Bytes of rendered characters kept; a change of size would otherwise render each character anew.
    static constexpr size_t kKeptInk = 2 << 20;

    /// A character's coverage, a byte a pixel, and where it stands from the pen.
    struct Glyph {
        int left = 0;
        int rise = 0;
        int width = 0;
        int height = 0;
        std::vector<uint8_t> ink;
    };

    using Resolution = std::pair<unsigned, unsigned>;

    static Resolution resolutionFor(Size size)
    {
        // A size in pixels is points * dpi / 72, so at 9 points each pixel takes 8 dpi and sizes
        // move in eighths: 20.3 pixels give 162 dpi, or 20.25 pixels. The floor of 8 dpi is one
        // pixel.
        const auto dotsPerInch = [](float pixels) {
            return static_cast<unsigned>(std::max(std::round(pixels * 72 / kDrawingSize), 8.0f));
        };
        return {dotsPerInch(size.width), dotsPerInch(size.height)};
    }

    const Glyph& rendered(char32_t code, Size size)
    {
        const Resolution resolution = resolutionFor(size);
        const auto key = std::make_tuple(code, resolution.first, resolution.second);
        if (const auto found = m_glyphs.find(key); found != m_glyphs.end())
            return found->second;
        // Emptied before the new glyph goes in, never after, so that the reference returned below
        // stays valid. The total may therefore pass the bound by one glyph.
        if (m_keptInk > kKeptInk) {
            m_glyphs.clear();
            m_keptInk = 0;
        }
        if (resolution != m_resolution)
            TTF_SetFontSizeDPI(m_drawing, kDrawingSize, resolution.first, resolution.second);
        m_resolution = resolution;

        // Stored before rendering, so a character that fails stays as an empty glyph, stamps
        // nothing and is not tried again.
        Glyph& glyph = m_glyphs[key];
        int minX = 0;
        int maxY = 0;
        TTF_GlyphMetrics32(m_drawing, code, &minX, nullptr, nullptr, &maxY, nullptr);
        // A shaded glyph's palette indices are its coverage.
        const SurfacePtr surface(TTF_RenderGlyph32_Shaded(m_drawing, code, {255, 255, 255, 255}, {0, 0, 0, 255}));
        if (!surface)
            return glyph;
        // The surface begins at the pen, or left of it when the character reaches back, so only a
        // negative minX counts. Its baseline lies one ascent below its top, or lower for a
        // character taller than that.
        glyph = {std::min(minX, 0), std::max(TTF_FontAscent(m_drawing), maxY), surface->w, surface->h, {}};
        glyph.ink.resize(static_cast<size_t>(glyph.width) * glyph.height);
        // Rows are copied one by one because the surface's pitch may be wider than its pixels.
        for (int y = 0; y < glyph.height; ++y)
            std::copy_n(static_cast<const uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch,
                        glyph.width, glyph.ink.data() + static_cast<ptrdiff_t>(y) * glyph.width);
        m_keptInk += glyph.ink.size();
        return glyph;
    }

    TTF_Font* m_measuring;
    TTF_Font* m_drawing;
    // The resolution m_drawing is set to now. It starts as a pair of zeros, which resolutionFor()
    // never returns, so the first glyph always sets the size.
    Resolution m_resolution;
    std::map<std::tuple<char32_t, unsigned, unsigned>, Glyph> m_glyphs;
    size_t m_keptInk = 0;
    std::unordered_map<char32_t, float> m_advances;
};

Font& font()
{
    // Built on first use, so the font file is not opened until some text is measured.
    static Font instance;
    return instance;
}

bool isWordCharacter(char32_t code)
{
    // Printable ASCII but the space, so digits and punctuation hold together with letters. Other
    // characters, Chinese ones included, allow a break between any two.
    return code > U' ' && code < 0x7F;
}

/// A full-width mark that closes what stands before it, which no line may begin with.
bool isClosingMark(char32_t code)
{
    static constexpr std::u32string_view kMarks = U"，。、；：？！…）》」』】〕〉〗’”％～·";
    return kMarks.find(code) != kMarks.npos;
}

/// Starts a new line for `next`, taking along the start of its word unless that is all the old line holds. A
/// closing mark takes the character that it closes along, with that character's word.
void wrap(std::vector<TextLayout::Line>& lines, char32_t next)
{
    TextLayout::Line& full = lines.back();
    auto word = full.glyphs.end();
    // With "好！" at the end of the line and "”" next, this steps back over "！" and stops at "好", so
    // all three end up on the new line. When a Latin letter is found instead, the loop below goes
    // on to the start of its word.
    if (isClosingMark(next)) {
        while (word != full.glyphs.begin() && isClosingMark(word[-1].code))
            --word;
        if (word != full.glyphs.begin())
            next = (--word)->code;
    }
    while (isWordCharacter(next) && word != full.glyphs.begin() && isWordCharacter(word[-1].code))
        --word;
    TextLayout::Line line;
    // Moving a whole line would leave an empty one behind and the same text too wide again, and
    // the caller would loop for ever. In that case, and when nothing is to be moved, the new line
    // starts empty.
    if (word != full.glyphs.begin() && word != full.glyphs.end()) {
        const float cut = word->x;
        for (auto glyph = word; glyph != full.glyphs.end(); ++glyph)
            line.glyphs.push_back({glyph->code, glyph->x - cut});
        line.width = full.width - cut;
        full.glyphs.erase(word, full.glyphs.end());
        full.width = cut;
    }
    // This must come last, since growing the vector may invalidate `full`.
    lines.push_back(std::move(line));
}

std::vector<TextLayout::Line> breakIntoLines(std::string_view text, float fontSize, float wrapWidth)
{
    std::vector<TextLayout::Line> lines(1);
    while (!text.empty()) {
        const char32_t code = takeCharacter(text).code;
        if (code == U'\n')
            lines.emplace_back();
        // A line feed gets here too, so it opens a line and leaves no glyph. Tabs and other
        // control characters are dropped.
        if (code < U' ')
            continue;
        const float advance = font().advance(code) * fontSize;
        // A second round is needed when the word taken along still leaves no room; it is then the
        // whole line, so wrap() opens an empty one and the loop ends. A character wider than the
        // box thus gets placed anyway. The 0.01 absorbs rounding in boxes that fit exactly.
        while (wrapWidth > 0 && !lines.back().glyphs.empty() && lines.back().width + advance > wrapWidth + 0.01f)
            wrap(lines, code);
        lines.back().glyphs.push_back({code, lines.back().width});
        lines.back().width += advance;
    }
    return lines;
}

/// Grows the ink by an ellipse with those radii, in pixels. The mask has a margin that wide.
Mask spread(const Mask& letters, Size radius)
{
    Mask outline{letters.width, letters.height};
    const int reachX = static_cast<int>(std::ceil(radius.width));
    const int reachY = static_cast<int>(std::ceil(radius.height));
    for (int dy = -reachY; dy <= reachY; ++dy) {
        for (int dx = -reachX; dx <= reachX; ++dx) {
            // Vertical distance is stretched to the horizontal radius, so the ellipse can be
            // tested as a circle. Both radii must be above zero.
            const float away = Point{dx, static_cast<float>(dy) * radius.width / radius.height}.length();
            // Full weight up to the radius, then a fade over one pixel: with radius 2, the offset
            // (2, 1) is 2.236 away and weighs 195 of 256.
            const int weight = static_cast<int>(256 * std::clamp(radius.width + 1 - away, 0.0f, 1.0f));
            // The whole mask is shifted as one flat array. Only the blank margin keeps ink from
            // running over a row's end into the neighbouring row.
            const int shift = dy * letters.width + dx;
            const int end = static_cast<int>(letters.ink.size()) - std::max(shift, 0);
            const uint8_t* from = letters.ink.data();
            uint8_t* to = outline.ink.data();
            for (int i = std::max(-shift, 0); weight > 0 && i < end; ++i)
                if (from[i] != 0)
                    to[i + shift] = std::max(to[i + shift], static_cast<uint8_t>(from[i] * weight >> 8));
        }
    }
    return outline;
}

void appendInWhite(Bitmap& bitmap, const Mask& mask)
{
    // Masks are stacked downwards, so those added to one bitmap must have the same width.
    bitmap.width = mask.width;
    bitmap.height += mask.height;
    bitmap.pixels.reserve(bitmap.pixels.size() + mask.ink.size());
    // Equal values in all four channels make white that is already multiplied by its coverage.
    for (const uint8_t ink : mask.ink)
        bitmap.pixels.push_back({ink, ink, ink, ink});
}

TextRaster rasterise(std::string_view text, const TextStyle& style, Size scale)
{
    const TextLayout layout = layOutText(text, style);
    const TextLayout::Line& widest = *std::ranges::max_element(layout.lines, {}, &TextLayout::Line::width);
    // The widest line has the least spare room and so the leftmost start under every alignment;
    // its extent covers all the lines.
    const Rect block{widest.start.x, layout.lines.front().start.y, widest.width,
                     layout.lineHeight * static_cast<float>(layout.lines.size())};
    // Text without any visible extent yields a null texture, which the caller must not cache.
    if (block.isEmpty())
        return {};
    const float outline = std::clamp(style.outline, 0.0f, kMaxOutline);
    // Keeps characters within 256 pixels and the outline within 32: at font size 40 and a thin
    // outline, the scale stops at 6.4.
    const float limit = kMaxGlyphSize / std::max(style.fontSize, outline * 8);
    scale = {std::min({scale.width, limit, kMaxRasterSide / block.size.width}),
             std::min({scale.height, limit, kMaxRasterSide / block.size.height})};

    // Room for the outline and for strokes that overhang their character's cell.
    const float overhang = outline + style.fontSize / 16;
    const Point margin{std::ceil(overhang * scale.width) + 1, std::ceil(overhang * scale.height) + 1};
    Mask letters{static_cast<int>(std::ceil(block.size.width * scale.width) + 2 * margin.x),
                 static_cast<int>(std::ceil(block.size.height * scale.height) + 2 * margin.y)};
    // Puts the middle of Chinese characters at the middle of the line: at font size 20, 23 / 2 +
    // 7.2 = 18.7 points below its top.
    const float baseline = layout.lineHeight / 2 + kMiddle * style.fontSize;
    for (const TextLayout::Line& line : layout.lines) {
        for (const TextLayout::Glyph& glyph : line.glyphs) {
            const Point pen = line.start - block.origin + Point{glyph.x, baseline};
            font().stamp(letters, glyph.code, scale * style.fontSize,
                         margin + Point{pen.x * scale.width, pen.y * scale.height});
        }
    }

    Bitmap bitmap;
    appendInWhite(bitmap, letters);
    if (outline > 0)
        appendInWhite(bitmap, spread(letters, scale * outline));
    // The size of the letters alone in points, without the outline's half of the texture.
    const Size size{static_cast<float>(letters.width) / scale.width, static_cast<float>(letters.height) / scale.height};
    // Layout counts down from the label's top, while the label's space counts up from its bottom,
    // so the vertical position is flipped here.
    const float top = layout.size.height - block.minY() + margin.y / scale.height;
    return {make<Texture>(std::string(text), std::move(bitmap)),
            {{block.minX() - margin.x / scale.width, top - size.height}, size}};
}

/// Keeps the rasters that were asked for most recently.
class RasterCache {
public:
    const TextRaster* find(const std::string& key)
    {
        const auto found = m_byKey.find(key);
        if (found == m_byKey.end())
            return nullptr;
        // Splicing moves the node without copying it, so the map's iterators and key views stay
        // valid.
        m_recentFirst.splice(m_recentFirst.begin(), m_recentFirst, found->second);
        return &found->second->raster;
    }

    // The key must not be in the cache yet; the caller makes sure by calling find() first.
    void add(std::string key, const TextRaster& raster)
    {
        const Size size = raster.texture->size();
        m_recentFirst.push_front({std::move(key), raster, static_cast<size_t>(size.width * size.height)});
        // The map's key is a view into the list node, so it is taken only after the string has
        // moved there.
        m_byKey.emplace(m_recentFirst.front().key, m_recentFirst.begin());
        m_pixels += m_recentFirst.front().pixels;
        // The oldest go first. A raster that exceeds the bound by itself is dropped as well, which
        // leaves the cache empty.
        while (m_pixels > kCachedPixels) {
            m_pixels -= m_recentFirst.back().pixels;
            // Erased before the node goes, as the map's key points into it.
            m_byKey.erase(m_recentFirst.back().key);
            m_recentFirst.pop_back();
        }
    }

private:
    struct Entry {
        std::string key;
        TextRaster raster;
        size_t pixels;
    };

    std::list<Entry> m_recentFirst;
    std::unordered_map<std::string_view, std::list<Entry>::iterator> m_byKey;
    size_t m_pixels = 0;
};

} // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style)
{
    const float fontSize = std::max(style.fontSize, 0.0f);
    TextLayout layout{breakIntoLines(text, fontSize, style.box.width), std::round(fontSize * kLineHeight), style.box};
    auto& lines = layout.lines;
    // Counted anew after each dropped line. At font size 20 in a box 60 high, three lines need 69
    // - 23 + 20 = 66 and lose one; two need 43 and stay.
    const auto heightOfLines = [&] { return layout.lineHeight * static_cast<float>(lines.size()); };
    // The last line may lose the space round its letters, and the first always stays.
    while (style.box.height > 0 && lines.size() > 1
           && heightOfLines() - layout.lineHeight + fontSize > style.box.height)
        lines.pop_back();

    // Without a box the label is as wide as its widest line. The factor keeps a rounding error
    // from adding a point: 100.0005 becomes 100, not 101.
    if (style.box.width <= 0)
        layout.size.width = std::ceil(std::ranges::max_element(lines, {}, &TextLayout::Line::width)->width * 0.99999f);
    if (style.box.height <= 0)
        layout.size.height = text.empty() ? 0 : heightOfLines();

    // The three alignments of each axis put none, half and all of the spare room first.
    float y = (layout.size.height - heightOfLines()) * static_cast<float>(style.vertical) / 2;
    for (TextLayout::Line& line : lines) {
        line.start = {(layout.size.width - line.width) * static_cast<float>(style.horizontal) / 2, y};
        y += layout.lineHeight;
    }
    return layout;
}

TextRaster rasteriseText(std::string_view text, const TextStyle& style, Size scale, TextReuse reuse)
{
    static RasterCache cache;
    // The text comes last, so spaces or digits in it cannot be mistaken for another field. Scales
    // that agree to four decimals share a raster.
    std::string key = fmt::format("{} {} {} {} {} {} {:.4f} {:.4f} {}", style.fontSize, style.box.width,
                                  style.box.height, static_cast<int>(style.horizontal),
                                  static_cast<int>(style.vertical), style.outline, scale.width, scale.height, text);
    if (const TextRaster* cached = cache.find(key))
        return *cached;
    TextRaster raster = rasterise(text, style, scale);
    if (raster.texture && reuse == TextReuse::Shared)
        cache.add(std::move(key), raster);
    return raster;
}

} // namespace engine
