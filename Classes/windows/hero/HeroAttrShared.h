#pragma once

// What the pages of the hero window, kept in files of their own, share.

#include "engine/Geometry.h"
#include "ui/XPanel.h"

class IThing;
class XViewbox;
class XViewBoxs;

namespace heroattr {

using engine::colors::kRed;

/// Whether the hero is the lord's own, shown as the lord.
bool IsOwnHero(const IThing* hero);
/// The level of the lord's main castle; 0 without one.
int MainCityLevel();
/// The cell of that index in the grid, or null.
XViewbox* CellOf(XViewBoxs* grid, int index);
/// Empties a goods cell: no picture, cover, text or selection.
void ClearCell(XViewbox& cell);
/// A control of the panel of that training mode.
ControlPath ModeChild(int mode, int child);

} // namespace heroattr
