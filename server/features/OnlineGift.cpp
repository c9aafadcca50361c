// The gifts for time spent online: six stages, each of six prizes that can be taken once the lord has been online long
// enough for it. The menu only counts down, so the server tells it when a gift is ready.

#include "protocol/OnlineGift.h"
#include "core/text/Gbk.h"
#include "protocol/Messages.h"
#include "protocol/Request.h"
#include "protocol/Reward.h"
#include "server/Lord.h"
#include "server/Server.h"
#include "server/lord/Goods.h"

#include <algorithm>
#include <array>
#include <optional>

namespace server {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;

/// Online time that the gift of each stage needs.
constexpr std::array<Time, SOnlineGiftContext::kLastStage> kGiftWaits{seconds(90), minutes(2),  minutes(5),
                                                                      minutes(10), minutes(30), minutes(60)};

struct Gift {
    uint16_t type;
    uint16_t value;
    uint16_t count;
};

/// The six prizes of each stage.
constexpr Gift kGifts[SOnlineGiftContext::kLastStage][6] = {
    {{en_ResType_Silver, 0, 5000},
     {en_ResType_Gold, 0, 10},
     {en_ResType_ArmyOrder, 0, 5},
     {en_ResType_Repute, 0, 200},
     {en_ResType_Goods, 1001, 1},
     {en_ResType_BlueGhost, 0, 50}},
    {{en_ResType_Silver, 0, 10500},
     {en_ResType_Gold, 0, 20},
     {en_ResType_ArmyMerit, 0, 500},
     {en_ResType_PurpleGhost, 0, 20},
     {en_ResType_Goods, 1103, 2},
     {en_ResType_ArmyOrder, 0, 10}},
    {{en_ResType_Silver, 0, 20000},
     {en_ResType_Gold, 0, 30},
     {en_ResType_OrangeGhost, 0, 5},
     {en_ResType_Goods, 2001, 5},
     {en_ResType_Repute, 0, 500},
     {en_ResType_BlueGhost, 0, 100}},
    {{en_ResType_Silver, 0, 30000},
     {en_ResType_Gold, 0, 40},
     {en_ResType_ArmyMerit, 0, 1000},
     {en_ResType_PurpleGhost, 0, 40},
     {en_ResType_Goods, 1002, 1},
     {en_ResType_ArmyOrder, 0, 15}},
    {{en_ResType_Silver, 0, 50000},
     {en_ResType_Gold, 0, 50},
     {en_ResType_OrangeGhost, 0, 10},
     {en_ResType_Goods, 1104, 3},
     {en_ResType_Repute, 0, 1000},
     {en_ResType_BlueGhost, 0, 200}},
    {{en_ResType_Silver, 0, 65535},
     {en_ResType_Gold, 0, 100},
     {en_ResType_ArmyMerit, 0, 2000},
     {en_ResType_PurpleGhost, 0, 80},
     {en_ResType_Goods, 1003, 1},
     {en_ResType_OrangeGhost, 0, 20}},
};

struct OnlineGift {
    int32_t stage = 1;
    /// When the gift of this stage can be taken; unset until the lord first asks.
    std::optional<Time> readyAt;
};

bool AllTaken(const OnlineGift& gift)
{
    return gift.stage < 1 || gift.stage > SOnlineGiftContext::kLastStage;
}

SOnlineGiftContext GiftRecord(Lord& lord)
{
    OnlineGift& gift = lord.State<OnlineGift>();
    SOnlineGiftContext record{};
    record.stage = gift.stage;
    if (AllTaken(gift))
        return record;
    const Time wait = kGiftWaits[static_cast<size_t>(gift.stage - 1)];
    if (!gift.readyAt)
        gift.readyAt = lord.Now() + wait;
    record.secondsNeeded = static_cast<int32_t>(std::chrono::duration_cast<seconds>(wait).count());
    const auto left = std::chrono::ceil<seconds>(*gift.readyAt - lord.Now()).count();
    record.secondsLeft = static_cast<int32_t>(std::max<decltype(left)>(left, 0));
    record.takeFlag = record.secondsLeft == 0 ? 1 : 0;
    for (size_t i = 0; i < std::size(record.prizes); ++i) {
        const Gift& prize = kGifts[gift.stage - 1][i];
        record.prizes[i] = {prize.type, prize.value, prize.count};
    }
    return record;
}

void SendGift(Session& session)
{
    Lord& lord = session.GetLord();
    const SOnlineGiftContext record = GiftRecord(lord);
    session.Report(ReportMsg::OnLineGiftsPaketSenceContext, record);
    // Tell the menu when the gift may be taken, since it only counts down. A stage taken meanwhile has asked anew.
    const OnlineGift& gift = lord.State<OnlineGift>();
    if (record.takeFlag == 0 && !AllTaken(gift))
        session.After(*gift.readyAt - lord.Now(), [stage = gift.stage](Session& later) {
            if (later.GetLord().State<OnlineGift>().stage == stage)
                later.Report(ReportMsg::OnLineGiftsPaketSenceContext, GiftRecord(later.GetLord()));
        });
}

void TakeGift(Session& session)
{
    Lord& lord = session.GetLord();
    OnlineGift& gift = lord.State<OnlineGift>();
    if (AllTaken(gift))
        return session.Refuse("在线礼包已经全部领取"_gbk);
    if (GiftRecord(lord).takeFlag == 0)
        return session.Refuse("在线时间还不够，请稍后再来"_gbk);
    const auto& prizes = kGifts[gift.stage - 1];
    const int goods = static_cast<int>(std::ranges::count(prizes, uint16_t{en_ResType_Goods}, &Gift::type));
    if (CountFreeSlots(lord) < goods)
        return session.Refuse("背包已满"_gbk);
    std::vector<SResItem> given;
    for (const Gift& prize : prizes)
        given.push_back({prize.type, prize.value, prize.count});
    lord.Award(given);
    ++gift.stage;
    gift.readyAt.reset();
    SendGift(session);
}

} // namespace

void RegisterOnlineGift(Registry& on)
{
    on.Request(Request::AskOnlineGift, SendGift);
    on.Request(Request::TakeOnlineGift, TakeGift);
}

} // namespace server
