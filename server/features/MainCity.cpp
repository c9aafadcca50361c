// The buildings of the main city: what the next level of each costs, and the upgrade, which takes silver and keeps
// one of the lord's building queues busy for a while.

#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "protocol/Actions.h"
#include "protocol/Buildings.h"
#include "protocol/ColdTime.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "server/Lord.h"
#include "server/Server.h"
#include "server/lord/Buildings.h"

#include <bit>

namespace server {
namespace {

constexpr int kSilverPerLevel = 1000;
constexpr auto kTimePerLevel = std::chrono::seconds(60);
constexpr int kHighestLevel = 120;

struct NextUpgrade {
    int silver;
    Time time;
    int32_t effect;
};

/// The price, time and gain of a building's next level; the mint's gain is a rate in percent, as a float.
NextUpgrade NextLevel(const Building& building)
{
    const int next = building.context.level + 1;
    const int32_t effect = building.context.buildingId == en_BuildingID_MoneyFactory
                               ? std::bit_cast<int32_t>(0.5f + 0.05f * static_cast<float>(next))
                               : next * 10;
    return {next * kSilverPerLevel, next * kTimePerLevel, effect};
}

Building* FindByDbId(Lord& lord, int dbId)
{
    for (auto& [id, building] : lord.buildings)
        if (building.context.dbId == dbId)
            return &building;
    return nullptr;
}

void ReportPrice(Session& session, const Building& building)
{
    const NextUpgrade next = NextLevel(building);
    session.Report(ReportMsg::UpGradeBuildingPriceAndCD,
                   SUpgradeCondition{building.uid, next.silver,
                                     static_cast<int32_t>(std::chrono::milliseconds(next.time).count()), next.effect});
}

void AskPrice(Session& session, int dbId)
{
    const Building* building = FindByDbId(session.GetLord(), dbId);
    if (!building)
        return session.Refuse("没有这座建筑"_gbk);
    ReportPrice(session, *building);
}

/// The first open queue that is not busy, or 0.
unsigned FreeQueue(const Lord& lord)
{
    const int open = std::min(lord.Prop(en_Creature_PropID_BuildingQueueNum), 4);
    for (int queue = 0; queue < open; ++queue)
        if (const unsigned id = en_ColdID_FirstBuildingQueue + queue; !lord.IsBlocked(id))
            return id;
    return 0;
}

void Upgrade(Session& session, Uid uid)
{
    Lord& lord = session.GetLord();
    Building* building = FindBuildingByUid(lord, uid);
    if (!building)
        return session.Refuse("没有这座建筑"_gbk);
    const int level = building->context.level;
    const bool castle = building->context.buildingId == en_BuildingID_MainCastle;
    if (castle ? level >= kHighestLevel : level >= BuildingLevel(lord, en_BuildingID_MainCastle))
        return session.Refuse(castle ? "主城已升到最高等级"_gbk : "建筑等级不能超过主城等级"_gbk);
    const unsigned queue = FreeQueue(lord);
    if (queue == 0)
        return session.Refuse("建筑队都在忙，请稍后再来"_gbk);
    const NextUpgrade next = NextLevel(*building);
    if (!lord.Pay(en_Creature_PropID_HoldSilver, next.silver))
        return;
    lord.StartColdTime(queue, next.time);
    SetBuildingLevel(lord, building->context.buildingId, level + 1);
    // The window that ordered it shows what the level after that will cost.
    ReportPrice(session, *building);
}

} // namespace

void RegisterMainCity(Registry& on)
{
    on.Request(Request::AskBuildingUpgrade, AskPrice);
    on.Command(Command::Upgrade, Upgrade);
}

} // namespace server
