// The forge: equipment is strengthened one level at a time, for silver and, if the player likes, a little gold
// that raises the odds. The odds are kept honest without dice: each attempt adds its odds to the lord's luck, and an
// attempt succeeds whenever the luck reaches a whole success, so that a rate of 60% gives three rises in five.

#include "core/text/Gbk.h"
#include "protocol/Compose.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "server/Lord.h"
#include "server/Server.h"
#include "server/lord/Buildings.h"
#include "server/lord/Goods.h"

#include <algorithm>
#include <chrono>

namespace server {
namespace {

constexpr int kTopLevel = 20;
constexpr int kWholeRate = 10000; ///< in hundredths of a percent
constexpr int kFirstRate = kWholeRate;
constexpr int kRateLostPerLevel = 750;
constexpr int kLowestRate = 1000;
constexpr int kGoldRate = 2000;
constexpr int kGoldCost = 5;
constexpr int kSilverPerLevel = 2000;
constexpr Time kCoolDown = std::chrono::seconds(10);

/// What the lord's attempts have gathered towards the next success.
struct Luck {
    int gathered = 0;
};

int RateOf(int level, bool useGold)
{
    const int rate = std::max(kLowestRate, kFirstRate - kRateLostPerLevel * level);
    return std::min(kWholeRate, rate + (useGold ? kGoldRate : 0));
}

int CostOf(int level)
{
    return kSilverPerLevel * (level + 1);
}

int SecondsLeft(const Lord& lord)
{
    return static_cast<int>(std::chrono::ceil<std::chrono::seconds>(lord.ColdTimeLeft(en_ColdID_Strengthen)).count());
}

bool IsStrengthenable(const Goods& goods)
{
    const GoodsType& type = TypeOf(goods);
    return type.kind == GoodsKind::Equipment && type.type != EquipmentType::Tally;
}

/// Why the goods cannot be strengthened now, or `StrengthenCode::Done`.
uint16_t Check(Lord& lord, GoodsPlace place, bool useGold)
{
    if (!place)
        return StrengthenCode::NoSuchGoods;
    if (!IsStrengthenable(*place))
        return StrengthenCode::NotAllowed;
    const int level = place->strengthening;
    if (level >= kTopLevel)
        return StrengthenCode::AtTopLevel;
    if (level + 1 > BuildingLevel(lord, en_BuildingID_Shop))
        return StrengthenCode::ShopTooLow;
    if (lord.IsBlocked(en_ColdID_Strengthen))
        return StrengthenCode::CoolingDown;
    if (lord.Prop(en_Creature_PropID_HoldSilver) < CostOf(level))
        return StrengthenCode::NotEnoughSilver;
    if (useGold && lord.Prop(en_Creature_PropID_HoldGold) < kGoldCost)
        return StrengthenCode::NotEnoughGold;
    return StrengthenCode::Done;
}

void SendContext(Session& session, GoodsPlace place, bool useGold)
{
    Lord& lord = session.GetLord();
    SEquipUpgradeLvContext_SC context{};
    context.goodsUid = place->uid;
    context.coolDownSeconds = SecondsLeft(lord);
    // An item at the top level has no next step to pay for.
    if (place->strengthening >= kTopLevel)
        return session.Send(MainId::Compose, ComposeMsg::Context, uint8_t{ComposeKind::Equipment}, context);
    context.canStrengthen = 1;
    context.successRate = static_cast<uint16_t>(RateOf(place->strengthening, useGold));
    context.silverCost = CostOf(place->strengthening);
    Goods next = *place;
    ++next.strengthening;
    const auto props = BaseProps(next);
    for (size_t i = 0; i < std::size(context.next) && i < props.size(); ++i)
        context.next[i].value = props[i].value;
    session.Send(MainId::Compose, ComposeMsg::Context, uint8_t{ComposeKind::Equipment}, context);
}

void Strengthen(Session& session, Uid uid, bool useGold)
{
    Lord& lord = session.GetLord();
    const GoodsPlace place = FindGoods(lord, uid);
    SStrengthenResult result{ComposeKind::Equipment, Check(lord, place, useGold), uid, StrengthenOutcome::Failed};
    if (result.code == StrengthenCode::Done) {
        const int level = place->strengthening;
        lord.AddProp(en_Creature_PropID_HoldSilver, -CostOf(level));
        if (useGold)
            lord.AddProp(en_Creature_PropID_HoldGold, -kGoldCost);
        Luck& luck = lord.State<Luck>();
        luck.gathered += RateOf(level, useGold);
        if (luck.gathered >= kWholeRate) {
            luck.gathered -= kWholeRate;
            ++place->strengthening;
            RefreshGoods(lord, place);
            result.outcome = StrengthenOutcome::Rose;
        }
        lord.StartColdTime(en_ColdID_Strengthen, kCoolDown);
    }
    session.Send(MainId::Compose, ComposeMsg::Result, result);
}

} // namespace

void RegisterForge(Registry& on)
{
    on.Message(MainId::Compose, ComposeMsg::AskContext, ComposeKind::Equipment,
               [](Session& session, SStrengthenRequest request) {
                   if (request.kind != ComposeKind::Equipment)
                       return session.Refuse("不能强化此类物品"_gbk);
                   const GoodsPlace place = FindGoods(session.GetLord(), request.goodsUid);
                   if (!place || !IsStrengthenable(*place))
                       return session.Refuse("该物品不能强化"_gbk);
                   SendContext(session, place, request.useGold != 0);
               });
    on.Message(MainId::Compose, ComposeMsg::Perform, ComposeKind::Equipment,
               [](Session& session, SStrengthenRequest request) {
                   if (request.kind != ComposeKind::Equipment)
                       return session.Refuse("不能强化此类物品"_gbk);
                   Strengthen(session, request.goodsUid, request.useGold != 0);
               });
}

} // namespace server
