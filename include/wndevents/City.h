#pragma once

/// The main city window.
namespace MainCityEvent {
enum Id : unsigned {
    UpgradeSent = 7,
    Master = 76,
    Vassals = 77,
};
}

/// The eight building upgrade windows.
namespace BuildingUpgradeEvent {
enum Id : unsigned {
    SetBuilding = 6, ///< a building UID
    Condition = 7,
    SetBuildingByDbId = 111, ///< data: the database id
};
}

/// The levy and governor window.
namespace LevyEvent {
enum Id : unsigned {
    Discussion = 15,
    ShowLevy = 17, ///< with or without the levy record
    ShowGovernor = 19,
};
}

/// The window of the lord's master.
namespace MasterEvent {
enum Id : unsigned {
    Master = 76,
    Close = 78,
};
}

/// The window of a vassal.
namespace VassalEvent {
enum Id : unsigned {
    Vassals = 77,
    Close = 78,
};
}

/// The money tree window.
namespace MoneyTreeEvent {
enum Id : unsigned {
    FriendList = 52,
    FriendWatered = 53,
    AllWatered = 54,
    WateringRecords = 55,
    ShakeCosts = 56,
    ShakeResult = 57,
    BatchShakeResult = 58,
};
}

/// The black market.
namespace BlackMarketEvent {
enum Id : unsigned {
    BoxStates = 20,
    Goods = 21,
    ClearGoods = 22,
};
}

/// The window that sells army orders.
namespace ArmyOrderEvent {
enum Id : unsigned {
    Price = 73,
};
}
