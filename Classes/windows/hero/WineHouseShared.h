#pragma once

// What the tavern's window and its hero details, kept in a file of their own, share.

#include "engine/Geometry.h"

namespace winehouse {

/// The tavern's kinds of soul, which are also the qualities of its heroes.
namespace SoulKind {
enum : int { Blue = 1, Purple = 2, Orange = 3 };
}

using engine::colors::kWhite;

/// The tavern's own colours for the quality of a hero, and of the soul that pays for it.
engine::Color TavernColor(int quality);

} // namespace winehouse
