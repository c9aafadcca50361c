#pragma once

#include "protocol/Things.h"

#include <optional>

namespace engine {
class TileLayer;
}

/// The touched tile if the mask leaves it free or the lord stands on it; else the first free one on the way from it
/// to the lord, within the rectangle that the two span. A tile outside the mask is blocked.
std::optional<tagPOINTS> FindWalkableTile(const engine::TileLayer& mask, tagPOINTS touched, tagPOINTS lord);
