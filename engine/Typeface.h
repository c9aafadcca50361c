#pragma once

#include "engine/Label.h"
#include "engine/Texture.h"

#include <string_view>
#include <vector>

namespace engine {

/// Where the characters of a text go, in points from the top left of its label. It is the same at every scale.
struct TextLayout {
    struct Glyph {
        char32_t code;
        /// From the start of the line.
        float x;
    };
    struct Line {
        std::vector<Glyph> glyphs;
        Point start;
        float width = 0;
    };

    /// Never empty.
    std::vector<Line> lines;
    float lineHeight = 0;
    Size size;
};

TextLayout layOutText(std::string_view text, const TextStyle& style);

/// A text in white. With an outline, the letters are in the upper half of the texture and the outline in the lower.
struct TextRaster {
    Ref<Texture> texture;
    /// Where it goes in the label's space.
    Rect box;
};

/// Whether a raster goes into the shared cache of texts for others to reuse.
enum class TextReuse {
    Shared,
    /// For one label's text that will not be asked for again, such as a second of a count-down. It is still taken
    /// from the cache when some other label has it there.
    Once,
};

/// Rasterises at `scale` pixels to the point. The most recent shared texts are cached, up to a bound on their pixels.
TextRaster rasteriseText(std::string_view text, const TextStyle& style, Size scale,
                         TextReuse reuse = TextReuse::Shared);

} // namespace engine
