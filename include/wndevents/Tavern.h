#pragma once

/// The tavern window.
namespace TavernEvent {
enum Id : unsigned {
    HeroList = 12,
    HeroSynopsis = 13,
};
}

/// The ghost draw window.
namespace GhostShopEvent {
enum Id : unsigned {
    Costs = 34,
    Result = 35,
    BatchResult = 50,
    DrawBought = 51,
    AskAgain = 52, ///< length: the state of the check box
};
}
