#pragma once

#include "protocol/MoneyTree.h"
#include "server/Lord.h"

#include <set>
#include <vector>

namespace server {

/// What a lord has done for the trees of its friends today, and who has watered its own tree; a `Lord::State`.
struct MoneyTreeVisits {
    std::set<int> friendsWatered;
    std::vector<SBeWateredRecord> records; ///< the newest first
    bool started = false;
};

/// Does nothing for a lord that has its tree.
void PlantMoneyTree(Lord& lord, int level = 1);
/// Raises the tree's level as often as the experience allows.
void GrowMoneyTree(Lord& lord, int exp);

void StartMoneyTree(Lord& lord);
void SendMoneyTree(Lord& lord);

} // namespace server
