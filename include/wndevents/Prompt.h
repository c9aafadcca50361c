#pragma once

/// The confirm window. Prices come from the server as bytes.
namespace PromptEvent {
enum Id : unsigned {
    ClearCoolDownPrice = 8,
    BuildQueuePrice = 9,
    ReplaceMaterialPrice = 10, ///< data: the price
    ClearKillValuePrice = 11,
    BattleTimesPrice = 65,
    PrisonCellPrice = 68,
    TrainingQueuePrice = 72,
    MasterId = 79, ///< data: the id of the master
    ArenaFightPrice = 80,
    BuyVip = 100, ///< asks the player to buy a VIP level
    FinishOnHookPrice = 94,
    BagCellsPrice = 96,
    ArmyOrdersPrice = 201,
};
}
