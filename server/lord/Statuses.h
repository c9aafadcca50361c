#pragma once

#include "server/Lord.h"

namespace server {

/// By `StatusType`. Does nothing while the lord has a status of that type.
void AddStatus(Lord& lord, int type, std::chrono::seconds time);
void RemoveStatus(Lord& lord, int type);

void StartStatuses(Lord& lord);
void SendStatuses(Lord& lord);

} // namespace server
