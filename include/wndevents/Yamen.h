/*
 * Numbers events for one window only; other windows reuse 4 to 8.
 */
#pragma once

/// The yamen window.
namespace YamenEvent {
enum Id : unsigned {
    WantedPage = 4,
    ArrestedList = 5,
    WantedAccepted = 6,
    AcceptedPage = 7,
    ClearKillValue = 8,
};
}
