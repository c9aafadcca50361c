/*
 * Reads and writes numeric properties in raw context structs by id instead of by member name. A
 * constexpr table for a kind of context pairs each id with a byte offset and an access mark, and
 * an overload of FindProperty picks the table from the static type of the context. ReadProperty
 * and WriteProperty add the offset found to the address of the context and copy four bytes, while
 * IsWritableProperty looks only at the mark. Nothing here keeps state: the tables are constants,
 * and the values live in the context that the caller passes. The same number means different
 * things in different tables, so an id makes sense only together with its context type.
 */
#pragma once

#include "protocol/Properties.h"
#include "protocol/Things.h"

#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <span>

/// Where a numeric property lies in its thing's context.
struct PropertyField {
    // The mark informs callers and is not enforced here: ReadProperty and WriteProperty ignore it,
    // and only IsWritableProperty looks at it.
    enum class Access {
        Read,  ///< Changes only with a resent context.
        Write, ///< A property action changes it too.
    };

    // A key from CreatureProperty, BuildingProperty, GoodsProp or MoneyTreeProp, kept as a plain
    // int so that one row type serves all four enums.
    int id;
    // Bytes from the start of the whole context, also for a member nested in another struct. No
    // width is stored beside it, and the copies take sizeof(int32_t) bytes from here, so a row
    // must name a 32-bit member; a narrower one would be read and written together with its
    // neighbours.
    size_t offset;
    // For example, a lord's Level is Write and can change alone, while Sex is Read and stays as it
    // is until the whole context comes again.
    Access access;
};

namespace property_tables {

using Access = PropertyField::Access;
using Table = std::span<const PropertyField>;

// The rows for lords. The order of rows does not matter for the result, since the search compares
// ids and no id occurs twice. Ids 200 and 201 share the offset of buyAcceptRewardTaskTimes, so a
// write through either one shows up in both. An id without a row, such as
// en_Creature_PropID_HoldSilverNotLimit, is not found at all, and a caller that wants to support
// it has to handle it before coming here.
inline constexpr PropertyField kActor[] = {
    {en_Creature_PropID_UserID, offsetof(SActorPrivateContext, shown.userId), Access::Read},
    {en_Creature_PropID_ActorID, offsetof(SActorPrivateContext, shown.actorId), Access::Read},
    {en_Creature_PropID_HeadID, offsetof(SActorPrivateContext, shown.headId), Access::Write},
    {en_Creature_PropID_iPacketID, offsetof(SActorPrivateContext, shown.figureId), Access::Write},
    {en_Creature_PropID_Sex, offsetof(SActorPrivateContext, shown.sex), Access::Read},
    {en_Creature_PropID_Level, offsetof(SActorPrivateContext, shown.level), Access::Write},
    {en_Creature_PropID_OccupationID, offsetof(SActorPrivateContext, shown.occupation), Access::Read},
    {en_Creature_PropID_OfficialTitleID, offsetof(SActorPrivateContext, shown.officialTitleId), Access::Write},
    {en_Creature_PropID_RelateHeroDBID, offsetof(SActorPrivateContext, shown.ownHeroDbId), Access::Write},
    {en_Creature_PropID_VipLevel, offsetof(SActorPrivateContext, shown.vipLevel), Access::Write},
    {en_Creature_PropID_CountryID, offsetof(SActorPrivateContext, shown.countryId), Access::Read},
    {en_Creature_PropID_AreaID, offsetof(SActorPrivateContext, shown.areaId), Access::Write},
    {en_Creature_PropID_LocID, offsetof(SActorPrivateContext, shown.locId), Access::Write},
    {en_Creature_PropID_PacketContainerID, offsetof(SActorPrivateContext, packetContainerId), Access::Write},
    {en_Creature_PropID_PacketSize, offsetof(SActorPrivateContext, packetSize), Access::Write},
    {en_Creature_PropID_VipPacketContainerID, offsetof(SActorPrivateContext, vipPacketContainerId), Access::Write},
    {en_Creature_PropID_ArmyOrder, offsetof(SActorPrivateContext, armyOrder), Access::Write},
    {en_Creature_PropID_ArmyOrderMax, offsetof(SActorPrivateContext, armyOrderMax), Access::Write},
    {en_Creature_PropID_ArmyMerit, offsetof(SActorPrivateContext, armyMerit), Access::Write},
    {en_Creature_PropID_ReputeValue, offsetof(SActorPrivateContext, reputeValue), Access::Write},
    {en_Creature_PropID_HoldGold, offsetof(SActorPrivateContext, holdGold), Access::Write},
    {en_Creature_PropID_HoldSilver, offsetof(SActorPrivateContext, holdSilver), Access::Write},
    {en_Creature_PropID_HoldSilverMax, offsetof(SActorPrivateContext, holdSilverMax), Access::Write},
    {en_Creature_PropID_BlueGhostNum, offsetof(SActorPrivateContext, blueGhostNum), Access::Write},
    {en_Creature_PropID_PurpleGhostNum, offsetof(SActorPrivateContext, purpleGhostNum), Access::Write},
    {en_Creature_PropID_OrangeGhostNum, offsetof(SActorPrivateContext, orangeGhostNum), Access::Write},
    {en_Creature_PropID_AssessUponTimesCur, offsetof(SActorPrivateContext, assessUponTimesCur), Access::Write},
    {en_Creature_PropID_AssessUponTimesMax, offsetof(SActorPrivateContext, assessUponTimesMax), Access::Write},
    {en_Creature_PropID_ForceAssessUponTimesCur, offsetof(SActorPrivateContext, forceAssessUponTimesCur), Access::Read},
    {en_Creature_PropID_BuildingQueueNum, offsetof(SActorPrivateContext, buildingQueueNum), Access::Write},
    {en_Creature_PropID_BuildingQueueNumMax, offsetof(SActorPrivateContext, buildingQueueNumMax), Access::Write},
    {en_Creature_PropID_YiZhengTimes, offsetof(SActorPrivateContext, yiZhengTimes), Access::Write},
    {en_Creature_PropID_YiZhengTimesMax, offsetof(SActorPrivateContext, yiZhengTimesMax), Access::Write},
    {en_Creature_PropID_RecruitNumMax, offsetof(SActorPrivateContext, recruitNumMax), Access::Write},
    {en_Creature_PropID_SubordinateNum, offsetof(SActorPrivateContext, subordinateNum), Access::Write},
    {en_Creature_PropID_SubordinateNumMax, offsetof(SActorPrivateContext, subordinateNumMax), Access::Write},
    {en_Creature_PropID_ReceiveSalaryTimes, offsetof(SActorPrivateContext, receiveSalaryTimes), Access::Write},
    {en_Creature_PropID_ReceiveSalaryTimesMax, offsetof(SActorPrivateContext, receiveSalaryTimesMax), Access::Write},
    {en_Creature_PropID_TrainQueueNum, offsetof(SActorPrivateContext, trainQueueNum), Access::Write},
    {en_Creature_PropID_TrainQueueNumMax, offsetof(SActorPrivateContext, trainQueueNumMax), Access::Write},
    {en_Creature_PropID_LuckDrawIntegral, offsetof(SActorPrivateContext, luckDrawIntegral), Access::Write},
    {en_Creature_PropID_LuckDrawFreeTimes, offsetof(SActorPrivateContext, luckDrawFreeTimes), Access::Write},
    {en_Creature_PropID_LuckDrawFreeTimesMax, offsetof(SActorPrivateContext, luckDrawFreeTimesMax), Access::Write},
    {en_Creature_PropID_LuckDrawBuyTimes, offsetof(SActorPrivateContext, luckDrawBuyTimes), Access::Write},
    {en_Creature_PropID_ArenaFightTimes, offsetof(SActorPrivateContext, arenaFightTimes), Access::Write},
    {en_Creature_PropID_ArenaFightTimesMax, offsetof(SActorPrivateContext, arenaFightTimesMax), Access::Write},
    {en_Creature_PropID_ArenaWinTimes, offsetof(SActorPrivateContext, arenaWinTimes), Access::Write},
    {en_Creature_PropID_ArenaRanking, offsetof(SActorPrivateContext, arenaRanking), Access::Write},
    {en_Creature_PropID_AcceptRewardTaskTimes, offsetof(SActorPrivateContext, acceptRewardTaskTimes), Access::Write},
    {en_Creature_PropID_AcceptRewardTaskTimesMax, offsetof(SActorPrivateContext, acceptRewardTaskTimesMax),
     Access::Write},
    {en_Creature_PropID_BuyAcceptRewardTaskTimes, offsetof(SActorPrivateContext, buyAcceptRewardTaskTimes),
     Access::Write},
    {en_Creature_PropID_RefreshRewardTaskListTimes, offsetof(SActorPrivateContext, refreshRewardTaskListTimes),
     Access::Write},
    {en_Creature_PropID_RefreshRewardTaskListTimesMax, offsetof(SActorPrivateContext, refreshRewardTaskListTimesMax),
     Access::Write},
    {en_Creature_PropID_BuyArmyOrderNum, offsetof(SActorPrivateContext, buyArmyOrderNum), Access::Write},
    {en_Creature_PropID_CanBuyArmyOrderNumMax, offsetof(SActorPrivateContext, canBuyArmyOrderNumMax), Access::Write},
    {en_Creature_PropID_BuyBattleTimesMax, offsetof(SActorPrivateContext, buyBattleTimesMax), Access::Write},
    {en_Creature_PropID_NewbieGuideStep, offsetof(SActorPrivateContext, newbieGuideStep), Access::Write},
    {en_Creature_PropID_RechargeValue, offsetof(SActorPrivateContext, rechargeValue), Access::Write},
    {en_Creature_PropID_VipGiftsTaken, offsetof(SActorPrivateContext, vipGiftsTaken), Access::Write},
    {en_Creature_PropID_HuntTimes, offsetof(SActorPrivateContext, huntTimes), Access::Write},
    {en_Creature_PropID_Spare215, offsetof(SActorPrivateContext, spare215), Access::Write},
    {en_Creature_PropID_Spare216, offsetof(SActorPrivateContext, spare216), Access::Write},
    {en_Creature_PropID_HuntFreeTimesMax, offsetof(SActorPrivateContext, huntFreeTimesMax), Access::Write},
    {en_Creature_PropID_SeedPacketContainerID, offsetof(SActorPrivateContext, seedPacketContainerId), Access::Write},
    {en_Creature_PropID_ShakeTreeTimes, offsetof(SActorPrivateContext, shakeTreeTimes), Access::Write},
    {en_Creature_PropID_ShakeTreeTimesMax, offsetof(SActorPrivateContext, shakeTreeTimesMax), Access::Write},
    {en_Creature_PropID_WaterTreeTimes, offsetof(SActorPrivateContext, waterTreeTimes), Access::Write},
    {en_Creature_PropID_WaterTreeTimesMax, offsetof(SActorPrivateContext, waterTreeTimesMax), Access::Write},
    {en_Creature_PropID_Spare223, offsetof(SActorPrivateContext, spare223), Access::Write},
    {en_Creature_PropID_Spare224, offsetof(SActorPrivateContext, spare224), Access::Write},
    {en_Creature_PropID_TrainExpBonus, offsetof(SActorPrivateContext, trainExpBonus), Access::Write},
    {en_Creature_PropID_KillValue, offsetof(SActorPrivateContext, killValue), Access::Write},
    {en_Creature_PropID_ShowVipMark, offsetof(SActorPrivateContext, showVipMark), Access::Write},
    {en_Creature_PropID_BuyAcceptRewardTaskLeftTimes, offsetof(SActorPrivateContext, buyAcceptRewardTaskTimes),
     Access::Write},
};

// The rows for heroes. Ids shared with lords, such as HeadID and Level, have their own offsets
// here because the context is laid out differently. The attack and defence rows use the ids
// without the _Cur suffix, 82 to 87, whereas dodge, hit, crit, tenacity and beat-back use the _Cur
// ids 70 to 74; asking for en_Creature_PropID_PhysicalAttack_Cur, 76, therefore finds nothing. The
// access marks differ between similar rows too: the equipment container id is Write, the magic
// weapon container id is Read.
inline constexpr PropertyField kHero[] = {
    {en_Creature_PropID_HeroDBID, offsetof(SHeroPrivateContext, shown.heroDbId), Access::Write},
    {en_Creature_PropID_HeadID, offsetof(SHeroPrivateContext, shown.headId), Access::Write},
    {en_Creature_PropID_IsActorHero, offsetof(SHeroPrivateContext, shown.isActorHero), Access::Read},
    {en_Creature_PropID_OwnerID, offsetof(SHeroPrivateContext, shown.ownerId), Access::Read},
    {en_Creature_PropID_SelfID, offsetof(SHeroPrivateContext, shown.selfId), Access::Read},
    {en_Creature_PropID_OccupationID, offsetof(SHeroPrivateContext, shown.occupationId), Access::Read},
    {en_Creature_PropID_Level, offsetof(SHeroPrivateContext, shown.level), Access::Write},
    {en_Creature_PropID_BattleValue, offsetof(SHeroPrivateContext, shown.battleValue), Access::Read},
    {en_Creature_PropID_QualityID, offsetof(SHeroPrivateContext, shown.qualityId), Access::Read},
    {en_Creature_PropID_Hp_Cur, offsetof(SHeroPrivateContext, shown.hpCur), Access::Read},
    {en_Creature_PropID_Hp_Max, offsetof(SHeroPrivateContext, shown.hpMax), Access::Read},
    {en_Creature_PropID_EquipContainerID, offsetof(SHeroPrivateContext, shown.equipContainerId), Access::Write},
    {en_Creature_PropID_MagicWeaponContainerID, offsetof(SHeroPrivateContext, shown.magicWeaponContainerId),
     Access::Read},
    {en_Creature_PropID_Exp, offsetof(SHeroPrivateContext, shown.exp), Access::Write},
    {en_Creature_PropID_ExpMax, offsetof(SHeroPrivateContext, shown.expMax), Access::Write},
    {en_Creature_PropID_Strength, offsetof(SHeroPrivateContext, shown.strength), Access::Read},
    {en_Creature_PropID_Intellect, offsetof(SHeroPrivateContext, shown.intellect), Access::Read},
    {en_Creature_PropID_LeaderAbility, offsetof(SHeroPrivateContext, shown.leaderAbility), Access::Read},
    {en_Creature_PropID_Strength_Grow, offsetof(SHeroPrivateContext, shown.strengthGrow), Access::Write},
    {en_Creature_PropID_Intellect_Grow, offsetof(SHeroPrivateContext, shown.intellectGrow), Access::Write},
    {en_Creature_PropID_LeaderAbility_Grow, offsetof(SHeroPrivateContext, shown.leaderAbilityGrow), Access::Write},
    {en_Creature_PropID_EquipStrength_Eff, offsetof(SHeroPrivateContext, shown.equipStrengthEff), Access::Read},
    {en_Creature_PropID_EquipIntellect_Eff, offsetof(SHeroPrivateContext, shown.equipIntellectEff), Access::Read},
    {en_Creature_PropID_EquipLeaderAbility_Eff, offsetof(SHeroPrivateContext, shown.equipLeaderAbilityEff),
     Access::Read},
    {en_Creature_PropID_PhysicalAttack, offsetof(SHeroPrivateContext, shown.physicalAttack), Access::Read},
    {en_Creature_PropID_PhysicalDefence, offsetof(SHeroPrivateContext, shown.physicalDefence), Access::Read},
    {en_Creature_PropID_MagicAttack, offsetof(SHeroPrivateContext, shown.magicAttack), Access::Read},
    {en_Creature_PropID_MagicDefence, offsetof(SHeroPrivateContext, shown.magicDefence), Access::Read},
    {en_Creature_PropID_PunctureAttack, offsetof(SHeroPrivateContext, shown.punctureAttack), Access::Read},
    {en_Creature_PropID_PunctureDefence, offsetof(SHeroPrivateContext, shown.punctureDefence), Access::Read},
    {en_Creature_PropID_DodgeValue_Cur, offsetof(SHeroPrivateContext, shown.dodgeValueCur), Access::Read},
    {en_Creature_PropID_HitValue_Cur, offsetof(SHeroPrivateContext, shown.hitValueCur), Access::Read},
    {en_Creature_PropID_CritValue_Cur, offsetof(SHeroPrivateContext, shown.critValueCur), Access::Read},
    {en_Creature_PropID_TenacityValue_Cur, offsetof(SHeroPrivateContext, shown.tenacityValueCur), Access::Read},
    {en_Creature_PropID_BeatBackValue_Cur, offsetof(SHeroPrivateContext, shown.beatBackValueCur), Access::Read},
    {en_Creature_PropID_BodyFullPicID, offsetof(SHeroPrivateContext, shown.bodyFullPicId), Access::Write},
    {en_Creature_PropID_RecruitFlag, offsetof(SHeroPrivateContext, shown.recruitFlag), Access::Write},
    {en_Creature_PropID_TrainingFlag, offsetof(SHeroPrivateContext, trainingFlag), Access::Write},
    {en_Creature_PropID_RecruitNeedMoney, offsetof(SHeroPrivateContext, recruitNeedMoney), Access::Read},
};

// Both rows are Read, so no property action may change a task NPC. The other NPC keys, ArmyGroupID
// and PopedomActorID, have no row and are not found.
inline constexpr PropertyField kTaskNpc[] = {
    {en_Creature_PropID_NPCID, offsetof(STaskNpcContext, npcId), Access::Read},
    {en_Creature_PropID_Level, offsetof(STaskNpcContext, level), Access::Read},
};

// Only the level may change by a property action. The name, id 2, has no row because these tables
// serve 32-bit numbers and the name is a text.
inline constexpr PropertyField kBuilding[] = {
    {en_Building_PropID_ID, offsetof(SBuildingContext, buildingId), Access::Read},
    {en_Building_PropID_ResID, offsetof(SBuildingContext, pictureId), Access::Read},
    {en_Building_PropID_TypeID, offsetof(SBuildingContext, type), Access::Read},
    {en_Building_PropID_Level, offsetof(SBuildingContext, level), Access::Write},
    {en_Building_PropID_Owner, offsetof(SBuildingContext, ownerId), Access::Read},
};

// Level and both experience values are Write, so a tree can grow without its context being sent
// again; its id and owner cannot change that way. Id 2, the name, is a text and has no row.
inline constexpr PropertyField kMoneyTree[] = {
    {MoneyTreeProp::ID, offsetof(SMoneyTreeContext, treeId), Access::Read},
    {MoneyTreeProp::Owner, offsetof(SMoneyTreeContext, ownerId), Access::Read},
    {MoneyTreeProp::Level, offsetof(SMoneyTreeContext, level), Access::Write},
    {MoneyTreeProp::Exp, offsetof(SMoneyTreeContext, exp), Access::Write},
    {MoneyTreeProp::ExpMax, offsetof(SMoneyTreeContext, expMax), Access::Write},
};

// The rows that all four goods contexts share, searched after the rows of the particular kind. The
// offsets are measured from the start of SGoodsHead but are added to the address of the whole
// goods context, so they hold only while the head lies at the very beginning of that context.
// Number is Read like the rest, so a changed count needs a resent context.
inline constexpr PropertyField kGoodsHead[] = {
    {GoodsProp::ImageID, offsetof(SGoodsHead, imageId), Access::Read},
    {GoodsProp::Kind, offsetof(SGoodsHead, kind), Access::Read},
    {GoodsProp::Type, offsetof(SGoodsHead, type), Access::Read},
    {GoodsProp::Quality, offsetof(SGoodsHead, quality), Access::Read},
    {GoodsProp::Number, offsetof(SGoodsHead, number), Access::Read},
    {GoodsProp::NeedLevel, offsetof(SGoodsHead, needLevel), Access::Read},
    {GoodsProp::NeedOccupation, offsetof(SGoodsHead, needOccupation), Access::Read},
    {GoodsProp::Spare10, offsetof(SGoodsHead, spare10), Access::Read},
    {GoodsProp::Spare11, offsetof(SGoodsHead, spare11), Access::Read},
    {GoodsProp::Spare12, offsetof(SGoodsHead, spare12), Access::Read},
    {GoodsProp::CompleteNumber, offsetof(SGoodsHead, completeNumber), Access::Read},
    {GoodsProp::Spare14, offsetof(SGoodsHead, spare14), Access::Read},
    {GoodsProp::Spare15, offsetof(SGoodsHead, spare15), Access::Read},
    {GoodsProp::SellPrice, offsetof(SGoodsHead, sellPrice), Access::Read},
    {GoodsProp::Spare17, offsetof(SGoodsHead, spare17), Access::Read},
    {GoodsProp::SortKey, offsetof(SGoodsHead, sortKey), Access::Read},
};

// The id GoodsProp::Level also appears in the tables for magic weapons and fruit, each time with
// the offset that fits its own struct.
inline constexpr PropertyField kEquipment[] = {
    {GoodsProp::Level, offsetof(SEQUIPMENT_PROPERTY_PUBLIC, level), Access::Read},
};

// These offsets count from the start of the whole weapon context, head included, as those of the
// shared goods rows do.
inline constexpr PropertyField kMagicWeapon[] = {
    {GoodsProp::Level, offsetof(SMAGICWEAPON_PROPERTY_PRIVATE, level), Access::Read},
    {GoodsProp::CanUpgrade, offsetof(SMAGICWEAPON_PROPERTY_PRIVATE, canUpgrade), Access::Read},
};

// There is no Level row here or in the shared goods rows, so id 40 finds nothing for a fragment,
// which a caller can tell apart from a level of 0.
inline constexpr PropertyField kFragment[] = {
    {GoodsProp::FragmentValue, offsetof(SFragmentContext, value), Access::Read},
};

// Has a Level row, unlike the fragments, besides its two values under ids 70 and 71.
inline constexpr PropertyField kFruit[] = {
    {GoodsProp::Level, offsetof(SGoldSilverFruitContext, level), Access::Read},
    {GoodsProp::FruitValue1, offsetof(SGoldSilverFruitContext, value1), Access::Read},
    {GoodsProp::FruitValue2, offsetof(SGoldSilverFruitContext, value2), Access::Read},
};

// Searches row by row and returns the first match, the own table before the inherited one. For
// equipment, id 40 is found in kEquipment at once; id 6 is not there and is found in kGoodsHead as
// the quality. The pointer leads into a table with static storage, so it stays valid after the
// spans passed in are gone.
inline const PropertyField* Find(int id, Table own, Table inherited = {})
{
    // The order in the braces gives the own rows precedence: an id present in both tables would
    // resolve to the own one. A context without inherited rows passes an empty span, over which
    // the inner loop does not run.
    for (const Table table : {own, inherited})
        for (const PropertyField& field : table)
            if (field.id == id)
                return &field;
    // Unknown ids end here, and so does kAllProperties, because no row has the id -1; a caller has
    // to deal with that marker before it looks up single properties.
    return nullptr;
}

} // namespace property_tables

// The field that serves `id` in each kind of context, or null.
inline const PropertyField* FindProperty(const SActorPrivateContext&, int id)
{
    // The context parameter has no name because only its type counts, to choose the overload. A
    // new kind of context needs a table and an overload of its own before the templates below
    // compile for it.
    return property_tables::Find(id, property_tables::kActor);
}
inline const PropertyField* FindProperty(const SHeroPrivateContext&, int id)
{
    // Id 4 gives the level here as it does for a lord, but at the offset for SHeroPrivateContext,
    // so a row found for one type must not be applied to the other.
    return property_tables::Find(id, property_tables::kHero);
}
inline const PropertyField* FindProperty(const STaskNpcContext&, int id)
{
    // Finds a row for ids 300 and 4 only.
    return property_tables::Find(id, property_tables::kTaskNpc);
}
inline const PropertyField* FindProperty(const SBuildingContext&, int id)
{
    // Building ids overlap those of creatures: 5 is the level here but the sex of a lord.
    return property_tables::Find(id, property_tables::kBuilding);
}
inline const PropertyField* FindProperty(const SMoneyTreeContext&, int id)
{
    // Id 5 is the level, as for a building, but 4 is the owner here and the type there.
    return property_tables::Find(id, property_tables::kMoneyTree);
}
inline const PropertyField* FindProperty(const SEQUIPMENT_PROPERTY_PUBLIC&, int id)
{
    // The shared goods rows go in as the second table, so equipment answers both for its
    // strengthening level and for what any goods item has, such as its sell price.
    return property_tables::Find(id, property_tables::kEquipment, property_tables::kGoodsHead);
}
inline const PropertyField* FindProperty(const SMAGICWEAPON_PROPERTY_PRIVATE&, int id)
{
    // CanUpgrade, id 50, is found for this type alone among the goods.
    return property_tables::Find(id, property_tables::kMagicWeapon, property_tables::kGoodsHead);
}
inline const PropertyField* FindProperty(const SFragmentContext&, int id)
{
    // CompleteNumber, the count of fragments for a whole item, comes from the shared rows, and
    // only FragmentValue from the fragment's own.
    return property_tables::Find(id, property_tables::kFragment, property_tables::kGoodsHead);
}
inline const PropertyField* FindProperty(const SGoldSilverFruitContext&, int id)
{
    // Ids 40, 70 and 71 come from the fruit's own rows and the rest from the shared ones.
    return property_tables::Find(id, property_tables::kFruit, property_tables::kGoodsHead);
}

/// Nothing when the context has no such property.
template <class Context>
std::optional<int32_t> ReadProperty(const Context& context, int id)
{
    // The overload is chosen by the static type of the context, so the caller must hold the
    // concrete context struct and not just its head.
    const PropertyField* field = FindProperty(context, id);
    // An empty optional keeps a missing property apart from one whose stored value is 0.
    if (!field)
        return std::nullopt;
    // Left without a value because the copy below fills all of its bytes.
    int32_t value;
    // Copying bytes instead of dereferencing a cast pointer keeps this valid when the member is
    // not aligned for an int32_t, as can happen in a packed struct.
    std::memcpy(&value, reinterpret_cast<const char*>(&context) + field->offset, sizeof value);
    // The result is a copy and does not follow later changes to the context.
    return value;
}

/// Stores the value whatever the field's access is; false when the context has no such property.
template <class Context>
bool WriteProperty(Context& context, int id, int32_t value)
{
    // The access mark is left out of the decision here, so a caller that applies a property action
    // has to ask IsWritableProperty first.
    const PropertyField* field = FindProperty(context, id);
    // Without a row the context stays untouched. The value is stored as given, with no range check
    // and no adjustment of related fields: writing HoldSilver does not compare it with
    // HoldSilverMax.
    if (field)
        std::memcpy(reinterpret_cast<char*>(&context) + field->offset, &value, sizeof value);
    // True means that a row was found and the value stored, even when it equals the old one.
    return field != nullptr;
}

/// Whether a property action may change the property on the client.
template <class Context>
bool IsWritableProperty(const Context& context, int id)
{
    // Only the type of the context matters here; its contents are not read.
    const PropertyField* field = FindProperty(context, id);
    // A missing row and a Read row both give false, so false alone does not tell whether the
    // property exists. For a hero, Level gives true, while Hp_Cur, which is Read, and an unknown
    // id give false. For the goods contexts and task NPCs the answer is false for every id, since
    // their tables hold Read rows only.
    return field && field->access == PropertyField::Access::Write;
}
