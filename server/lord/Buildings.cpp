/*
 * Creates a lord's buildings, raises their levels and sends them to the client. They live in the
 * lord's map under their building id, one per id, while the client's actions name them by uid. In
 * each path the building's data is sent first and the action that refers to its uid follows.
 */
#include "server/lord/Buildings.h"

#include "core/text/Gbk.h"
#include "server/lord/Properties.h"

#include <algorithm>

namespace server {
namespace {

struct BuildingType {
    int id;
    const char* name;
    // The starting level of a new lord.
    int newcomerLevel; ///< 0: not built
    int veteranLevel;
};

// SetBuildingLevel can later add a building that starts at 0, but an id without a row here is
// never built.
constexpr BuildingType kBuildingTypes[] = {
    {en_BuildingID_MainCastle, "主城", 1, 60}, {en_BuildingID_FolkHouse1, "民居", 1, 55},
    {en_BuildingID_Treasury, "银库", 0, 55},   {en_BuildingID_XC, "校场", 0, 55},
    {en_BuildingID_Shop, "商店", 0, 55},       {en_BuildingID_JunJiChu, "军机处", 0, 55},
    {en_BuildingID_Mark, "市场", 0, 50},       {en_BuildingID_MoneyFactory, "铸币厂", 0, 50},
    {en_BuildingID_FolkHouse2, "民居", 0, 45}, {en_BuildingID_FolkHouse3, "民居", 0, 40},
};

// Sends the data only; the caller must pass the returned entry on with Action::Building.
SThingListChange SendBuilding(Lord& lord, const Building& building)
{
    lord.SendThing(en_ThingBuilding, building.uid, AsBytes(building.context));
    return {SThingListChange::kAdd, building.uid};
}

void Build(Lord& lord, const BuildingType& type, int level)
{
    Building& building = lord.buildings[type.id];
    building.uid = lord.NewUid();
    // The type id fills the last two digits, so lord 7 and type 3 give 703; ids stay distinct
    // while type ids are below 100.
    building.context.dbId = lord.Id() * 100 + type.id;
    building.context.buildingId = type.id;
    building.context.name = ToGbk(type.name);
    building.context.ownerId = lord.Id();
    building.context.level = level;
    // Relies on the enum's order: ids from the second folk house upward all take the first one's
    // type, yet keep their own buildingId.
    building.context.type = type.id >= en_BuildingID_FolkHouse2 ? int{en_BuildingID_FolkHouse1} : type.id;
    lord.Act(Action::Building, SendBuilding(lord, building));
}

} // namespace

// Answers 0 for a building that does not stand.
int BuildingLevel(const Lord& lord, int buildingId)
{
    const Building* building = Find(lord.buildings, buildingId);
    return building ? building->context.level : 0;
}

// The map is keyed by building id, so a uid needs a scan; null when none matches.
Building* FindBuildingByUid(Lord& lord, Uid uid)
{
    for (auto& [id, building] : lord.buildings)
        if (building.uid == uid)
            return &building;
    return nullptr;
}

void SetBuildingLevel(Lord& lord, int buildingId, int level)
{
    // A standing building keeps its uid and only changes level; otherwise it is built at that
    // level.
    if (Building* building = Find(lord.buildings, buildingId)) {
        ChangeProperty(lord, en_ThingBuilding, building->uid, building->context, en_Building_PropID_Level, level);
        return lord.ActOn(building->uid, Action::Upgrade);
    }
    const auto type = std::ranges::find(kBuildingTypes, buildingId, &BuildingType::id);
    if (type != std::end(kBuildingTypes))
        Build(lord, *type, level);
}

// A newcomer gets the main castle and one folk house at level 1, a veteran all ten buildings.
void StartBuildings(Lord& lord)
{
    for (const BuildingType& type : kBuildingTypes)
        if (const int level = lord.identity.veteran ? type.veteranLevel : type.newcomerLevel; level > 0)
            Build(lord, type, level);
}

void SendBuildings(Lord& lord)
{
    // Collects every entry so that one action announces them all.
    std::vector<SThingListChange> list;
    for (const auto& [id, building] : lord.buildings)
        list.push_back(SendBuilding(lord, building));
    lord.Act(Action::Building, list);
}

} // namespace server
