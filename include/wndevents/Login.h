#pragma once

/// The server-selection window.
namespace SelectServerEvent {
enum Id : unsigned {
    RebuildList = 1,
};
}

/// The lord-creation window.
namespace CreateLordEvent {
enum Id : unsigned {
    SuggestedName = 11, ///< a text
    EnableName = 222,   ///< data: whether the name box takes input
};
}
