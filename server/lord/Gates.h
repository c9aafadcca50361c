#pragma once

// The expedition: chapters of cities, each city with gates in three modes, and the campaign battles between the
// cities. A city opens when the last gate of the city before it falls in the first mode; a mode opens when the
// last gate of the mode before it falls; a gate opens when the one before it falls.

#include "server/Lord.h"
#include "server/lord/Fight.h"

namespace server {

constexpr int kExpeditionChapters = 3;
constexpr int kCitiesPerChapter = 4;
constexpr int kGateModes = 3;
constexpr int kBattlesPerChapter = 3;

/// `index` counts from 1 within its chapter. The cities of the third chapter warn of heroes that have caught
/// up with the main city.
constexpr int ExpeditionCityId(int chapter, int index)
{
    return 1000 + 25 * (chapter - 1) + index;
}

/// The last digit of a gate id is its place on the gate map: 1 to 9, then 0 for the tenth.
constexpr int GateId(int city, int mode, int number)
{
    return 1000 + 100 * (city - 1000) + 30 * (mode - 1) + number;
}

/// How many gates a city has in that mode.
int GateCount(int mode);

/// Campaign battles are numbered from this one over the whole expedition.
constexpr int kFirstCampaignBattle = 101;
constexpr int CampaignBattleId(int number)
{
    return 2000 + number;
}

/// The stars that a chapter must have collected for its n-th battle (from 1) to open.
constexpr int BattleStars(int n)
{
    return 30 * n;
}

/// A campaign battle has gates of its own, which the client finds by the battle's id in place of a city's.
constexpr int kGatesPerBattle = 4;
constexpr int CampaignGateId(int battleId, int index)
{
    return 30000 + 10 * (battleId - CampaignBattleId(kFirstCampaignBattle - 1)) + index;
}
/// The battle of a campaign gate, or 0 for any other gate.
int BattleOfGate(int gateId);
/// The side that holds a campaign gate; no fighters for another gate.
FightSide CampaignGateSide(int gateId);
/// Takes one attempt from a campaign gate, and once it is won it can be attacked no more; tells the client.
void SettleCampaignGate(Lord& lord, int gateId, bool won);

/// Tells the client after a gate was changed by hand.
void SendGate(Lord& lord, const STollGateWithDetail& gate);

void StartGates(Lord& lord);
void SendGates(Lord& lord);
/// The open cities and all campaign battles, as places of the world map.
void SendExpedition(Lord& lord);

/// What changed when a gate fell.
struct GateWon {
    bool firstTime = false;
    int newMode = 0; ///< a mode of the same city that opened
    int newCity = 0; ///< a city that opened
};

/// Takes one attempt from the gate and, when it was won, keeps the better rating (1 to 5) and opens what follows;
/// tells the client.
GateWon SettleGate(Lord& lord, int gateId, bool won, int rating);
/// Gives the gate its attempts back.
void ResetGate(Lord& lord, int gateId);

/// The side that holds the gate: its enemies, with names, figures and strength. No fighters for an unknown gate.
FightSide GateSide(int gateId);
int GateLevel(int gateId);
/// The heroes of the lord's battle formation, where they stand.
FightSide LordSide(Lord& lord);

} // namespace server
