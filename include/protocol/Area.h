#pragma once

/// The records of an area's map: its pages of nine locations, and the details of one city site.

#include "protocol/Wire.h"

namespace AreaLocKind {
enum Id : int32_t { CitySite = 0, CopperOre = 1, SilverOre = 2, GoldOre = 3 };
}

/// A page shows this many locations.
constexpr int kAreaPageLocs = 9;

#pragma pack(push, 1)
/// One location on a page of an area.
struct SAreaLocInfo {
    int32_t locId;    ///< -1: no location
    int32_t kind;     ///< `AreaLocKind`
    int32_t occupant; ///< above 0 when a city stands on the site
    FixedText<33> name;
    int32_t cityLevel;
    int32_t seventhLevelLook; ///< above 0: the city is drawn as a seventh-level one
};

/// What the area shown first and the area restored start with; the locations of the current page follow.
struct SAreaHead {
    int32_t areaId;
    int32_t pageCount;
    int32_t pageId;
};

/// What one page starts with; its locations follow.
struct SAreaPageHead {
    int32_t unused;
    int32_t pageId;
};

/// The question for one page, or for one location (then the second field is the location id).
struct SAreaAsk {
    int32_t areaId;
    int32_t id;
};

/// One cell of a formation, as a city site's details and an ore holder's record show it.
struct SFormationGirdInfo {
    uint8_t released; ///< 0: the cell is not released yet
    uint8_t unlocked; ///< 0: locked
    int32_t imageId;  ///< The picture of the hero placed there; 0 or below for none.
    uint8_t rest[37];
};

/// The part of a city site's details that the window keeps.
struct SAreaSiteOwner {
    int32_t state; ///< 1: the owner is pursued, not pillaged
    int32_t actorId;
    FixedText<33> name;
    uint8_t unused[4];
    int32_t level;
    int32_t country; ///< 1 to 3
    int32_t power;
    int32_t online;
    int32_t silverShare;
    int32_t killValue;
    int32_t hasMaster;
    FixedText<33> masterName;
};

/// The details of one city site: who holds it and how it is defended.
struct SAreaSiteInfo {
    uint8_t unused;
    SAreaSiteOwner owner;
    int32_t rank;
    FixedText<33> title;
    SFormationGirdInfo cells[kAreaPageLocs];
};
#pragma pack(pop)
static_assert(sizeof(SAreaLocInfo) == 53);
static_assert(sizeof(SAreaHead) == 12);
static_assert(sizeof(SAreaPageHead) == 8);
static_assert(sizeof(SAreaAsk) == 8);
static_assert(sizeof(SFormationGirdInfo) == 43);
static_assert(sizeof(SAreaSiteOwner) == 106);
static_assert(sizeof(SAreaSiteInfo) == 531);
