/*
 * Fills a lord's map records from a constant table of cities and sends them as one list.
 */
#include "server/lord/WorldMap.h"

#include "core/text/Gbk.h"

namespace server {
namespace {

struct City {
    const char* name;
    uint16_t country; ///< 0: neutral
    uint16_t level;
    uint16_t x;
    uint16_t y;
};

constexpr City kCities[] = {
    {"许昌", 1, 1, 305, 981},     {"成都", 2, 1, 74, 410},    {"建业", 3, 1, 1643, 216},  {"汉中", 2, 30, 639, 409},
    {"柴桑", 3, 30, 1382, 141},   {"长安", 1, 30, 538, 846},  {"洛阳", 1, 50, 795, 808},  {"江夏", 3, 50, 1178, 274},
    {"襄阳", 2, 50, 732, 537},    {"下邳", 0, 70, 1367, 759}, {"邺城", 0, 80, 1060, 866}, {"北海", 0, 90, 1735, 703},
    {"北平", 0, 100, 1599, 1036},
};

} // namespace

void StartWorldMap(Lord& lord)
{
    uint16_t id = 0;
    for (const City& city : kCities) {
        // Counting up before the use makes the first city 1; the table's order thus sets the ids.
        SWorldMapRecord& place = lord.cities[++id];
        place.id = place.order = id;
        place.name = ToGbk(city.name);
        place.itemClass = WorldMapClass::City;
        place.country = city.country;
        place.level = city.level;
        // A city of level 30 is locked for a lord of level 29 and open from 30. The lock is worked
        // out here, so the lord's level must be set before.
        place.locked = city.level > lord.Prop(en_Creature_PropID_Level);
        place.x = city.x;
        place.y = city.y;
    }
}

void SendWorldMap(Lord& lord)
{
    lord.Act(Action::WorldMapInfo, Records(lord.cities));
}

} // namespace server
