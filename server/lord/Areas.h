#pragma once

#include "protocol/Area.h"
#include "protocol/Areas.h"
#include "server/Lord.h"

#include <optional>

namespace server {

/// The areas of the world map as the practice server lays them out: the same pages of sites and ores for every
/// lord, with the lord's own city on the first page of its area.
namespace areas {

constexpr int kAreas = 13;
constexpr int kPages = 5;

bool IsArea(int area);
/// The nine locations of that page, or none for a page outside the area.
std::optional<std::vector<SAreaLocInfo>> Page(const Lord& lord, int area, int page);
/// The location with that id in that area.
std::optional<SAreaLocInfo> Location(const Lord& lord, int area, int locId);
/// The details of a city site that a city stands on.
std::optional<SAreaSiteInfo> Site(const Lord& lord, int area, int locId);
/// The details of an ore location that nobody holds.
std::optional<SAreaOreLocDetail> FreeOre(const Lord& lord, int area, int locId);
/// The details of an ore location that a player holds, the lord itself or another.
std::optional<SAreaOreLocOccupant> HeldOre(const Lord& lord, int area, int locId);

} // namespace areas
} // namespace server
