#pragma once

#include "protocol/Wire.h"

/// One row of a sink's table: the payload of a sub id goes to a window as a window event.
struct SWindowRoute {
    enum Delivery {
        IfOpen,    ///< to that window on every live scene; lost when it is open nowhere
        Opening,   ///< the window is first opened on the running scene
        NoPayload, ///< as IfOpen, with the event alone
    };

    uint8_t subId;
    unsigned window;
    unsigned event;
    Delivery delivery = IfOpen;
};

/// Follows every row of the message's sub id, from top to bottom.
void RouteToWindows(std::span<const SWindowRoute> routes, Bytes message);
