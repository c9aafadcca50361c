// The expedition: its map, an attack on a gate and the battle that answers it, a recorded battle to watch, and the
// way back to the map.

#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "protocol/Reward.h"
#include "protocol/TollGates.h"
#include "server/Registry.h"
#include "server/features/Areas.h"
#include "server/features/WorldMap.h"
#include "server/lord/Fight.h"
#include "server/lord/Gates.h"

#include <algorithm>

namespace server {
namespace {

// Answers what a player may do with gates: see the map, attack, watch a model battle, compare
// stars and run on-hook. An attack composes the whole battle first, then starts the load, sends
// the record, settles the gate, pays a winner and finishes the load. The Campaign state counts the
// attacks to vary the battles, and keeps a newly won city until LeaveFight announces it. The
// OnHook state describes the current run, which a timer pays out unless it was stopped or
// replaced.
struct Campaign {
    uint32_t attacks = 0;
    int newCity = 0; ///< told once the lord is back on the map
};

/// An on-hook run: the server fights a gate of a city again and again.
struct OnHook {
    static constexpr int kMostFights = 10;
    static constexpr int kSecondsPerFight = 3;
    static constexpr int kSilverPerLevel = 20;

    int gateId = 0;
    // Zero means that no run is going on. Both the timer and StopOnHook rely on this.
    int fights = 0;
    uint32_t run = 0; ///< counts the runs, so that the end of a stopped one is passed over
};

/// Players who collect stars beside the lord, and what they have: stars, gates beaten.
struct Rival {
    const char* name;
    int stars;
    int gates;
};
constexpr Rival kRivals[] = {
    {"卧龙先生", 812, 178}, {"常山赵云", 705, 160}, {"江东小霸王", 640, 141},
    {"凉州铁骑", 520, 118}, {"洛阳书生", 433, 96},  {"虎痴许褚", 301, 70},
};
// Six rivals and the lord fill exactly seven rows, so the lord always appears. With more rivals it
// could drop off the end.
constexpr int kRankingRows = 7;

/// Primes that spread the seeds of different gates and attacks apart.
constexpr uint32_t kGateSeedStep = 7919;
constexpr uint32_t kCampaignGateSeedStep = 104729;

void SendBattle(Session& session, const Buffer& record)
{
    session.Send(MainId::Battle, BattleMsg::Record, record);
}

/// The goods that a gate gives, as its detail lists them.
void AddAwardGoods(FightPrize& prize, const STollGateWithDetail& gate)
{
    // A zero marks an unused place in the gate's list.
    for (const uint16_t goods : gate.detail.awardGoods)
        if (goods != 0)
            prize.goods.push_back(goods);
}

void PayPrize(Lord& lord, const FightPrize& prize)
{
    // Only what changes is told to the client.
    for (const auto& [id, amount] :
         {std::pair{en_Creature_PropID_HoldSilver, prize.silver}, std::pair{en_Creature_PropID_HoldGold, prize.gold},
          std::pair{en_Creature_PropID_ReputeValue, prize.repute}})
        if (amount != 0)
            lord.AddProp(id, amount);
    for (const int goods : prize.goods)
        lord.Give({en_ResType_Goods, goods, 1});
}

void Enter(Session& session, int where)
{
    if (where == MapToEnter::WorldMap)
        return OpenWorldMap(session);
    if (where != MapToEnter::Expedition)
        return session.Refuse("天下地图尚未开放"_gbk);
    // The map is built as the load starts, from what the client holds by then.
    Lord& lord = session.GetLord();
    SendExpedition(lord);
    SendGates(lord);
    session.StartLoad(LoadKind::EntryExpedition);
    session.FinishLoad(LoadKind::EntryExpedition);
}

void Attack(Session& session, int gateId)
{
    Lord& lord = session.GetLord();
    const STollGateWithDetail* gate = Find(lord.gates, gateId);
    if (!gate || !gate->gate.unlocked)
        return session.Refuse("此关尚未开启"_gbk);
    if (gate->detail.hitsLeft == 0)
        return session.Refuse("今日挑战次数已用完"_gbk);
    // All refusals come before StartLoad, so a refused attack never leaves a load open on the
    // client.
    const FightSide ours = LordSide(lord);
    if (ours.fighters.empty())
        return session.Refuse("阵上没有武将"_gbk);

    // Ratings 1 to 5 mean a beaten gate, and any other value one that is not beaten yet. This is
    // read before SettleGate, which records the result of this fight.
    const bool firstWin = gate->gate.rating < 1 || gate->gate.rating > 5;
    const int level = GateLevel(gateId);
    // At level 12 this is 600 silver and 12 repute. The goods are added only until the gate has
    // been beaten.
    FightPrize prize{.silver = 50 * level, .repute = level};
    if (firstWin)
        AddAwardGoods(prize, *gate);

    Campaign& campaign = lord.State<Campaign>();
    FightOutcome outcome;
    // The seed differs with each attack because the counter rises first: gate 3 on the lord's
    // second attack gives 3 * 7919 + 2 = 23759. The prize goes into the record whatever the
    // outcome, but is paid below only for a win.
    const Buffer record = ComposeFight(
        ours, GateSide(gateId), static_cast<uint32_t>(gateId) * kGateSeedStep + ++campaign.attacks, prize, outcome);
    session.StartLoad(LoadKind::EntryExpeditionFight);
    SendBattle(session, record);
    const GateWon change = SettleGate(lord, gateId, outcome.IsWon(), outcome.grade);
    // Written only when there is a city, so that a later fight does not wipe out one still waiting
    // to be announced.
    if (change.newCity != 0)
        campaign.newCity = change.newCity;
    if (outcome.IsWon())
        PayPrize(lord, prize);
    session.FinishLoad(LoadKind::EntryExpeditionFight);
}

/// A battle of the gate as a good player fought it: always the same, and it changes nothing.
void WatchStrategy(Session& session, int gateId)
{
    Lord& lord = session.GetLord();
    const STollGateWithDetail* gate = Find(lord.gates, gateId);
    if (!gate || !gate->detail.fightReports)
        return session.Refuse("此关尚无攻略"_gbk);
    const FightSide ours = LordSide(lord);
    if (ours.fighters.empty())
        return session.Refuse("阵上没有武将"_gbk);
    FightOutcome outcome;
    // The seed is the gate id alone, without the attack counter, so the same formation gets the
    // same battle. The prize is empty and the outcome is dropped.
    const Buffer record = ComposeFight(ours, GateSide(gateId), static_cast<uint32_t>(gateId), {}, outcome);
    session.StartLoad(LoadKind::EntryExpeditionFight);
    SendBattle(session, record);
    session.FinishLoad(LoadKind::EntryExpeditionFight);
}

/// A gate of a campaign battle: its general and guards fight the lord's formation.
void AttackCampaignGate(Session& session, int gateId)
{
    Lord& lord = session.GetLord();
    const STollGateWithDetail* gate = Find(lord.gates, gateId);
    if (!gate || !BattleOfGate(gateId))
        return session.Refuse("此战役尚未开启"_gbk);
    // Unlike an ordinary gate, a campaign gate can close to further attacks, and this is checked
    // before the daily hits.
    if (!gate->gate.canHit)
        return session.Refuse("此战役已经攻克"_gbk);
    if (gate->detail.hitsLeft == 0)
        return session.Refuse("今日挑战次数已用完"_gbk);
    const FightSide ours = LordSide(lord);
    if (ours.fighters.empty())
        return session.Refuse("阵上没有武将"_gbk);

    const int level = gate->gate.level;
    // At level 20 this is 1600 silver, 5 gold and 40 repute. The goods are added for every fight
    // here, with no check for a first win.
    FightPrize prize{.silver = 80 * level, .gold = 5, .repute = 2 * level};
    AddAwardGoods(prize, *gate);
    // The counter is shared with ordinary gates, so attacks on either kind move the seeds of both.
    Campaign& campaign = lord.State<Campaign>();
    FightOutcome outcome;
    const Buffer record =
        ComposeFight(ours, CampaignGateSide(gateId),
                     static_cast<uint32_t>(gateId) * kCampaignGateSeedStep + ++campaign.attacks, prize, outcome);
    session.StartLoad(LoadKind::EntryBattleFight);
    SendBattle(session, record);
    SettleCampaignGate(lord, gateId, outcome.IsWon());
    if (outcome.IsWon())
        PayPrize(lord, prize);
    session.FinishLoad(LoadKind::EntryBattleFight);
}

// A lower rating is better: 1 gives five stars, 3 gives three and 5 gives one. Unbeaten gates and
// those of campaign battles add nothing.
int StarsOf(const Lord& lord)
{
    int stars = 0;
    for (const auto& [id, gate] : lord.gates)
        if (!BattleOfGate(id) && gate.gate.rating >= 1 && gate.gate.rating <= 5)
            stars += 6 - gate.gate.rating;
    return stars;
}

// Uses the same condition as StarsOf. The two must change together, or the ranking would show
// stars and gates that do not match.
int GatesBeaten(const Lord& lord)
{
    return static_cast<int>(std::ranges::count_if(lord.gates, [](const auto& entry) {
        return !BattleOfGate(entry.first) && entry.second.gate.rating >= 1 && entry.second.gate.rating <= 5;
    }));
}

/// The rivals and the lord, by stars.
void SendStarRanking(Session& session)
{
    const Lord& lord = session.GetLord();
    struct Entry {
        std::string name;
        int stars;
        int gates;
    };
    std::vector<Entry> entries;
    for (const Rival& rival : kRivals)
        entries.push_back({ToGbk(rival.name), rival.stars, rival.gates});
    entries.push_back({lord.Name(), StarsOf(lord), GatesBeaten(lord)});
    // The sort is stable and the lord was added last, so a rival with equal stars stays ahead. A
    // lord with 640 stars comes fourth, behind the rival who also has 640.
    std::ranges::stable_sort(entries, std::greater{}, &Entry::stars);
    std::vector<STollGateStartSortItem> rows;
    for (const Entry& entry : entries) {
        if (std::ssize(rows) == kRankingRows)
            break;
        STollGateStartSortItem row{};
        // The rank is the row's position, counted before the row is added, so equal stars still
        // get different ranks.
        row.rank = static_cast<int32_t>(rows.size() + 1);
        row.name = entry.name;
        row.first = entry.stars;
        row.second = entry.gates;
        rows.push_back(row);
    }
    session.Send(MainId::Sort, SortMsg::GateStars, rows);
}

// On-hook

void AskOnHook(Session& session, int gateId)
{
    const STollGateWithDetail* gate = Find(session.GetLord().gates, gateId);
    if (!gate || BattleOfGate(gateId) || !gate->gate.unlocked)
        return session.Refuse("此关尚未开启"_gbk);
    // The smaller of the two limits: with 4 hits left the client may offer 4 fights, with none
    // left 0.
    const int most = std::min<int>(OnHook::kMostFights, gate->detail.hitsLeft);
    session.Report(ReportMsg::OnHook, int32_t{gateId}, int32_t{most}, int32_t{OnHook::kSecondsPerFight});
}

void StartOnHook(Session& session, const Query& query)
{
    const int gateId = query.Get<int>(1);
    const int fights = query.Get<int>(2);
    Lord& lord = session.GetLord();
    const STollGateWithDetail* gate = Find(lord.gates, gateId);
    if (!gate || BattleOfGate(gateId) || !gate->gate.unlocked)
        return session.Refuse("此关尚未开启"_gbk);
    // The limit is worked out again here, because the number comes from the client and the hits
    // left may have changed since AskOnHook.
    if (fights < 1 || fights > std::min<int>(OnHook::kMostFights, gate->detail.hitsLeft))
        return session.Refuse("挂机次数有误"_gbk);
    OnHook& onHook = lord.State<OnHook>();
    // The new value is built from the old run number before it is assigned. A run still going is
    // replaced, and its timer will find a different number.
    onHook = {gateId, fights, onHook.run + 1};
    session.Report(ReportMsg::StartOnHook);
    const uint32_t run = onHook.run;
    // Ten fights take 30 seconds. The run number is captured by value, so that the timer can tell
    // its own run from a later one.
    session.After(std::chrono::seconds(OnHook::kSecondsPerFight * fights), [run](Session& later) {
        Lord& lord = later.GetLord();
        OnHook& ended = lord.State<OnHook>();
        // Passes over a run that was replaced, which has another number, and one that was stopped,
        // which has no fights left.
        if (ended.run != run || ended.fights == 0)
            return;
        // Five fights at a gate of level 12 give 20 * 12 * 5 = 1200 silver, paid in one sum at the
        // end.
        const int silver = OnHook::kSilverPerLevel * GateLevel(ended.gateId) * ended.fights;
        lord.AddProp(en_Creature_PropID_HoldSilver, silver);
        ended.fights = 0;
        later.Report(ReportMsg::StopOnHook);
        later.Tell(Format("挂机结束，获得%d银币"_gbk, silver));
    });
}

void StopOnHook(Session& session, int gateId)
{
    OnHook& onHook = session.GetLord().State<OnHook>();
    if (onHook.fights == 0 || onHook.gateId != gateId)
        return;
    // The timer is not cancelled. It still fires, finds no fights and pays nothing, so a stopped
    // run brings no silver.
    onHook.fights = 0;
    session.Tell("已退出挂机"_gbk);
}

// The new city is taken out of the state as it is read, so it is announced once, between the start
// and the finish of the load.
void LeaveFight(Session& session, int where)
{
    if (where == FightLeftFor::Area)
        return ReturnToArea(session);
    if (where != FightLeftFor::Expedition)
        return session.Refuse("无法返回"_gbk);
    Lord& lord = session.GetLord();
    session.StartLoad(LoadKind::BackExpedition);
    // The map is up again by now and can show the city appear.
    if (const int city = std::exchange(lord.State<Campaign>().newCity, 0))
        lord.Act(Action::UnlockCity, int32_t{city});
    session.FinishLoad(LoadKind::BackExpedition);
}

} // namespace

void RegisterExpedition(Registry& on)
{
    on.Request(Request::EnterWorldMap, Enter);
    on.Request(Request::AttackGate, Attack);
    on.Request(Request::WatchStrategy, WatchStrategy);
    on.Request(Request::LeaveFight, LeaveFight);
    on.Request(Request::AttackBattleGate, AttackCampaignGate);
    on.Message(MainId::Sort, SortMsg::AskGateStars, SendStarRanking);
    on.Request(Request::AskOnHook, AskOnHook);
    on.Request(Request::StartOnHook, StartOnHook);
    on.Request(Request::StopOnHook, StopOnHook);
}

} // namespace server
