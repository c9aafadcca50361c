#pragma once

/// The hero attribute window.
namespace HeroEvent {
enum Id : unsigned {
    ShowTraining = 22,
    GotoEquipment = 23,   ///< a goods UID
    ShowEquipmentOf = 24, ///< length: the item of the hero list
    BuyTrainingQueue = 25,
    ShowTrainingOf = 26, ///< length: the item of the hero list
    ShowFoster = 27,
    TrainingChanged = 29, ///< the global client holds a new training record
};
}
