// The black market of the city's dealer: five boxes, opened for silver, each of which holds one piece of equipment
// that the lord keeps or sells back. The first box is open to everyone; the others are unlocked for gold by a VIP.

#include "protocol/BlackMarket.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "protocol/Actions.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "protocol/WndId.h"
#include "server/Lord.h"
#include "server/Server.h"
#include "server/lord/Goods.h"
#include "server/lord/GoodsTypes.h"

#include <array>
#include <optional>

namespace server {
namespace {

/// What the client's box table says of each box.
struct Box {
    int silver;
    int gold; ///< to unlock it
};
constexpr std::array<Box, kBlackMarketBoxes> kBoxes{{{1000, 0}, {3000, 20}, {6000, 50}, {10000, 100}, {20000, 200}}};
/// The quality of what each box holds.
constexpr std::array<int, kBlackMarketBoxes> kBoxQuality{1, 2, 3, 3, 4};
constexpr int kEquipmentTypes = 6;

struct Market {
    int32_t unlocked = 0b00001;
    std::optional<Goods> offer;
    int draws = 0;
};

Market& MarketOf(Lord& lord)
{
    return lord.State<Market>();
}

bool ValidBox(int box)
{
    return box >= 1 && box <= kBlackMarketBoxes;
}

void SendStates(Session& session)
{
    session.Report(ReportMsg::BMState, MarketOf(session.GetLord()).unlocked);
}

void Open(Session& session)
{
    Lord& lord = session.GetLord();
    lord.Act(Action::OpenWnd, uint32_t{WndId::BlackMarket});
    SendStates(session);
    if (const auto& offer = MarketOf(lord).offer)
        session.Report(ReportMsg::BMGoods, SBlackMarketGoods{offer->uid, 0});
}

/// The piece that the next draw of the box finds: the box decides its quality, the draws its type.
int DrawnGoods(Market& market, int box)
{
    const int quality = kBoxQuality[static_cast<size_t>(box - 1)];
    for (int tries = 0; tries < kEquipmentTypes; ++tries) {
        const int type = market.draws++ % kEquipmentTypes + 1;
        if (FindGoodsType(GoodsId::Equipment(type, quality)))
            return GoodsId::Equipment(type, quality);
    }
    return 0;
}

void Draw(Session& session, int box)
{
    Lord& lord = session.GetLord();
    Market& market = MarketOf(lord);
    if (!ValidBox(box))
        return session.Refuse("没有这个宝箱"_gbk);
    if (!(market.unlocked >> (box - 1) & 1))
        return session.Refuse("宝箱尚未解锁"_gbk);
    if (CountFreeSlots(lord) <= 0)
        return session.Refuse("背包已满"_gbk);
    const int price = kBoxes[static_cast<size_t>(box - 1)].silver;
    if (!lord.CanPay(en_Creature_PropID_HoldSilver, price))
        return;
    const int goodsId = DrawnGoods(market, box);
    if (goodsId == 0)
        return session.Refuse("宝箱是空的"_gbk);
    // The client closes the last box before it opens the next, and has seen to a free cell: what the last box held
    // goes into the bag.
    if (market.offer) {
        if (!GiveGoods(lord, market.offer->id))
            return;
        market.offer.reset();
        session.Report(ReportMsg::BMClearGoods);
    }
    if (!lord.Pay(en_Creature_PropID_HoldSilver, price))
        return;
    market.offer = Goods{lord.NewUid(), goodsId, 1, 0, {}};
    SendLooseGoods(lord, *market.offer);
    session.Report(ReportMsg::BMGoods, SBlackMarketGoods{market.offer->uid, 1});
}

void Unlock(Session& session, int box)
{
    Lord& lord = session.GetLord();
    Market& market = MarketOf(lord);
    if (!ValidBox(box))
        return session.Refuse("没有这个宝箱"_gbk);
    if (!(lord.vipTraits & BlackMarketVip::UnlockBox))
        return session.Refuse("VIP等级不足，无法解锁宝箱"_gbk);
    if (market.unlocked >> (box - 1) & 1)
        return session.Refuse("宝箱已经解锁"_gbk);
    if (!lord.Pay(en_Creature_PropID_HoldGold, kBoxes[static_cast<size_t>(box - 1)].gold))
        return;
    market.unlocked |= 1 << (box - 1);
    session.Tell("宝箱已解锁"_gbk);
    SendStates(session);
}

void Keep(Session& session)
{
    Lord& lord = session.GetLord();
    Market& market = MarketOf(lord);
    if (!market.offer)
        return session.Refuse("没有可收下的物品"_gbk);
    if (!GiveGoods(lord, market.offer->id))
        return;
    market.offer.reset();
    session.Report(ReportMsg::BMClearGoods);
}

void Sell(Session& session)
{
    Lord& lord = session.GetLord();
    Market& market = MarketOf(lord);
    if (!market.offer)
        return session.Refuse("没有可出售的物品"_gbk);
    const GoodsType* type = FindGoodsType(market.offer->id);
    const int silver = type ? type->price : 0;
    lord.AddProp(en_Creature_PropID_HoldSilver, silver);
    market.offer.reset();
    session.Tell(Format("出售获得%d银币"_gbk, silver));
    session.Report(ReportMsg::BMClearGoods);
}

} // namespace

void RegisterBlackMarket(Registry& on)
{
    on.MeetNpc(Npc::Dealer, Open);
    on.Request(Request::DrawBlackMarketBox, Draw);
    on.Request(Request::UnlockBlackMarketBox, Unlock);
    on.Request(Request::KeepBlackMarketGoods, Keep);
    on.Request(Request::SellBlackMarketGoods, Sell);
}

} // namespace server
