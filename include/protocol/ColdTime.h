#pragma once

#include <cstdint>

enum en_ColdID : unsigned {
    en_ColdID_AssessUpon = 6,
    en_ColdID_TuFei = 7,
    en_ColdID_Strengthen = 8,
    en_ColdID_AreaProtect = 9,
    en_ColdID_Arena = 10,

    // Not offered to scripts.
    en_ColdID_FirstBuildingQueue = 1,
    en_ColdID_LastBuildingQueue = 4,
    en_ColdID_WaterMoneyTree = 11,
    en_ColdID_AppealToMaster = 12,
};

namespace ColdState {
enum : uint16_t {
    Running = 1,  ///< Time adds up, but the action is still allowed.
    Blocking = 2, ///< The action waits until the time has run out.
};
}

#pragma pack(push, 1)
/// One cool-down; `Action::ColdTime` carries a list of them.
struct SColdTimeClientContext {
    uint16_t id;
    int32_t timeLeft; ///< Milliseconds; 0 or less is done.
    uint16_t state;
};
#pragma pack(pop)
static_assert(sizeof(SColdTimeClientContext) == 8);
