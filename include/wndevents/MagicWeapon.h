#pragma once

#include "protocol/Things.h"

/// The magic weapon window.
namespace MagicWeaponEvent {
enum Id : unsigned {
    UpgradeResult = 5,
    UpgradeClosed = 6,
    ShowWeapon = 23, ///< a weapon UID
};
}

/// The magic weapon upgrade window.
namespace MagicWeaponUpgradeEvent {
enum Id : unsigned {
    Context = 4,
    SetWeapon = 5, ///< a weapon UID
    Start = 6,
    Confirmed = 7, ///< data: the state of the check box
    Clear = 8,
};
}

/// The window that puts a magic weapon on a hero.
namespace MagicWeaponEquipEvent {
enum Id : unsigned {
    Show = 25,
};
}

#pragma pack(push, 1)
/// What `MagicWeaponEquipEvent::Show` carries: the hero and one weapon.
struct SMagicWeaponEquipContext {
    int32_t heroId = -1; ///< the hero's database id
    int32_t unused1 = 0;
    Uid weaponUid = kNoUid;
    uint8_t equipped = 0; ///< non-zero: the hero wears this weapon
    uint8_t unused2[7] = {};
};
static_assert(sizeof(SMagicWeaponEquipContext) == 24);
#pragma pack(pop)
