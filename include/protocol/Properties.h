#pragma once

/// Keys of `IThing::GetPropNum` for lords, heroes and NPCs.
enum CreatureProperty {
    // Lords and heroes.
    en_Creature_PropID_HeadID = 2,
    en_Creature_PropID_iPacketID = 3, ///< The figure shown on the map.
    en_Creature_PropID_Level = 4,
    en_Creature_PropID_Sex = 5,
    en_Creature_PropID_OccupationID = 6,
    en_Creature_PropID_Exp = 8,
    en_Creature_PropID_ExpMax = 9,
    en_Creature_PropID_Hp_Cur = 10,
    en_Creature_PropID_Hp_Max = 11,
    en_Creature_PropID_AngerValue_Cur = 12,
    en_Creature_PropID_AngerValue_Max = 13,
    en_Creature_PropID_Strength = 14,
    en_Creature_PropID_Intellect = 15,
    en_Creature_PropID_LeaderAbility = 16,
    en_Creature_PropID_Strength_Grow = 17,
    en_Creature_PropID_Intellect_Grow = 18,
    en_Creature_PropID_LeaderAbility_Grow = 19,
    en_Creature_PropID_EquipHpMax_Eff = 20,
    en_Creature_PropID_EquipStrength_Eff = 21,
    en_Creature_PropID_EquipIntellect_Eff = 22,
    en_Creature_PropID_EquipLeaderAbility_Eff = 23,
    en_Creature_PropID_EquipDodgeValue_Eff = 24,
    en_Creature_PropID_EquipHitValue_Eff = 25,
    en_Creature_PropID_EquipCritValue_Eff = 26,
    en_Creature_PropID_EquipTenacityValue_Eff = 27,
    en_Creature_PropID_EquipBeatBackValue_Eff = 28,
    en_Creature_PropID_EquipHurtBackValue_Eff = 29,
    en_Creature_PropID_EquipPhysicalAttack_Eff = 30,
    en_Creature_PropID_EquipMagicAttack_Eff = 31,
    en_Creature_PropID_EquipPunctureAttack_Eff = 32,
    en_Creature_PropID_EquipPhysicalDefence_Eff = 33,
    en_Creature_PropID_EquipMagicDefence_Eff = 34,
    en_Creature_PropID_EquipPunctureDefence_Eff = 35,
    en_Creature_PropID_ScienceHpMax_Eff = 36,
    en_Creature_PropID_ScienceDodgeValue_Eff = 37,
    en_Creature_PropID_ScienceHitValue_Eff = 38,
    en_Creature_PropID_ScienceCritValue_Eff = 39,
    en_Creature_PropID_ScienceTenacityValue_Eff = 40,
    en_Creature_PropID_ScienceBeatBackValue_Eff = 41,
    en_Creature_PropID_ScienceHurtBackValue_Eff = 42,
    en_Creature_PropID_SciencePhysicalAttack_Eff = 43,
    en_Creature_PropID_ScienceMagicAttack_Eff = 44,
    en_Creature_PropID_SciencePunctureAttack_Eff = 45,
    en_Creature_PropID_SciencePhysicalDefence_Eff = 46,
    en_Creature_PropID_ScienceMagicDefence_Eff = 47,
    en_Creature_PropID_SciencePunctureDefence_Eff = 48,
    en_Creature_PropID_StatusDodgeValue_Eff = 49,
    en_Creature_PropID_StatusHitValue_Eff = 50,
    en_Creature_PropID_StatusCritValue_Eff = 51,
    en_Creature_PropID_StatusTenacityValue_Eff = 52,
    en_Creature_PropID_StatusBeatBackValue_Eff = 53,
    en_Creature_PropID_StatusHurtBackValue_Eff = 54,
    en_Creature_PropID_StatusPhysicalAttack_Per = 55,
    en_Creature_PropID_StatusMagicAttack_Per = 56,
    en_Creature_PropID_StatusPunctureAttack_Per = 57,
    en_Creature_PropID_StatusPhysicalDefence_Per = 58,
    en_Creature_PropID_StatusMagicDefence_Per = 59,
    en_Creature_PropID_StatusPunctureDefence_Per = 60,
    en_Creature_PropID_OfficialPhysicalAttack_Per = 61,
    en_Creature_PropID_OfficialMagicAttack_Per = 62,
    en_Creature_PropID_OfficialPunctureAttack_Per = 63,
    en_Creature_PropID_OfficialPhysicalDefence_Per = 64,
    en_Creature_PropID_OfficialMagicDefence_Per = 65,
    en_Creature_PropID_OfficialPunctureDefence_Per = 66,
    en_Creature_PropID_Strength_Cur = 67,
    en_Creature_PropID_Intellect_Cur = 68,
    en_Creature_PropID_LeaderAbility_Cur = 69,
    en_Creature_PropID_DodgeValue_Cur = 70,
    en_Creature_PropID_HitValue_Cur = 71,
    en_Creature_PropID_CritValue_Cur = 72,
    en_Creature_PropID_TenacityValue_Cur = 73,
    en_Creature_PropID_BeatBackValue_Cur = 74,
    en_Creature_PropID_HurtBackValue_Cur = 75,
    en_Creature_PropID_PhysicalAttack_Cur = 76,
    en_Creature_PropID_MagicAttack_Cur = 77,
    en_Creature_PropID_PunctureAttack_Cur = 78,
    en_Creature_PropID_PhysicalDefence_Cur = 79,
    en_Creature_PropID_MagicDefence_Cur = 80,
    en_Creature_PropID_PunctureDefence_Cur = 81,
    en_Creature_PropID_PhysicalAttack = 82,
    en_Creature_PropID_MagicAttack = 83,
    en_Creature_PropID_PunctureAttack = 84,
    en_Creature_PropID_PhysicalDefence = 85,
    en_Creature_PropID_MagicDefence = 86,
    en_Creature_PropID_PunctureDefence = 87,
    en_Creature_PropID_EquipContainerID = 88,
    en_Creature_PropID_MagicWeaponContainerID = 89,
    en_Creature_PropID_AngerValueCurUnLimit = 90,
    en_Creature_PropID_AttackType = 91,
    en_Creature_PropID_Base = 92,

    // Lords.
    en_Creature_PropID_UserID = 150,
    en_Creature_PropID_UserName = 151,
    en_Creature_PropID_ActorID = 152,
    en_Creature_PropID_HoldGold = 153,
    en_Creature_PropID_HoldSilver = 154,
    en_Creature_PropID_HoldSilverNotLimit = 155, ///< Writes the silver held; reads as 0.
    en_Creature_PropID_HoldSilverMax = 156,
    en_Creature_PropID_RelateHeroDBID = 157,
    en_Creature_PropID_ArmyOrder = 158,
    en_Creature_PropID_ArmyOrderMax = 159,
    en_Creature_PropID_ArmyMerit = 160,
    en_Creature_PropID_ReputeValue = 161,
    en_Creature_PropID_PacketContainerID = 162,
    en_Creature_PropID_PacketSize = 163,
    en_Creature_PropID_VipPacketContainerID = 164,
    en_Creature_PropID_ActorTeamID = 165,
    en_Creature_PropID_OfficialTitleID = 166,
    en_Creature_PropID_VipLevel = 167,
    en_Creature_PropID_CountryID = 168,
    en_Creature_PropID_AreaID = 169,
    en_Creature_PropID_LocID = 170,
    en_Creature_PropID_BlueGhostNum = 171,
    en_Creature_PropID_PurpleGhostNum = 172,
    en_Creature_PropID_OrangeGhostNum = 173,
    en_Creature_PropID_TrainExpAddPer = 174,
    en_Creature_PropID_AssessUponTimesCur = 175,
    en_Creature_PropID_AssessUponTimesMax = 176,
    en_Creature_PropID_ForceAssessUponTimesCur = 177,
    en_Creature_PropID_BuildingQueueNum = 178,
    en_Creature_PropID_BuildingQueueNumMax = 179,
    en_Creature_PropID_YiZhengTimes = 180,
    en_Creature_PropID_YiZhengTimesMax = 181,
    en_Creature_PropID_RecruitNumMax = 182,
    en_Creature_PropID_SubordinateNum = 183,
    en_Creature_PropID_SubordinateNumMax = 184,
    en_Creature_PropID_ReceiveSalaryTimes = 185,
    en_Creature_PropID_ReceiveSalaryTimesMax = 186,
    en_Creature_PropID_TrainQueueNum = 187,
    en_Creature_PropID_TrainQueueNumMax = 188,
    en_Creature_PropID_LuckDrawIntegral = 189,
    en_Creature_PropID_LuckDrawFreeTimes = 190,
    en_Creature_PropID_LuckDrawFreeTimesMax = 191,
    en_Creature_PropID_LuckDrawBuyTimes = 192,
    en_Creature_PropID_ArenaFightTimes = 193,
    en_Creature_PropID_ArenaFightTimesMax = 194,
    en_Creature_PropID_ArenaFightBuyTimes = 195,
    en_Creature_PropID_ArenaWinTimes = 196,
    en_Creature_PropID_ArenaRanking = 197,
    en_Creature_PropID_AcceptRewardTaskTimes = 198,
    en_Creature_PropID_AcceptRewardTaskTimesMax = 199,
    en_Creature_PropID_BuyAcceptRewardTaskLeftTimes = 200,
    en_Creature_PropID_BuyAcceptRewardTaskTimes = 201, ///< The same field as the one above.
    en_Creature_PropID_RefreshRewardTaskListTimes = 202,
    en_Creature_PropID_RefreshRewardTaskListTimesMax = 203,
    en_Creature_PropID_BuyArmyOrderNum = 204,
    en_Creature_PropID_CanBuyArmyOrderNumMax = 205,
    en_Creature_PropID_BuyBattleTimesMax = 206,
    en_Creature_PropID_RechargeValue = 207,
    en_Creature_PropID_NewbieGuideStep = 208,
    en_Creature_PropID_VipGiftsTaken = 209, ///< Bit n: the gift of VIP level n was claimed.
    en_Creature_PropID_KillValue = 211,
    en_Creature_PropID_HuntTimes = 213,
    en_Creature_PropID_HuntFreeTimesMax = 214,
    en_Creature_PropID_Spare215 = 215, ///< Spare numbers are carried for the server.
    en_Creature_PropID_Spare216 = 216,
    en_Creature_PropID_SeedPacketContainerID = 218,
    en_Creature_PropID_ShakeTreeTimes = 219,
    en_Creature_PropID_ShakeTreeTimesMax = 220,
    en_Creature_PropID_WaterTreeTimes = 221,
    en_Creature_PropID_WaterTreeTimesMax = 222,
    en_Creature_PropID_Spare223 = 223,
    en_Creature_PropID_Spare224 = 224,
    en_Creature_PropID_TrainExpBonus = 225, ///< Experience bonus of the best training mode, in percent.
    en_Creature_PropID_ShowVipMark = 243,   ///< 1 while the VIP mark is shown.
    en_Creature_PropID_ActorMax = 244,

    // Heroes.
    en_Creature_PropID_SelfID = 250,
    en_Creature_PropID_HeroDBID = 251,
    en_Creature_PropID_OwnerID = 252,
    en_Creature_PropID_BattleValue = 253,
    en_Creature_PropID_RecruitFlag = 254, ///< 1 while the hero is in service.
    en_Creature_PropID_RecruitNeedMoney = 255,
    en_Creature_PropID_IsActorHero = 256, ///< 1 for the lord's own hero.
    en_Creature_PropID_TrainingFlag = 257,
    en_Creature_PropID_ArmsGroupID = 258,
    en_Creature_PropID_QualityID = 259,
    en_Creature_PropID_BodyFullPicID = 260,
    en_Creature_PropID_SkillFeatureID = 261,
    en_Creature_PropID_Culture = 264,
    en_Creature_PropID_Strength_Culture = 265,
    en_Creature_PropID_Intellect_Culture = 266,
    en_Creature_PropID_LeaderAbility_Culture = 267,
    en_Creature_PropID_HeroMonsterMax = 270,

    // NPCs.
    en_Creature_PropID_NPCID = 300,
    en_Creature_PropID_ArmyGroupID = 301,
    en_Creature_PropID_PopedomActorID = 302,
};

/// Values of `en_Creature_PropID_Sex`.
namespace Sex {
enum : int { Male = 1, Female = 2 };
}

/// Values of `en_Creature_PropID_OccupationID`; equipment that any occupation may wear needs `Any`.
namespace Occupation {
enum : int { Any = 0, Warrior = 1, Strategist = 2 };
}

/// Values of `en_Creature_PropID_CountryID`; anything else belongs to no country.
namespace CountryId {
enum : int { Wei = 1, Shu = 2, Wu = 3 };
}

/// Values of `en_Creature_PropID_QualityID`. Heroes have a scale of their own, below that of goods.
namespace HeroQuality {
enum : int { Common = 0, Blue = 1, Purple = 2, Orange = 3 };
}

/// Keys of `IThing::GetPropNum` for buildings; the name is read with `GetPropStr`.
enum BuildingProperty {
    en_Building_PropID_ID = 1,
    en_Building_PropID_Name = 2,
    en_Building_PropID_ResID = 3,
    en_Building_PropID_TypeID = 4,
    en_Building_PropID_Level = 5,
    en_Building_PropID_Owner = 7,
};

/// Values of `en_Building_PropID_ID`.
enum BuildingId {
    en_BuildingID_Min = 0,
    en_BuildingID_MainCastle = 1,
    en_BuildingID_FolkHouse1 = 2,
    en_BuildingID_Treasury = 3,
    en_BuildingID_XC = 4,
    en_BuildingID_Shop = 5,
    en_BuildingID_JunJiChu = 6,
    en_BuildingID_Mark = 7,
    en_BuildingID_MoneyFactory = 8,
    en_BuildingID_FolkHouse2 = 9,
    en_BuildingID_FolkHouse3 = 10,
    en_BuildingID_Max = 11,
};

/// The kinds of thing that a price or a prize can be.
enum ResourceType {
    en_ResType_Silver = 1,
    en_ResType_Repute = 2,
    en_ResType_ArmyMerit = 3,
    en_ResType_ArmyOrder = 4,
    en_ResType_BlueGhost = 5,
    en_ResType_PurpleGhost = 6,
    en_ResType_Goods = 7,
    en_ResType_Gold = 8,
    en_ResType_OrangeGhost = 9,
    en_ResType_Hero = 13,
};

/// Keys of `IThing::GetPropNum` for goods.
/// A goods item's quality (`GoodsProp::Quality`); any other value is no colour of its own.
namespace GoodsQuality {
enum : int { Green = 1, Blue = 2, Purple = 3, Orange = 4 };
}

namespace GoodsProp {
enum Id {
    ImageID = 3,
    Kind = 4, ///< A `GoodsKind`.
    Type = 5, ///< The type within its kind, such as an `EquipmentType`.
    Quality = 6,
    Number = 7, ///< Always 1 for equipment and magic weapons.
    NeedLevel = 8,
    NeedOccupation = 9, ///< 0 for any.
    Spare10 = 10,       ///< Spare numbers are carried for the server.
    Spare11 = 11,
    Spare12 = 12,
    CompleteNumber = 13, ///< How many fragments make the whole item.
    Spare14 = 14,
    Spare15 = 15,
    SellPrice = 16, ///< In silver.
    Spare17 = 17,
    SortKey = 18,    ///< Lists of goods are shown in ascending order of this.
    Level = 40,      ///< The strengthening level; fragments have none.
    CanUpgrade = 50, ///< Magic weapons: 1 or more when an upgrade is possible.
    FragmentValue = 60,
    FruitValue1 = 70,
    FruitValue2 = 71,
};
}

/// Keys of `IThing::GetPropNum` for money trees; the name is read with `GetPropStr`.
namespace MoneyTreeProp {
enum Id { ID = 1, Name = 2, Owner = 4, Level = 5, Exp = 6, ExpMax = 7 };
}

/// Stands in a property-change response for "every property may have changed".
constexpr int kAllProperties = -1;
