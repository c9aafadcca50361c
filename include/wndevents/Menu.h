#pragma once

/// The main menu.
namespace MenuEvent {
enum Id : unsigned {
    ActivityAdded = 2,
    ActivityRemoved = 3, ///< data: the id of the activity
    OnlineGift = 66,
    OpenMainCity = 67,
    LayOutIcons = 75,
    EquipmentChanged = 999,
};
}
