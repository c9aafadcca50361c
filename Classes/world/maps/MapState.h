#pragma once

/// Where the player is on the maps outside the city. Scenes, windows and scripts share this, and it is how a scene
/// finds its way back to the same page after a battle.

#include <cstdint>

/// The road that led into a battle.
namespace FightMode {
enum Type : int { City = 0, Area = 1, Gate = 2, Campaign = 3, Arena = 4 };
}

struct SAreaData {
    int32_t areaId = 0; ///< Below 1: none is remembered.
    int32_t pageId = 0;
};

struct SExpeditionData {
    int32_t cityId = 0;
    int32_t gateId = 0;     ///< The selected gate.
    int32_t gateRating = 0; ///< Of the gate attacked last; it decides whether the battle may be skipped.
    int32_t chapter = 0;
    int32_t gateMode = 0;         ///< 1 to 3.
    bool watchesStrategy = false; ///< The battle is somebody's recorded one, not an attack.
};

struct SExpeditionUnlockData {
    int32_t newCityId = 0;  ///< A city that has just been opened.
    int32_t lastCityId = 0; ///< The city that the gate map showed last, and what it found open there.
    bool secondModeOpen = false;
    bool thirdModeOpen = false;
};

struct SBattleData {
    int32_t battleId = 0; ///< The campaign battle whose gates are shown.
};

inline int g_iFightMode = FightMode::City;
inline SAreaData g_AreaDate;
inline SExpeditionData g_ExpedtionData;
inline SExpeditionUnlockData g_ExpeditionUnlockData;
inline SBattleData g_BattleData;
