#pragma once

#include "server/Lord.h"

namespace server {

/// Does nothing for a lord that has its tree.
void PlantMoneyTree(Lord& lord, int level = 1);
/// Raises the tree's level as often as the experience allows.
void GrowMoneyTree(Lord& lord, int exp);

void StartMoneyTree(Lord& lord);
void SendMoneyTree(Lord& lord);

} // namespace server
