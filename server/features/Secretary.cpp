// The secretary: how often the lord did each daily activity today, the liveness that brought, and the six prizes
// that open at rising liveness. Some counts follow what the lord really did; the veteran has been busy already.

#include "protocol/Secretary.h"
#include "core/text/Gbk.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "server/Lord.h"
#include "server/Server.h"

#include <algorithm>

namespace server {
namespace {

// Works out a lord's day afresh on each request, from two constant tables, the lord's properties
// and its veteran flag. Both the report and a claim use the same liveness sum, so a prize is
// judged by the rule behind the figure the client sees. Between requests only the mask of prizes
// taken is kept, and a claim adds its bit to that mask.
constexpr int32_t kMaxLiveness = 150;

struct DailyActivity {
    int32_t id;
    int32_t allowed;
    int32_t points;
    int veteranDone; ///< what the veteran did before the practice began
    int countedBy;   ///< the lord's property that counts it, or 0
};

// The grant-task row reads the counter that Accept in Tasks.cpp raises, so it scores on accepting
// a task, not on finishing it.
constexpr DailyActivity kActivities[] = {
    {LivenessActivity::Expedition, 5, 5, 2, 0},
    {LivenessActivity::Strengthen, 3, 5, 1, 0},
    {LivenessActivity::Levy, 4, 5, 2, 0},
    {LivenessActivity::ShakeMoneyTree, 5, 4, 0, en_Creature_PropID_ShakeTreeTimes},
    {LivenessActivity::Bandits, 3, 5, 1, 0},
    {LivenessActivity::PillageOre, 2, 10, 0, 0},
    {LivenessActivity::Hunt, 2, 10, 1, 0},
    {LivenessActivity::Arena, 5, 4, 0, en_Creature_PropID_ArenaFightTimes},
    {LivenessActivity::Plunder, 2, 10, 0, 0},
    {LivenessActivity::GrantTask, 5, 10, 0, en_Creature_PropID_AcceptRewardTaskTimes},
    {LivenessActivity::Lottery, 3, 5, 0, en_Creature_PropID_LuckDrawFreeTimes},
    {LivenessActivity::Chat, 1, 5, 1, 0},
    {LivenessActivity::Friends, 1, 5, 0, 0},
};

// A prize's number is its position here counted from 1, and it also picks the bit in
// livenessTaken; reordering the rows would change what a bit already set stands for.
constexpr SLivenessPrize kPrizes[kLivenessPrizes] = {
    {20, {{en_ResType_Silver, 0, 5000}, {en_ResType_ArmyMerit, 0, 100}}},
    {40, {{en_ResType_Silver, 0, 10000}, {en_ResType_ArmyOrder, 0, 5}}},
    {60, {{en_ResType_BlueGhost, 0, 20}, {en_ResType_ArmyMerit, 0, 200}}},
    {80, {{en_ResType_PurpleGhost, 0, 10}, {en_ResType_Silver, 0, 20000}}},
    {100, {{en_ResType_ArmyOrder, 0, 10}, {en_ResType_ArmyMerit, 0, 500}, {en_ResType_BlueGhost, 0, 50}}},
    {120,
     {{en_ResType_PurpleGhost, 0, 20},
      {en_ResType_Silver, 0, 50000},
      {en_ResType_ArmyMerit, 0, 1000},
      {en_ResType_ArmyOrder, 0, 20}}},
};

SLivenessIntegral Record(const Lord& lord, const DailyActivity& activity)
{
    // A counting property takes precedence over the veteran's fixed start. The count is not capped
    // here, so a report can show more done than allowed.
    const int done = activity.countedBy      ? lord.Prop(activity.countedBy)
                     : lord.identity.veteran ? activity.veteranDone
                                             : 0;
    return {activity.id, done, activity.allowed, activity.points};
}

// Caps each activity before scoring it: 7 shakes of the money tree, with 5 allowed, bring 5 * 4 =
// 20. A veteran whose counters are all 0 has 10 + 5 + 10 + 5 + 10 + 5 = 45, enough for the first
// two prizes.
int32_t Liveness(const Lord& lord)
{
    int32_t liveness = 0;
    for (const DailyActivity& activity : kActivities)
        liveness += std::min(Record(lord, activity).done, activity.allowed) * activity.points;
    return liveness;
}

void SendDay(Session& session)
{
    const Lord& lord = session.GetLord();
    // Zeroed first, so that report rows beyond the activities in the table stay empty.
    SLivenessReport report{};
    report.liveness = Liveness(lord);
    report.maxLiveness = kMaxLiveness;
    std::ranges::transform(kActivities, report.activities,
                           [&](const DailyActivity& activity) { return Record(lord, activity); });
    std::ranges::copy(kPrizes, report.prizes);
    session.Report(ReportMsg::Liveness, report);
}

void Claim(Session& session, int prize)
{
    Lord& lord = session.GetLord();
    // Must precede the shift and the table lookup: prize 0 would shift by -1 and read before the
    // first row.
    if (prize < 1 || prize > kLivenessPrizes)
        return session.Refuse("没有这个宝箱"_gbk);
    // Prize 3 gives 1 << 2 = 4.
    const uint32_t bit = 1u << (prize - 1);
    if (lord.livenessTaken & bit)
        return session.Refuse("这个宝箱今天已经领过了"_gbk);
    const SLivenessPrize& chosen = kPrizes[prize - 1];
    if (Liveness(lord) < chosen.needed)
        return session.Refuse("活跃度不足，还不能领取"_gbk);
    lord.SetLivenessTaken(lord.livenessTaken | bit);
    std::vector<SResItem> items;
    // Prizes with fewer rewards than slots leave the rest at count 0; those are not awarded.
    for (const SResItem& item : chosen.items)
        if (item.count > 0)
            items.push_back(item);
    lord.Award(items);
}

} // namespace

void RegisterSecretary(Registry& on)
{
    static_assert(std::size(kActivities) <= kLivenessActivities);
    on.Request(Request::AskSecretary, SendDay);
    on.Request(Request::ClaimSecretaryPrize, Claim);
}

} // namespace server
