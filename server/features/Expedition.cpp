// The expedition: its map, an attack on a gate and the battle that answers it, a recorded battle to watch, and the
// way back to the map.

#include "core/text/Gbk.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "protocol/Reward.h"
#include "server/Registry.h"
#include "server/lord/Fight.h"
#include "server/lord/Gates.h"

#include <algorithm>

namespace server {
namespace {

/// The values of "2?1=…" and "64?1=…" that name the expedition.
constexpr int kToExpedition = 2;

struct Campaign {
    uint32_t attacks = 0;
    int newCity = 0; ///< told once the lord is back on the map
};

void SendBattle(Session& session, const Buffer& record)
{
    session.Send(MainId::Battle, BattleMsg::Record, record);
}

void Enter(Session& session, int where)
{
    if (where != kToExpedition)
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
    const FightSide ours = LordSide(lord);
    if (ours.fighters.empty())
        return session.Refuse("阵上没有武将"_gbk);

    const bool firstWin = gate->gate.rating < 1 || gate->gate.rating > 5;
    const int level = GateLevel(gateId);
    FightPrize prize{.silver = 50 * level, .repute = level};
    if (firstWin)
        for (const uint16_t goods : gate->detail.awardGoods)
            if (goods != 0)
                prize.goods.push_back(goods);

    Campaign& campaign = lord.State<Campaign>();
    FightOutcome outcome;
    const Buffer record = ComposeFight(ours, GateSide(gateId),
                                       static_cast<uint32_t>(gateId) * 7919u + ++campaign.attacks, prize, outcome);
    session.StartLoad(LoadKind::EntryExpeditionFight);
    SendBattle(session, record);
    const GateWon change = SettleGate(lord, gateId, outcome.IsWon(), outcome.grade + 1);
    if (change.newCity != 0)
        campaign.newCity = change.newCity;
    if (outcome.IsWon()) {
        lord.AddProp(en_Creature_PropID_HoldSilver, prize.silver);
        lord.AddProp(en_Creature_PropID_ReputeValue, prize.repute);
        for (const int goods : prize.goods)
            lord.Give({en_ResType_Goods, goods, 1});
    }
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
    const Buffer record = ComposeFight(ours, GateSide(gateId), static_cast<uint32_t>(gateId), {}, outcome);
    session.StartLoad(LoadKind::EntryExpeditionFight);
    SendBattle(session, record);
    session.FinishLoad(LoadKind::EntryExpeditionFight);
}

void LeaveFight(Session& session, int where)
{
    if (where != kToExpedition)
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
}

} // namespace server
