#pragma once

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
