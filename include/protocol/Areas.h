#pragma once

#include "protocol/Area.h"
#include "protocol/Wire.h"

/// The land of an area, as `SAreaInfoContext::landKind` gives it.
namespace AreaLand {
enum : int32_t { Barren = 1, Ordinary = 2, Rich = 3 };
}

/// The kind of an ore location.
namespace OreKind {
enum : uint8_t { Copper = 1, Silver = 2, Gold = 3 };
}

#pragma pack(push, 1)
/// `AreaMsg::Info`: what the area window shows of one area.
struct SAreaInfoContext {
    int32_t areaId;
    FixedText<33> name;
    int32_t cityLevel; ///< The main-city level that moving in asks for.
    int32_t figureA;
    int32_t percentB;
    int32_t landKind; ///< `AreaLand`
    int32_t percentC;
};

/// `SMoveInAreaResult::code`; 5 is not used.
namespace MoveInCode {
enum : int32_t {
    Moved = 0,
    CityTooLow = 1,
    AreaFull = 2,
    OtherCountry = 3,
    AlreadyThere = 4,
    CoolingDown = 6,
    AreaLocked = 7,
    NoSuchArea = 8,
};
}

/// The code of `AreaMsg::DevelopResult`, which comes between the area and the silver (three int32).
namespace DevelopCode {
enum : int32_t { Done = 0, NotEnoughSilver = 1, OverLimit = 2, NotOwnArea = 3 };
}

/// `AreaMsg::MoveInResult`.
struct SMoveInAreaResult {
    int32_t code; ///< `MoveInCode`
    int32_t areaId;
    int32_t extra;
};

/// A free ore location: its name and what it yields.
struct SAreaOreLocDetailInfo {
    FixedText<33> name;
    int32_t outputPerHour;
};

/// `AreaMsg::Location` for a free ore location.
struct SAreaOreLocDetail {
    uint8_t kind; ///< `OreKind`
    SAreaOreLocDetailInfo info;
};

/// `AreaMsg::Location` for an ore location that a player holds.
struct SAreaOreLocOccupant {
    uint8_t kind;     ///< `OreKind`
    int32_t holderId; ///< The holder's actor id; 0 for none.
    FixedText<33> holderName;
    int32_t figureA;
    int32_t country;
    int32_t secondsLeft;
    int32_t outputPerHour;
    int32_t figureB;
    int32_t online; ///< 1 or more: online
    int32_t figureC;
    FixedText<33> secondName;
    SFormationGirdInfo cells[9];
};
#pragma pack(pop)
static_assert(sizeof(SAreaInfoContext) == 57);
static_assert(sizeof(SMoveInAreaResult) == 12);
static_assert(sizeof(SAreaOreLocDetailInfo) == 37);
static_assert(sizeof(SAreaOreLocDetail) == 38);
static_assert(sizeof(SAreaOreLocOccupant) == 486);
