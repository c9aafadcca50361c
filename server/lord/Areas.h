#pragma once

#include "protocol/Area.h"
#include "protocol/Areas.h"
#include "server/Lord.h"
#include "server/lord/Fight.h"

#include <optional>

namespace server {

/// The areas of the world map as the practice server lays them out: the same pages of sites and ores for every
/// lord, with the lord's own city on the first page of its area.
namespace areas {

constexpr int kAreas = 13;
/// More pages than the client's page cache holds, so that paging through an area drops pages from it.
constexpr int kPages = 12;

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

/// What a lord meets who pillages a location: who defends it, and what a victory takes from it.
struct Raid {
    FightSide defenders;
    int silver = 0;
    int killValue = 0;
};
/// The raid on a held city or on an ore; none for a free site, the lord's own city or a location that is not there.
std::optional<Raid> RaidOn(const Lord& lord, int area, int locId);

} // namespace areas
} // namespace server
