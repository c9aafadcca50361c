#pragma once

/// The arena window.
namespace ArenaEvent {
enum Id : unsigned {
    Opponents = 36,
    Award = 38,
    FightBought = 80, ///< the player has agreed to pay for a challenge
};
}

/// The arena's hero ranking.
namespace ArenaHeroesEvent {
enum Id : unsigned {
    Ranking = 37,
};
}
