#pragma once

// The ways on from a battle's result that the result windows of a won and of a lost battle share.

class XWindow;

namespace FightResultWays {

/// Asks to go back to where the battle came from, by the battle mode.
void SendBack();
/// Attacks the same campaign gate again; only a battle from the gate map can. Answers whether it went out.
bool AttackAgain();
/// Has the battle window (window 300 of the result window's desktop) play the battle again. False without one.
bool Replay(XWindow* battleWindow);

} // namespace FightResultWays
