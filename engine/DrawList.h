#pragma once

#include "engine/Blend.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <optional>
#include <vector>

namespace engine {

class Texture;

/// The longest side of a texture, in pixels.
inline constexpr int kMaxTextureSide = 8192;

constexpr Color premultiplied(Color color)
{
    const auto scale = [&](uint8_t channel) { return static_cast<uint8_t>((channel * color.a + 127) / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

/// A corner of a quad.
struct Vertex {
    /// In pixels from the top left of the target.
    Point position;
    /// Multiplied by its alpha.
    Color color;
    /// In fractions of the texture, from its top left.
    Point uv;
};

/// A run of quads that one call can draw.
struct Batch {
    /// Null for plain colour.
    Ref<Texture> texture;
    Blend blend;
    /// False where texels fall exactly on pixels, which needs no filtering.
    bool smooth = false;
    /// In whole pixels from the top left.
    Rect clip;
    int firstQuad = 0;
    int quadCount = 0;
};

/// Recorded drawing: what a `Renderer` makes and the `Display` plays.
struct DrawList {
    /// What the target is filled with first; without it the quads go over what is there.
    std::optional<Color> background;
    /// Four to a quad, in order round its edge.
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

} // namespace engine
