#pragma once

#include "server/Lord.h"

namespace server {

/// By `en_BuildingID_`; 0 for one that is not built.
int BuildingLevel(const Lord& lord, int buildingId);
Building* FindBuildingByUid(Lord& lord, Uid uid);
/// Builds it, or changes its level and announces the upgrade.
void SetBuildingLevel(Lord& lord, int buildingId, int level);

void StartBuildings(Lord& lord);
void SendBuildings(Lord& lord);

} // namespace server
