#pragma once

#include <cstdint>

namespace engine {

enum class BlendFactor : uint8_t { Zero, One, SourceAlpha, OneMinusSourceAlpha, OneMinusDestinationAlpha };

/// How what is drawn mixes with what is there: source × `source` + destination × `destination`. All colours are
/// multiplied by their alpha beforehand, so `SourceAlpha` as the source factor means the same as `One`.
struct Blend {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

    constexpr bool operator==(const Blend&) const = default;
};

namespace blends {
inline constexpr Blend kNormal{};
inline constexpr Blend kAdditive{BlendFactor::One, BlendFactor::One};
inline constexpr Blend kReplace{BlendFactor::One, BlendFactor::Zero};
/// Cuts the shape that is drawn out of a render texture.
inline constexpr Blend kErase{BlendFactor::Zero, BlendFactor::OneMinusSourceAlpha};
} // namespace blends

} // namespace engine
