// The money tree: a lord waters its own tree a few times a day, with a rest between, and the trees of its friends
// once each; shaking the tree costs gold and brings silver by the tree's level. A lord that has no tree can do
// neither.

#include "protocol/MoneyTree.h"
#include "core/text/Gbk.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "server/Lord.h"
#include "server/Server.h"
#include "server/lord/MoneyTree.h"

#include <algorithm>
#include <vector>

namespace server {
namespace {

// One batch costs exactly as much gold as the same number of single shakes. The client gets both
// prices in this one struct, on request and again with each shake result.
constexpr SShakeMoneyTreeCosts kCosts{.shake = 10, .batchShake = 10 * kShakesInBatch};
constexpr int kSilverPerShake = 500;
constexpr int kSilverPerLevel = 100;
constexpr int kWateringExp = 20;
constexpr int kFriendWateringSilver = 200;
constexpr Time kWateringRest = std::chrono::minutes(30);
/// The client shows no more than this many of either list.
constexpr size_t kMostRows = 100;
/// The records of the veteran's acquaintances are dated on this morning, 08:30 UTC.
constexpr uint32_t kPracticeMorning = 1798446600;

// Returns the lord's watering state, filling it in on first use. Go through this function rather
// than through State directly, or a veteran's prepared records may be missing or end up behind
// newer ones.
MoneyTreeVisits& WateringOf(Lord& lord)
{
    MoneyTreeVisits& watering = lord.State<MoneyTreeVisits>();
    // The rows run from newest to oldest, as WaterFriend keeps them: 190, 75 and 0 minutes after
    // 08:30 give 11:40, 09:45 and 08:30 UTC.
    if (!watering.started && lord.identity.veteran) {
        // The veteran's friends have been by already.
        constexpr struct {
            const char* name;
            uint8_t country, number;
            uint32_t minutes;
        } kVisits[] = {{"顾云书", 2, 3, 190}, {"沈长风", 1, 1, 75}, {"陆青禾", 3, 2, 0}};
        for (const auto& visit : kVisits)
            watering.records.push_back({FixedText<33>::Of(ToGbk(visit.name)), visit.country, visit.number,
                                        kPracticeMorning + visit.minutes * 60});
    }
    // Set for lords that are not veterans too, so the prepared records can only be added on the
    // first call.
    watering.started = true;
    return watering;
}

// Level 0 stands for having no tree.
int TreeLevel(const Lord& lord)
{
    return lord.moneyTree ? lord.moneyTree->context.level : 0;
}

// Clamps instead of wrapping: 300 becomes 255 and -5 becomes 0.
uint8_t Byte(int value)
{
    return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

/// A friend who plays on this server shows its own tree; one who lives only in the list, a tree of its level's tenth.
SWateringListItem ListItem(Session& session, const SFriendClientContext& entry)
{
    const Lord* other = session.GetServer().FindLord(entry.id);
    // A listed friend of level 47 shows a tree of level 4, and one of level 7 still shows level 1.
    // A friend found on the server but without a tree shows 0.
    const int level = other ? TreeLevel(*other) : std::max(1, entry.level / 10);
    const bool watered = WateringOf(session.GetLord()).friendsWatered.contains(entry.id);
    // The last field is 1 while this friend can still be watered and 0 once it has been.
    return {entry.id, entry.name, entry.head, entry.country, Byte(level), static_cast<uint8_t>(watered ? 0 : 1)};
}

// This is the lord's own list, not a copy, so the reference follows any change to it.
const std::vector<SFriendClientContext>& FriendsOf(Lord& lord)
{
    return lord.friends[FriendKind::Friend];
}

void SendFriendTrees(Session& session)
{
    std::vector<SWateringListItem> items;
    for (const SFriendClientContext& entry : FriendsOf(session.GetLord()))
        if (items.size() < kMostRows)
            items.push_back(ListItem(session, entry));
    if (items.empty())
        return session.Tell("还没有可以浇水的好友"_gbk);
    session.Report(ReportMsg::WateringList, items);
}

void SendRecords(Session& session)
{
    const auto& records = WateringOf(session.GetLord()).records;
    if (records.empty())
        return session.Tell("还没有人为你的摇钱树浇过水"_gbk);
    // New records go in at the front, so the cut at kMostRows drops the oldest ones. Taking the
    // smaller of the two sizes keeps the end iterator inside a shorter list.
    session.Report(
        ReportMsg::BeWaterList,
        std::vector(records.begin(), records.begin() + static_cast<ptrdiff_t>(std::min(records.size(), kMostRows))));
}

/// Waters one friend's tree, and tells the friend when it plays here. False, with the reason, when it may not.
bool WaterFriend(Session& session, int friendId)
{
    Lord& lord = session.GetLord();
    const auto& friends = FriendsOf(lord);
    if (std::ranges::none_of(friends, [&](const auto& entry) { return entry.id == friendId; }))
        return lord.Refuse("对方不是你的好友"_gbk);
    MoneyTreeVisits& watering = WateringOf(lord);
    // The insert both tests and marks: it fails when the id is already in the set, so a repeated
    // request stops before any silver is paid.
    if (!watering.friendsWatered.insert(friendId).second)
        return lord.Refuse("今天已经为这位好友浇过水了"_gbk);
    // The silver is paid whether or not the friend is found on this server; only the record and
    // the growth need the friend's Lord.
    lord.AddProp(en_Creature_PropID_HoldSilver, kFriendWateringSilver);
    if (Lord* other = session.GetServer().FindLord(friendId)) {
        auto& records = WateringOf(*other).records;
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(other->Now()).count();
        // Inserted at the front to keep the newest first. The date is the fixed morning plus the
        // receiver's clock, so a clock at 600 seconds gives 08:40 UTC.
        records.insert(records.begin(), {FixedText<33>::Of(lord.Name()), Byte(lord.Prop(en_Creature_PropID_CountryID)),
                                         1, kPracticeMorning + static_cast<uint32_t>(seconds)});
        GrowMoneyTree(*other, kWateringExp);
    }
    return true;
}

void WaterAll(Session& session)
{
    Lord& lord = session.GetLord();
    if (!(lord.vipTraits & MoneyTreeVip::OneKeyWatering))
        return session.Refuse("VIP等级不足，无法一键浇水"_gbk);
    MoneyTreeVisits& watering = WateringOf(lord);
    // The ids are gathered before any watering, so that having none left can be refused without
    // changing anything, and so that the loop below does not depend on the friend list while
    // WaterFriend works.
    std::vector<int> due;
    for (const SFriendClientContext& entry : FriendsOf(lord))
        if (!watering.friendsWatered.contains(entry.id))
            due.push_back(entry.id);
    if (due.empty())
        return session.Refuse("今天已经为所有好友浇过水了"_gbk);
    // The result can be ignored: the ids come from the friend list and were not yet marked as
    // watered. The client gets one report for the whole round instead of one per friend.
    for (const int friendId : due)
        WaterFriend(session, friendId);
    session.Report(ReportMsg::BatchWater);
}

void WaterOwnTree(Session& session)
{
    Lord& lord = session.GetLord();
    if (!lord.moneyTree)
        return session.Refuse("你还没有摇钱树"_gbk);
    // Two separate limits apply: the count of waterings, and the rest that must run out between
    // two of them. Both are checked before either is changed, so a refused request uses up
    // nothing.
    if (lord.Prop(en_Creature_PropID_WaterTreeTimes) >= lord.Prop(en_Creature_PropID_WaterTreeTimesMax))
        return session.Refuse("今天的浇水次数已经用完"_gbk);
    if (lord.ColdTimeLeft(en_ColdID_WaterMoneyTree) > Time::zero())
        return session.Refuse("摇钱树刚浇过水，请稍后再来"_gbk);
    lord.AddProp(en_Creature_PropID_WaterTreeTimes, 1);
    lord.StartColdTime(en_ColdID_WaterMoneyTree, kWateringRest, ColdState::Running);
    GrowMoneyTree(lord, kWateringExp);
}

// Serves single and batch shakes alike; anything above one shake counts as a batch and needs the
// VIP trait.
void Shake(Session& session, int shakes)
{
    Lord& lord = session.GetLord();
    if (!lord.moneyTree)
        return session.Refuse("你还没有摇钱树"_gbk);
    const bool batch = shakes > 1;
    if (batch && !(lord.vipTraits & MoneyTreeVip::BatchShake))
        return session.Refuse("VIP等级不足，无法批量摇钱"_gbk);
    const int left = lord.Prop(en_Creature_PropID_ShakeTreeTimesMax) - lord.Prop(en_Creature_PropID_ShakeTreeTimes);
    // A batch is all or nothing: with fewer shakes left than it needs, it is refused rather than
    // cut down.
    if (left < shakes)
        return session.Refuse("今天的摇钱次数不够了"_gbk);
    // Paying comes after every other check, so no gold is taken for a shake that is then refused.
    // When the payment fails, neither the count nor the silver changes.
    if (!lord.Pay(en_Creature_PropID_HoldGold, batch ? kCosts.batchShake : kCosts.shake))
        return;
    // A tree of level 3 brings 500 + 3 * 100 = 800 silver per shake, and a batch multiplies that
    // by its number of shakes.
    const int silver = shakes * (kSilverPerShake + kSilverPerLevel * TreeLevel(lord));
    lord.AddProp(en_Creature_PropID_ShakeTreeTimes, shakes);
    lord.AddProp(en_Creature_PropID_HoldSilver, silver);
    session.Report(batch ? ReportMsg::BatchShakeMoneyTreeResult : ReportMsg::ShakeMoneyTreeResult,
                   SShakeMoneyTreeResult{silver, kCosts});
}

} // namespace

void RegisterMoneyTree(Registry& on)
{
    on.Price(ReportMsg::ShakeMoneyTreeNeedGold,
             [](Session& session) { session.Report(ReportMsg::ShakeMoneyTreeNeedGold, kCosts); });
    on.Request(Request::AskFriendTrees, SendFriendTrees);
    on.Request(Request::AskWateringRecords, SendRecords);
    on.Request(Request::WaterOwnTree, WaterOwnTree);
    // The friend's id is reported back only on success; on failure WaterFriend has already given
    // the reason.
    on.Request(Request::WaterFriendTree, [](Session& session, int friendId) {
        if (WaterFriend(session, friendId))
            session.Report(ReportMsg::WaterFriend, int32_t{friendId});
    });
    on.Request(Request::WaterAllTrees, WaterAll);
    on.Request(Request::ShakeTree, [](Session& session) { Shake(session, 1); });
    on.Request(Request::ShakeTreeInBatch, [](Session& session) { Shake(session, kShakesInBatch); });
}

} // namespace server
