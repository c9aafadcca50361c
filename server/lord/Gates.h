#pragma once

#include "server/Lord.h"

namespace server {

/// The gates of one city and mode (1 to 3) have consecutive ids; `number` counts from 1.
constexpr int GateId(int city, int mode, int number)
{
    return 100 * city + 20 * (mode - 1) + number;
}

/// Tells the client after a gate was changed by hand.
void SendGate(Lord& lord, const STollGateWithDetail& gate);

void StartGates(Lord& lord);
void SendGates(Lord& lord);

} // namespace server
