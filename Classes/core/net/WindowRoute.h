#pragma once

#include "protocol/Wire.h"

/// One row of a sink's table: the payload of a sub id goes as a window event to that window on the desktop of
/// every live scene, and is lost where the window is not open.
struct SWindowRoute {
    uint8_t subId;
    unsigned window;
    unsigned event;
};

/// Follows every row of the message's sub id, from top to bottom.
void RouteToWindows(std::span<const SWindowRoute> routes, Bytes message);
