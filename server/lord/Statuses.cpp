/*
 * Keeps a lord's statuses in a map with one entry a type, and reports an addition or removal just
 * when the map changed.
 */
#include "server/lord/Statuses.h"

namespace server {
namespace {

constexpr int kVeteranKillValue = 120;

} // namespace

void AddStatus(Lord& lord, int type, std::chrono::seconds time)
{
    // The time goes out in whole seconds, so one hour becomes 3600.
    const SStatusContext status{type, type, static_cast<int32_t>(time.count())};
    if (lord.statuses.emplace(type, status).second)
        lord.Act(Action::AddStatus, status);
}

void RemoveStatus(Lord& lord, int type)
{
    if (lord.statuses.erase(type))
        lord.Act(Action::RemoveStatus, type);
}

void StartStatuses(Lord& lord)
{
    if (!lord.identity.veteran)
        return;
    lord.SetProp(en_Creature_PropID_KillValue, kVeteranKillValue);
    AddStatus(lord, StatusType::RedName, std::chrono::hours(1));
}

void SendStatuses(Lord& lord)
{
    lord.Act(Action::StatusList, Records(lord.statuses));
}

} // namespace server
