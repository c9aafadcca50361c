#pragma once

// The ways on from a battle's result that the result windows of a won and of a lost battle share.

#include "engine/Geometry.h"
#include "world/battle/FightRecord.h"

#include <span>

class XWindow;

namespace FightResultWays {

/// Asks to go back to where the battle came from, by the battle mode.
void SendBack();
/// Attacks the same campaign gate again; only a battle from the gate map can. Answers whether it went out.
bool AttackAgain();
/// Has the battle window (window 300 of the result window's desktop) play the battle again. False without one.
bool Replay(XWindow* battleWindow);

/// A prize that a result window lists: the field of the result that holds it, and its icon.
struct SPrize {
    int SFightResult::*field;
    const char* picture;
};

/// How a result window lines its prizes up: each that is above 0 gets its icon and its number, one step further
/// along than the one before.
struct SPrizeRow {
    std::span<const SPrize> order;
    engine::Point first;
    float step = 0;
    engine::Point textOffset;
    engine::Point textAnchor;
    bool plusSign = false; ///< Before the number.
};

/// Adds the row to the window; false when no prize is above 0.
bool AddPrizes(XWindow& window, const SFightResult& result, const SPrizeRow& row);

} // namespace FightResultWays
