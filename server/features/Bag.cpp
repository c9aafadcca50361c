// What the bag window asks of the server besides its slots: to sell an item for its price in silver.

#include "core/text/Gbk.h"
#include "protocol/Actions.h"
#include "protocol/Prices.h"
#include "server/Server.h"
#include "server/lord/Goods.h"

namespace server {
namespace {

/// Only what lies in the bags is sold; what a hero wears must be taken off first.
void Sell(Session& session, SSellGoods sale)
{
    Lord& lord = session.GetLord();
    const GoodsPlace place = FindGoods(lord, sale.uid);
    if (!place)
        return session.Refuse("物品不存在"_gbk);
    if (place.container != &lord.bag && place.container != &lord.vipBag)
        return session.Refuse("穿戴中的物品不能出售"_gbk);
    const int64_t silver = int64_t{TypeOf(*place).price} * place->number;
    RemoveGoods(lord, place);
    lord.AddProp(en_Creature_PropID_HoldSilver, silver);
}

} // namespace

void RegisterBag(Registry& on)
{
    on.Command(Command::SellGoods, Sell);
}

} // namespace server
