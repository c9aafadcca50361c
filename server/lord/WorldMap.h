#pragma once

#include "server/Lord.h"

namespace server {

/// The thirteen cities, with ids from 1.
void StartWorldMap(Lord& lord);
void SendWorldMap(Lord& lord);

} // namespace server
