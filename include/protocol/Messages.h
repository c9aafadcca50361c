#pragma once

#include <cstddef>
#include <cstdint>

// Every message begins with a main id and a sub id. In each family below, what the client sends comes
// first and what the server sends after it.

#pragma pack(push, 1)
struct SMessageHead {
    uint8_t mainId;
    uint8_t subId;
};
#pragma pack(pop)
static_assert(sizeof(SMessageHead) == 2);

/// The most that one frame carries, and so the longest message the client can send.
inline constexpr size_t kMaxMessageSize = 1024;

namespace MainId {
enum Id : uint8_t {
    Login = 1,
    Chat = 3,
    Thing = 5,
    Interact = 6,
    Battle = 7,
    Error = 8, ///< a text to show, whatever the sub id
    Container = 9,
    Report = 11,
    Area = 15,
    Compose = 16,
    Sort = 17,
    Activity = 19,
    Yamen = 20,
    Payment = 30, ///< from the operator's payment service, not from a client
};
}

/// Main id 1: ids below 60 travel on the login link, the others on the scene link.
namespace LoginMsg {
enum Id : uint8_t {
    Register = 1,
    LoginByName = 3,
    LoginBySdk = 7,
    AskServerList = 9,
    EnterServer = 11,
    Introduce = 60,
    CreateLord = 63,

    LoginByNameResult = 4,
    RegisterResult = 5,
    SystemRegisterResult = 6,
    LoginBySdkResult = 8,
    ServerList = 10,
    ConnectOrder = 12,
    NoLord = 62,
    CreateLordResult = 64,
    SuggestedName = 66,
    LordReady = 67,
};
}

/// Main id 3, both ways: the sub id is the channel.
namespace ChatMsg {
enum Id : uint8_t { World = 0, Private = 2, Country = 3, System = 4 };
}

/// Main id 5.
namespace ThingMsg {
enum Id : uint8_t {
    Command = 4, ///< a 16-bit command id and the command's fields

    PrivateContext = 1,
    PublicContext = 2,
    Action = 5,
    ChangeMap = 6,
    LookedAtContext = 9, ///< the public context of a thing that stays off the map
};
}

/// Main id 6.
namespace InteractMsg {
enum Id : uint8_t {
    Request = 1,

    Window = 1, ///< the XML description of a window
    LoadStart = 2,
    LoadFinish = 3,
};
}

/// The first field of InteractMsg::LoadStart and InteractMsg::LoadFinish.
namespace LoadKind {
enum Id : uint16_t {
    LoginGame = 1,
    BackCity = 2,
    EntryArea = 3,
    EntryExpedition = 4,
    EntryBattle = 5,
    EntryArena = 6,
    EntryAreaFight = 7,
    EntryExpeditionFight = 8,
    EntryBattleFight = 9,
    EntryArenaFight = 10,
    BackArea = 11,
    BackExpedition = 12,
    BackBattle = 13,
    BackArena = 14,
    EntryHunter = 15,
    GeneralLayer = 16,
    ShamLoadLayer = 17, ///< the waiting overlay
};
}

/// Main id 7.
namespace BattleMsg {
enum Id : uint8_t { Record = 1 };
}

/// Main id 8. The client does not look at the sub id.
namespace ErrorMsg {
enum Id : uint8_t { Text = 0 };
}

/// Main id 9.
namespace ContainerMsg {
enum Id : uint8_t {
    MoveGoods = 0,
    MoveAllGoods = 1,
    DestroyGoods = 2,
    Open = 5,
    Close = 6,
    UseGoods = 7,

    SlotUpdate = 4,
    SizeChange = 8,
};
}

/// Main id 11, from the server only. The interact request "14?1=n" asks for report n.
namespace ReportMsg {
enum Id : uint8_t {
    ColdTime = 1,
    UpGradeBuildingPriceAndCD = 2,
    LevyInfo = 3,
    DisscussPolitical = 4,
    BuyArenaFightTimesPrice = 5,
    BuyBuildQueuePrice = 6,
    BuyTrainTuFeiQueue = 7,
    GrogShopInfo = 8,
    HeroSynopsis = 9,
    BMState = 10,
    BMGoods = 11,
    BMClearGoods = 12,
    LuckDrawSence = 13,
    LuckDrawResult = 14,
    GhostTreasuryInit = 15,
    GhostTreasuryResult = 16,
    EverydaySignedSence = 17,
    EverydaySignedResult = 18,
    ArenaAward = 19,
    DrawRewardTaskSence = 20,
    BuyArmyOrder = 21,
    Master = 22,
    FailGeneral = 23,
    BuySubordinateLocNeedGold = 24,
    BuyBattleTimesPrice = 25,
    OnLineGiftsPaketSenceContext = 26,
    OnHook = 27,
    StartOnHook = 28,
    StopOnHook = 29,
    OnHookResult = 30,
    SpeedOnHookResult = 31,
    SpeedOnHookNeedGold = 32,
    BuyPacketGirdNeedGold = 33,
    BuyHuntTimesNeedGold = 34,
    HuntPrize = 35,
    WateringList = 36,
    BeWaterList = 37,
    WaterFriend = 38,
    BatchWater = 39,
    ShakeMoneyTreeNeedGold = 40,
    ShakeMoneyTreeResult = 41,
    BatchShakeMoneyTreeResult = 42,
    BatchGhostTreasuryResult = 43,
    Liveness = 44,
    ClearKillValuePrice = 45,
    TrainingSceneContext = 46,
};
}

/// Main id 15.
namespace AreaMsg {
enum Id : uint8_t {
    AskInfo = 10,
    MoveIn = 12,
    Enter = 14,
    AskPage = 16,
    Develop = 18,
    AskLocation = 20,
    Restore = 22,

    Info = 11,
    MoveInResult = 13,
    Entered = 15,
    Page = 17,
    DevelopResult = 19,
    Location = 21,
    Restored = 23,
};
}

/// Main id 16: strengthening equipment and upgrading magic weapons.
namespace ComposeMsg {
enum Id : uint8_t {
    Perform = 0,
    AskContext = 1,

    Context = 2,
    Result = 3,
};
}

/// Main id 17: rankings.
namespace SortMsg {
enum Id : uint8_t {
    AskPower = 20,
    AskLotteryPoints = 24,
    AskLotteryAwards = 26,
    AskArenaOpponents = 28,
    AskArenaHeroes = 30,
    AskGateStars = 32,
    AskHunting = 34,
    AskGoldSpent = 36,
    AskWealth = 38,
    AskReputation = 40,

    Power = 21,
    LotteryPoints = 25,
    LotteryAwards = 27,
    ArenaOpponents = 29,
    ArenaHeroes = 31,
    GateStars = 33,
    Hunting = 35,
    GoldSpent = 37,
    Wealth = 39,
    Reputation = 41,
};
}

/// Main id 19, from the server only.
namespace ActivityMsg {
enum Id : uint8_t { Add = 101, Del = 102 };
}

/// Main id 20.
namespace YamenMsg {
enum Id : uint8_t {
    AskWanted = 10,
    Accept = 12,
    AskArrested = 14,
    AskAccepted = 16,

    Wanted = 11,
    AcceptResult = 13,
    Arrested = 15,
    Accepted = 17,
    ClearArrestedShow = 18,
    ArrestedShow = 19,
};
}
