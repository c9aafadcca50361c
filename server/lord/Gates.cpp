#include "server/lord/Gates.h"

#include "core/text/Gbk.h"
#include "server/lord/GoodsTypes.h"
#include "server/lord/Profile.h"

namespace server {
namespace {

struct Enemy {
    const char* name;
    int figure;
};

/// Who holds the gates of a city, in order.
constexpr Enemy kEnemies[] = {
    {"黄巾游兵", 53}, {"拦路山贼", 55}, {"黄巾弓手", 54}, {"黄巾力士", 53}, {"守关校尉", 56}, {"天公将军", 51},
};

constexpr int kCities = 3;
constexpr int kModes = 3;
constexpr int kHitsPerDay = 5;
constexpr int kEquipmentTypes = 6;

/// How many gates of each city and mode the veteran has beaten; -1 where even the first is locked.
constexpr int kVeteranBeaten[kCities][kModes] = {{6, 6, 2}, {6, 1, -1}, {2, -1, -1}};

STollGateWithDetail MakeGate(int city, int mode, int index, int beaten)
{
    STollGateWithDetail made{};
    made.gate.id = static_cast<uint16_t>(GateId(city, mode, index + 1));
    made.gate.city = static_cast<uint16_t>(city);
    made.gate.name = ToGbk(kEnemies[index].name);
    made.gate.mode = static_cast<uint8_t>(mode);
    made.gate.monsterPicture = static_cast<uint16_t>(kFigures + kEnemies[index].figure);
    made.gate.level = static_cast<uint16_t>(15 * (city - 1) + 5 * (mode - 1) + index + 1);
    made.gate.unlocked = made.gate.canHit = index <= beaten;
    made.gate.rating = static_cast<uint8_t>(index < beaten ? 1 + index % 3 : 0);
    made.detail.hitLimit = made.detail.hitsLeft = kHitsPerDay;
    made.detail.shownNumber = static_cast<uint16_t>(20 * made.gate.level);
    made.detail.awardGoods[0] = static_cast<uint16_t>(GoodsId::Equipment(index % kEquipmentTypes, mode));
    made.detail.fightReports = index < beaten;
    return made;
}

} // namespace

void SendGate(Lord& lord, const STollGateWithDetail& gate)
{
    lord.Act(Action::OneTollGate, gate);
}

void StartGates(Lord& lord)
{
    for (int city = 1; city <= kCities; ++city) {
        for (int mode = 1; mode <= kModes; ++mode) {
            const int newcomerBeaten = city == 1 && mode == 1 ? 0 : -1;
            const int beaten = lord.identity.veteran ? kVeteranBeaten[city - 1][mode - 1] : newcomerBeaten;
            for (int index = 0; index < std::ssize(kEnemies); ++index)
                lord.gates[GateId(city, mode, index + 1)] = MakeGate(city, mode, index, beaten);
        }
    }
}

void SendGates(Lord& lord)
{
    lord.Act(Action::CityTollGateWithDetail, Records(lord.gates));
}

} // namespace server
