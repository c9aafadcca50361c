/*
 * Fills in who a lord is and what it starts with. Identity fields are copied into the shown
 * context, then a table sets the numeric properties from its newcomer or veteran column.
 * StartHeroes reads the level and the recruit limit written here, so this has to run before it.
 */
#include "server/lord/Profile.h"

#include "server/lord/Properties.h"

namespace server {
namespace {

// One property with its starting value for either kind of lord.
struct StartingValue {
    int propId;
    int newcomer;
    int veteran;
};

// Amounts and their maximums are separate rows that have to agree within a column: a newcomer
// starts with 30 of 50 army orders, a veteran with 40 of 50. The level row also sets the level of
// the lord's own hero.
constexpr StartingValue kStartingValues[] = {
    {en_Creature_PropID_Level, 1, 60},
    {en_Creature_PropID_OfficialTitleID, 1, 3},
    {en_Creature_PropID_VipLevel, 0, 5},
    {en_Creature_PropID_RechargeValue, 0, 10000},
    {en_Creature_PropID_ShowVipMark, 1, 1},
    {en_Creature_PropID_NewbieGuideStep, 0, 100},
    {en_Creature_PropID_LocID, 1, 1},

    {en_Creature_PropID_HoldGold, 50, 5000},
    {en_Creature_PropID_HoldSilver, 5000, 500000},
    {en_Creature_PropID_HoldSilverMax, 50000, 2000000},
    {en_Creature_PropID_ArmyOrder, 30, 40},
    {en_Creature_PropID_ArmyOrderMax, 50, 50},
    {en_Creature_PropID_ArmyMerit, 500, 80000},
    {en_Creature_PropID_ReputeValue, 0, 12000},
    {en_Creature_PropID_BlueGhostNum, 0, 300},
    {en_Creature_PropID_PurpleGhostNum, 0, 200},
    {en_Creature_PropID_OrangeGhostNum, 0, 100},
    {en_Creature_PropID_LuckDrawIntegral, 0, 120},

    {en_Creature_PropID_RecruitNumMax, 3, 10},
    {en_Creature_PropID_BuildingQueueNum, 2, 2},
    {en_Creature_PropID_BuildingQueueNumMax, 4, 4},
    {en_Creature_PropID_TrainQueueNum, 2, 3},
    {en_Creature_PropID_TrainQueueNumMax, 3, 7},
    {en_Creature_PropID_TrainExpBonus, 100, 100},
    {en_Creature_PropID_SubordinateNum, 0, 2},
    {en_Creature_PropID_SubordinateNumMax, 3, 3},

    {en_Creature_PropID_AssessUponTimesMax, 10, 12},
    {en_Creature_PropID_YiZhengTimesMax, 3, 5},
    {en_Creature_PropID_ReceiveSalaryTimesMax, 1, 1},
    {en_Creature_PropID_LuckDrawFreeTimesMax, 1, 3},
    {en_Creature_PropID_ArenaFightTimesMax, 10, 15},
    {en_Creature_PropID_AcceptRewardTaskTimesMax, 5, 5},
    {en_Creature_PropID_RefreshRewardTaskListTimesMax, 1, 3},
    {en_Creature_PropID_CanBuyArmyOrderNumMax, 1, 10},
    {en_Creature_PropID_BuyBattleTimesMax, 0, 3},
    {en_Creature_PropID_HuntFreeTimesMax, 1, 3},
    {en_Creature_PropID_ShakeTreeTimesMax, 2, 20},
    {en_Creature_PropID_WaterTreeTimesMax, 3, 5},
};

} // namespace

void StartProfile(Lord& lord)
{
    const Identity& who = lord.identity;
    SActorPublicContext& shown = lord.context.shown;
    shown.userId = who.id;
    shown.actorId = who.id;
    shown.name = who.name;
    // Pictures are numbered from a base: figure 3 gets head 1003 and figure picture 10003.
    shown.headId = kHeadPictures + who.figure;
    shown.figureId = kFigures + who.figure;
    shown.sex = who.sex;
    shown.occupation = who.profession;
    shown.countryId = who.country;
    shown.areaId = who.country; // the first three cities are the capitals
    shown.location = kCityEntry;

    // Writes straight into the context, without the message to the client that ChangeProperty
    // would send.
    for (const StartingValue& value : kStartingValues)
        WriteProperty(lord.context, value.propId, who.veteran ? value.veteran : value.newcomer);
    // Beyond the table, a veteran also gets the VIP privileges and a protection time of 30 minutes
    // that is already running.
    if (who.veteran) {
        lord.vipTraits = kEveryVipTrait;
        lord.StartColdTime(en_ColdID_AreaProtect, std::chrono::minutes(30), ColdState::Running);
    }
}

} // namespace server
