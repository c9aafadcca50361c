// Army orders for gold: each order of the day costs a little more than the one before, up to a ceiling, and a lord
// buys only so many a day.

#include "core/text/Gbk.h"
#include "protocol/Messages.h"
#include "protocol/Prices.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "server/Lord.h"
#include "server/Server.h"

namespace server {
namespace {

/// From this order of the day on, each costs the same.
constexpr int kDearestOrder = 20;
/// The most that the client's count box holds.
constexpr int kLargestQuote = 9999;

int OrderPrice(int k)
{
    return k < kDearestOrder ? k + 1 : kDearestOrder;
}

int64_t PriceOf(const Lord& lord, int count)
{
    const int bought = lord.Prop(en_Creature_PropID_BuyArmyOrderNum);
    int64_t gold = 0;
    for (int k = bought + 1; k <= bought + count; ++k)
        gold += OrderPrice(k);
    return gold;
}

/// A count that the lord may still buy today, or 0.
int Allowed(const Lord& lord, int count)
{
    const int left =
        lord.Prop(en_Creature_PropID_CanBuyArmyOrderNumMax) - lord.Prop(en_Creature_PropID_BuyArmyOrderNum);
    return count >= 1 && count <= left ? count : 0;
}

/// The window asks once a second for whatever count its box holds, so a count beyond today's limit is quoted all
/// the same: the purchase is what refuses it.
void Quote(Session& session, int count)
{
    const Lord& lord = session.GetLord();
    if (count < 1 || count > kLargestQuote)
        return session.Refuse("购买数量有误"_gbk);
    session.Report(ReportMsg::BuyArmyOrder, SArmyOrderQuote{count, static_cast<int32_t>(PriceOf(lord, count))});
}

void Buy(Session& session, int count)
{
    Lord& lord = session.GetLord();
    if (!Allowed(lord, count))
        return session.Refuse("今日购买军令次数不足"_gbk);
    if (!lord.Pay(en_Creature_PropID_HoldGold, PriceOf(lord, count)))
        return;
    lord.AddProp(en_Creature_PropID_BuyArmyOrderNum, count);
    lord.AddProp(en_Creature_PropID_ArmyOrder, count);
}

} // namespace

void RegisterArmyOrders(Registry& on)
{
    on.Price(ReportMsg::BuyArmyOrder, Quote);
    on.Request(Request::BuyArmyOrders, Buy);
}

} // namespace server
