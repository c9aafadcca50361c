// The lottery: a ring of eight boxes whose prizes change when the lord pays for it or when their time is up. A lord
// has a few free draws a day and buys more for gold; the server picks the box, and the prize waits until it is
// taken. Each prize brings lottery points, by which the lords are ranked.

#include "protocol/Lottery.h"
#include "core/text/Gbk.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "protocol/Reward.h"
#include "server/Lord.h"
#include "server/Server.h"
#include "server/lord/Goods.h"
#include "server/lord/Profile.h"

#include <algorithm>
#include <array>

namespace server {
namespace {

using Ring = std::array<SLuckDrawBox, kLotteryBoxes>;

constexpr int kDrawGold = 50;
constexpr int kRefreshGold = 20;
/// How long the goods stay before they are refreshed by themselves.
constexpr Time kGoodsLast = std::chrono::minutes(30);
constexpr size_t kMostRanked = 10;

/// The sets of goods on offer, in turn.
constexpr Ring kRings[] = {
    {{{en_ResType_Silver, 0, 5000, 5},
      {en_ResType_Repute, 0, 200, 8},
      {en_ResType_ArmyMerit, 0, 300, 6},
      {en_ResType_ArmyOrder, 0, 5, 4},
      {en_ResType_BlueGhost, 0, 50, 5},
      {en_ResType_PurpleGhost, 0, 20, 10},
      {en_ResType_Gold, 0, 20, 12},
      {en_ResType_Goods, 1003, 1, 20}}},
    {{{en_ResType_Silver, 0, 12000, 6},
      {en_ResType_OrangeGhost, 0, 10, 15},
      {en_ResType_Goods, 1103, 2, 10},
      {en_ResType_ArmyOrder, 0, 10, 5},
      {kResTypeHero, kHeadPictures + 16, 1, 30},
      {en_ResType_Gold, 0, 50, 15},
      {en_ResType_Repute, 0, 500, 9},
      {en_ResType_BlueGhost, 0, 100, 6}}},
};

/// Where the draws land, one after another.
constexpr int kDrawOrder[] = {4, 3, 6, 0, 7, 2, 5, 1};

/// Others who have drawn, for the ranking.
constexpr struct {
    const char* name;
    int32_t points;
} kRivals[] = {{"顾云书", 260}, {"沈长风", 180}, {"陆青禾", 95}, {"林小满", 40}};

struct Lottery {
    size_t ring = 0;
    int32_t target = -1;
    int draws = 0;
    std::optional<Time> refreshAt;
};

Lottery& LotteryOf(Lord& lord)
{
    return lord.State<Lottery>();
}

SLuckDrawSenceContext State(Lord& lord)
{
    Lottery& lottery = LotteryOf(lord);
    if (!lottery.refreshAt)
        lottery.refreshAt = lord.Now() + kGoodsLast;
    SLuckDrawSenceContext state{};
    const auto left = std::chrono::ceil<std::chrono::seconds>(*lottery.refreshAt - lord.Now()).count();
    state.refreshCountdown = static_cast<int32_t>(std::max<decltype(left)>(left, 0));
    state.target = lottery.target;
    std::ranges::copy(kRings[lottery.ring], state.boxes);
    return state;
}

void SendState(Session& session);

/// The next set of goods, and when it runs out.
void Refresh(Session& session)
{
    Lottery& lottery = LotteryOf(session.GetLord());
    lottery.ring = (lottery.ring + 1) % std::size(kRings);
    lottery.refreshAt.reset();
    SendState(session);
}

void SendState(Session& session)
{
    Lord& lord = session.GetLord();
    session.Report(ReportMsg::LuckDrawSence, State(lord));
    const Time due = *LotteryOf(lord).refreshAt;
    session.After(due - lord.Now(), [due](Session& later) {
        // A refresh meanwhile has set another time; a prize that waits keeps its goods.
        Lottery& lottery = LotteryOf(later.GetLord());
        if (lottery.refreshAt == due && lottery.target < 0)
            Refresh(later);
    });
}

/// Whether the lord may draw now; if not, the request is refused and says why.
bool MayDraw(Session& session, int bought)
{
    Lord& lord = session.GetLord();
    if (LotteryOf(lord).target >= 0)
        return lord.Refuse("请先领取抽中的奖品"_gbk);
    if (bought)
        return lord.CanPay(en_Creature_PropID_HoldGold, kDrawGold);
    if (lord.Prop(en_Creature_PropID_LuckDrawFreeTimes) >= lord.Prop(en_Creature_PropID_LuckDrawFreeTimesMax))
        return lord.Refuse("今天的免费抽奖次数已经用完"_gbk);
    return true;
}

void Draw(Session& session, int bought)
{
    Lord& lord = session.GetLord();
    Lottery& lottery = LotteryOf(lord);
    // A draw that fails names no box, so that the window waiting for it may be used again.
    if (!MayDraw(session, bought))
        return session.Report(ReportMsg::LuckDrawResult, int32_t{-1});
    if (bought) {
        lord.Pay(en_Creature_PropID_HoldGold, kDrawGold);
        lord.AddProp(en_Creature_PropID_LuckDrawBuyTimes, 1);
    } else {
        lord.AddProp(en_Creature_PropID_LuckDrawFreeTimes, 1);
    }
    lottery.target = kDrawOrder[static_cast<size_t>(lottery.draws++) % std::size(kDrawOrder)];
    session.Report(ReportMsg::LuckDrawResult, lottery.target);
}

void TakePrize(Session& session)
{
    Lord& lord = session.GetLord();
    Lottery& lottery = LotteryOf(lord);
    if (lottery.target < 0)
        return session.Refuse("没有可以领取的奖品"_gbk);
    const SLuckDrawBox& box = kRings[lottery.ring][static_cast<size_t>(lottery.target)];
    if (box.type == en_ResType_Goods && CountFreeSlots(lord) < 1)
        return session.Refuse("背包已满"_gbk);
    const SResItem prize{box.type, box.goodsId, box.count};
    lord.Award({&prize, 1});
    lord.AddProp(en_Creature_PropID_LuckDrawIntegral, box.points);
    lottery.target = -1;
    SendState(session);
}

void PayForRefresh(Session& session)
{
    Lord& lord = session.GetLord();
    if (LotteryOf(lord).target >= 0)
        return session.Refuse("请先领取抽中的奖品"_gbk);
    if (lord.Pay(en_Creature_PropID_HoldGold, kRefreshGold))
        Refresh(session);
}

void SendRanking(Session& session)
{
    std::vector<std::pair<int32_t, std::string>> ranked;
    for (const auto& rival : kRivals)
        ranked.emplace_back(rival.points, ToGbk(rival.name));
    for (const Lord* lord : session.GetServer().GetLords())
        if (lord->Prop(en_Creature_PropID_LuckDrawIntegral) > 0 || lord == &session.GetLord())
            ranked.emplace_back(lord->Prop(en_Creature_PropID_LuckDrawIntegral), lord->Name());
    std::ranges::stable_sort(ranked, std::greater{}, &std::pair<int32_t, std::string>::first);
    ranked.resize(std::min(ranked.size(), kMostRanked));
    std::vector<SLuckDrawRankRow> rows;
    for (const auto& [points, name] : ranked)
        rows.push_back({static_cast<uint8_t>(rows.size()), {}, FixedText<33>::Of(name), points});
    session.Send(MainId::Sort, SortMsg::LotteryPoints, static_cast<uint8_t>(rows.size()), rows);
}

/// The practice server keeps no list of the awards that lords have won.
void SendAwards(Session& session)
{
    session.Send(MainId::Sort, SortMsg::LotteryAwards, uint8_t{0});
}

} // namespace

void RegisterLottery(Registry& on)
{
    on.Request(Request::AskLottery, SendState);
    on.Request(Request::DrawLottery, Draw);
    on.Request(Request::TakeLotteryPrize, TakePrize);
    on.Request(Request::RefreshLottery, PayForRefresh);
    on.Message(MainId::Sort, SortMsg::AskLotteryPoints, SendRanking);
    on.Message(MainId::Sort, SortMsg::AskLotteryAwards, SendAwards);
}

} // namespace server
