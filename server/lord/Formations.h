#pragma once

#include "server/Lord.h"

namespace server {

/// A formation has the id of the science that raises it: this one and the seven after it.
constexpr int kFirstFormation = 500;

SNineGirdRecord& BattleFormation(Lord& lord);
/// The cell at that grid position, or null.
SNineGirdCell* FindCell(SNineGirdRecord& formation, int gridId);
/// Teaches the lord the formation, or changes its level; higher levels open more cells.
void SetFormationLevel(Lord& lord, int id, int level);
/// Tells the client after a formation was changed by hand.
void SendFormation(Lord& lord, const SNineGirdRecord& formation);

void StartFormations(Lord& lord);
void SendFormations(Lord& lord);

} // namespace server
