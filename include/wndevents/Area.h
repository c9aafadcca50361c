#pragma once

/// The world map.
namespace WorldMapEvent {
enum Id : unsigned {
    MoveInResult = 51,
};
}

/// The map of one area.
namespace AreaMapEvent {
enum Id : unsigned {
    Entered = 52,
    Page = 54,
    Restored = 60,
};
}

/// The window that describes an area.
namespace AreaInfoEvent {
enum Id : unsigned {
    Info = 50,
    MoveInResult = 51,
    SetArea = 53, ///< data: the area id, length: its country
};
}

/// The window that develops an area.
namespace AreaDevelopEvent {
enum Id : unsigned {
    SetArea = 53, ///< data: the area id
    Result = 55,
};
}

/// The three location windows: city site, free ore and occupied ore.
namespace AreaLocationEvent {
enum Id : unsigned {
    SetLocation = 53, ///< data: the area id, length: the location id
    Details = 59,
};
}
