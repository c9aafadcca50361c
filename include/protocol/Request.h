#pragma once

/// The command numbers of interact requests; the comments name the values that go with them.
namespace Request {
enum Type : int {
    EnterWorldMap = 2,      ///< a `MapToEnter`
    AskBuildingUpgrade = 5, ///< the building's database id
    AttackGate = 8,         ///< gate id
    AttackBattleGate = 9,   ///< gate id
    ClearCoolDown = 11,     ///< cool-down id
    BuyBuildingQueue = 13,
    AskReport = 14, ///< sub id of the report (`ReportMsg`), and its argument if it has one
    Levy = 15,
    ReceiveSalary = 17,
    AskDiscussion = 18,
    AnswerDiscussion = 19, ///< question id, answer
    AskHeroDetails = 35,   ///< hero id
    BackToCity = 36,
    DrawBlackMarketBox = 37,   ///< box id
    UnlockBlackMarketBox = 38, ///< box id
    KeepBlackMarketGoods = 39,
    SellBlackMarketGoods = 40,
    AskLottery = 41,
    DrawLottery = 42, ///< 0 free, 1 bought
    TakeLotteryPrize = 43,
    RefreshLottery = 44,
    AskGhostDraw = 49,
    StrikeJar = 50,           ///< big jar (0 or 1), soul kind
    StrikeJarWithHammer = 51, ///< big jar (0 or 1), soul kind
    Pillage = 52,             ///< area id, site id
    AskCheckIn = 53,
    CheckIn = 54,
    AskArenaAward = 60,
    TakeArenaAward = 61,
    Challenge = 63,  ///< opponent's actor id, bought (0 or 1)
    LeaveFight = 64, ///< a `FightLeftFor`
    BackToArena = 65,
    AcceptGrantTask = 66, ///< task id
    GiveUpGrantTask = 67, ///< task id
    ClaimGrantTask = 68,  ///< task id
    RefreshGrantTasks = 69,
    BuyGrantTaskTimes = 70,
    ClaimVipGift = 71,  ///< VIP level
    BuyArmyOrders = 81, ///< count
    BuyTrainingQueue = 82,
    AskMasterOrVassals = 83,
    ReleaseVassal = 84,     ///< vassal id
    CollectFromVassal = 85, ///< vassal id
    BuyOffMaster = 86,      ///< master id
    OpenPrisonCell = 87,
    WatchStrategy = 88,   ///< gate id
    ResetBattleGate = 89, ///< gate id
    AskOnlineGift = 90,
    TakeOnlineGift = 91,
    AskOnHook = 95,     ///< gate id
    StartOnHook = 96,   ///< gate id, fights
    StopOnHook = 97,    ///< gate id
    FinishOnHook = 110, ///< on-hook id
    StartHunt = 111,
    ReportHuntScore = 112, ///< score
    AskFriendTrees = 113,
    WaterOwnTree = 114,
    WaterFriendTree = 115, ///< friend id
    WaterAllTrees = 116,
    AskWateringRecords = 117,
    ShakeTree = 118,
    AskSecretary = 119,
    ClaimSecretaryPrize = 120, ///< prize number
    ShakeTreeInBatch = 121,
    ClearKillValue = 122,
    Revolt = 123,
    Appeal = 124,
    /// What the windows that the practice server sends link to.
    AboutActivity = 150, ///< activity id
    RunErrand = 160,     ///< the window that the steward's errand opens
    LeaveBank = 199,
};
} // namespace Request

/// The value of `Request::EnterWorldMap`: which of the two maps.
namespace MapToEnter {
enum : int { WorldMap = 1, Expedition = 2 };
}

/// The value of `Request::LeaveFight`: the map that the lord goes back to.
namespace FightLeftFor {
enum : int { Area = 1, Expedition = 2 };
}
