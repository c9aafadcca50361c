#pragma once

#include "protocol/Wire.h"

#include <cstdint>

/// What a thing is. The client has no monsters and no logic things; their contexts are dropped.
enum ThingClassId {
    en_ThingActor = 1,
    en_ThingHero = 2,
    en_ThingBuilding = 3,
    en_ThingMonster = 4,
    en_ThingTaskNpc = 5,
    en_ThingGoods = 6,
    en_ThingLogic = 7,
    en_ThingMoneyTree = 8,
};

namespace GoodsKind {
enum Id { Equipment = 1, Fragment = 2, MagicWeapon = 3, GoldSilverFruit = 4 };
}

namespace EquipmentType {
enum Id { Weapon = 0, Armour = 1, Horse = 2, Cloak = 3, Book = 4, Tally = 5 };
}

namespace StatusType {
enum Id { RedName = 25, Arrested = 26 };
}

/// The UID that names no thing.
constexpr Uid kNoUid = ~Uid{0};

#pragma pack(push, 1)

/// A tile of the map, row 0 at the top; between a map item and its helper, a pixel.
struct tagPOINTS {
    int16_t x;
    int16_t y;

    friend bool operator==(tagPOINTS a, tagPOINTS b) { return a.x == b.x && a.y == b.y; }
};
static_assert(sizeof(tagPOINTS) == 4);

/// Follows the message head of a private, public or looked-at context; the context is the rest.
struct SThingContextHead {
    uint16_t thingClass;
    Uid uid;
};
static_assert(sizeof(SThingContextHead) == 10);

/// Follows the message head of a server action; the action's data is the rest.
struct SThingActionHead {
    Uid uid;
    uint16_t action;
};
static_assert(sizeof(SThingActionHead) == 10);

/// The own lord's wish to walk.
struct SActorMoveContext_CS {
    tagPOINTS start;
    tagPOINTS target;
};
static_assert(sizeof(SActorMoveContext_CS) == 8);

/// What anybody may see of a lord.
struct SActorPublicContext {
    int32_t userId;
    int32_t actorId;
    FixedText<33> name;
    int32_t headId;
    int32_t figureId;
    int32_t sex;
    int32_t level;
    int32_t occupation;
    int32_t officialTitleId;
    int32_t ownHeroDbId;
    int32_t vipLevel;
    int32_t countryId;
    int32_t areaId;
    int32_t locId;
    tagPOINTS location;
};
static_assert(sizeof(SActorPublicContext) == 89);

/// A lord as its player sees it.
struct SActorPrivateContext {
    SActorPublicContext shown;
    int32_t packetContainerId;
    int32_t packetSize;
    int32_t vipPacketContainerId;
    int32_t armyOrder;
    int32_t armyOrderMax;
    int32_t armyMerit;
    int32_t reputeValue;
    int32_t holdGold;
    int32_t holdSilver;
    int32_t holdSilverMax;
    int32_t blueGhostNum;
    int32_t purpleGhostNum;
    int32_t orangeGhostNum;
    int32_t assessUponTimesCur;
    int32_t assessUponTimesMax;
    int32_t forceAssessUponTimesCur;
    int32_t buildingQueueNum;
    int32_t buildingQueueNumMax;
    int32_t yiZhengTimes;
    int32_t yiZhengTimesMax;
    int32_t recruitNumMax;
    int32_t subordinateNum;
    int32_t subordinateNumMax;
    int32_t receiveSalaryTimes;
    int32_t receiveSalaryTimesMax;
    int32_t trainQueueNum;
    int32_t trainQueueNumMax;
    int32_t luckDrawIntegral;
    int32_t luckDrawFreeTimes;
    int32_t luckDrawFreeTimesMax;
    int32_t luckDrawBuyTimes;
    int32_t arenaFightTimes;
    int32_t arenaFightTimesMax;
    int32_t arenaWinTimes;
    int32_t arenaRanking;
    int32_t acceptRewardTaskTimes;
    int32_t acceptRewardTaskTimesMax;
    int32_t unused1;
    int32_t buyAcceptRewardTaskTimes;
    int32_t refreshRewardTaskListTimes;
    int32_t refreshRewardTaskListTimesMax;
    int32_t buyArmyOrderNum;
    int32_t canBuyArmyOrderNumMax;
    int32_t buyBattleTimesMax;
    int32_t newbieGuideStep;
    int32_t rechargeValue;
    int32_t vipGiftsTaken;
    int32_t unused2;
    int32_t huntTimes;
    int32_t spare215;
    int32_t spare216;
    int32_t huntFreeTimesMax;
    int32_t seedPacketContainerId;
    int32_t shakeTreeTimes;
    int32_t shakeTreeTimesMax;
    int32_t waterTreeTimes;
    int32_t waterTreeTimesMax;
    int32_t spare223;
    int32_t spare224;
    int32_t trainExpBonus;
    int32_t killValue;
    int32_t unused3;
    int32_t showVipMark;
};
static_assert(sizeof(SActorPrivateContext) == 341);

/// What anybody may see of a hero.
struct SHeroPublicContext {
    int32_t heroDbId;
    FixedText<33> name;
    int32_t headId;
    int32_t unused1;
    int32_t isActorHero;
    int32_t ownerId;
    int32_t selfId;
    int32_t occupationId;
    int32_t level;
    int32_t battleValue;
    int32_t qualityId;
    int32_t unused2;
    int32_t hpCur;
    int32_t hpMax;
    int32_t equipContainerId;
    int32_t magicWeaponContainerId;
    int32_t exp;
    int32_t expMax;
    int32_t strength;
    int32_t intellect;
    int32_t leaderAbility;
    int32_t strengthGrow;
    int32_t intellectGrow;
    int32_t leaderAbilityGrow;
    int32_t equipStrengthEff;
    int32_t equipIntellectEff;
    int32_t equipLeaderAbilityEff;
    int32_t physicalAttack;
    int32_t physicalDefence;
    int32_t magicAttack;
    int32_t magicDefence;
    int32_t punctureAttack;
    int32_t punctureDefence;
    int32_t dodgeValueCur;
    int32_t hitValueCur;
    int32_t critValueCur;
    int32_t tenacityValueCur;
    int32_t beatBackValueCur;
    int32_t unused3;
    int32_t bodyFullPicId;
    int32_t recruitFlag;
};
static_assert(sizeof(SHeroPublicContext) == 193);

/// A hero as its lord's player sees it.
struct SHeroPrivateContext {
    SHeroPublicContext shown;
    int32_t trainingFlag;
    int32_t recruitNeedMoney;
};
static_assert(sizeof(SHeroPrivateContext) == 201);

// The remaining classes have one context for owner and public alike.

struct STaskNpcContext {
    int32_t npcId;
    FixedText<37> name;
    int32_t level;
    int32_t unused1;
    int32_t figureId;
    int32_t unused2[2];
    tagPOINTS location;
    float anchorX;
    float anchorY;
};
static_assert(sizeof(STaskNpcContext) == 73);

struct SBuildingContext {
    int32_t dbId;
    int32_t buildingId;
    FixedText<33> name;
    int32_t pictureId;
    int32_t ownerId;
    int32_t level;
    int32_t type;
    int32_t unused;
};
static_assert(sizeof(SBuildingContext) == 61);

struct SMoneyTreeContext {
    int32_t dbId;
    int32_t treeId;
    FixedText<33> name;
    int32_t unused;
    int32_t ownerId;
    int32_t level;
    int32_t exp;
    int32_t expMax;
};
static_assert(sizeof(SMoneyTreeContext) == 61);

/// One attribute bonus of an item; a type of 0 or less marks an empty entry.
struct SPropInfo {
    int32_t type;
    int32_t value;
};
static_assert(sizeof(SPropInfo) == 8);

/// The start of every goods context; `kind` tells which of the four follows.
struct SGoodsHead {
    int32_t goodsId;
    int32_t kind;
    int32_t type;
    FixedText<33> name;
    int32_t quality;
    int32_t number;
    int32_t imageId;
    int32_t needLevel;
    int32_t needOccupation;
    int32_t spare10;
    int32_t spare11;
    int32_t spare12;
    int32_t completeNumber;
    int32_t spare14;
    int32_t spare15;
    int32_t sellPrice;
    int32_t spare17;
    int32_t sortKey;
};
static_assert(sizeof(SGoodsHead) == 101);

struct SEQUIPMENT_PROPERTY_PUBLIC {
    SGoodsHead head;
    int32_t level;
    SPropInfo baseProps[3];
    SPropInfo appendProps[3];
};
static_assert(sizeof(SEQUIPMENT_PROPERTY_PUBLIC) == 153);

struct SMAGICWEAPON_PROPERTY_PRIVATE {
    SGoodsHead head;
    int32_t level;
    int32_t canUpgrade;
    SPropInfo baseProps[2];
};
static_assert(sizeof(SMAGICWEAPON_PROPERTY_PRIVATE) == 125);

struct SFragmentContext {
    SGoodsHead head;
    int32_t value;
    int32_t unused;
    SPropInfo baseProps[3];
};
static_assert(sizeof(SFragmentContext) == 133);

struct SGoldSilverFruitContext {
    SGoodsHead head;
    int32_t level;
    int32_t value1;
    int32_t value2;
};
static_assert(sizeof(SGoldSilverFruitContext) == 113);

/// A status that lies on a lord.
struct SStatusContext {
    int32_t id;
    int32_t type; ///< A `StatusType`.
    int32_t timeLeft;
};
static_assert(sizeof(SStatusContext) == 12);

#pragma pack(pop)
