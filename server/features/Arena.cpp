// The arena master's ladder: the lord stands at a rank among a few fixed rivals, challenges one of the four above
// it, climbs into the rank of a rival it beats, and rests between fights. The daily award goes by the rank of
// yesterday, which the profile keeps.

#include "server/features/Arena.h"
#include "core/text/Gbk.h"
#include "protocol/Arena.h"
#include "protocol/ColdTime.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "protocol/Reward.h"
#include "server/Lord.h"
#include "server/Npc.h"
#include "server/Query.h"
#include "server/Server.h"
#include "server/lord/Fight.h"
#include "server/lord/Gates.h"
#include "server/lord/Profile.h"

#include <algorithm>
#include <vector>

namespace server {
namespace {

/// The rivals' actor ids lie below the lords' ids.
constexpr int32_t kFirstRivalId = 900;
/// The lord starts just below the rivals: its rank index is their number.
struct Rival {
    const char* name;
    int cast; ///< the figure's number: its head and full-body pictures
    int level;
    int country;
    int power; ///< fighting power
};

// The position in this table is the rival's number everywhere: it gives the actor id (900 for the
// first, 908 for the last), the value kept in Ladder::places and the place a rival holds on a new
// ladder. Reordering the rows changes all of these. The power only goes into the heroes list;
// RivalSide does not read it.
constexpr Rival kRivals[] = {
    {"飞将吕布", 19, 60, 1, 98000}, {"美髯关羽", 11, 58, 2, 91000}, {"常山赵云", 13, 55, 2, 86000},
    {"魏武曹操", 16, 52, 1, 80000}, {"江东孙权", 17, 50, 3, 74000}, {"猛张飞", 12, 48, 2, 70000},
    {"锦马超", 25, 45, 2, 63000},   {"古之恶来", 24, 42, 1, 58000}, {"美周郎", 18, 40, 3, 52000},
};
constexpr int kRivalCount = static_cast<int>(std::size(kRivals));

constexpr Time kRest = std::chrono::minutes(5);
constexpr int kSilverPerRank = 2000;
constexpr int kGoldPerRank = 20;

/// Where the lord stands, and which rival stands in each place.
struct Ladder {
    /// By rank index; -1 is the lord.
    std::vector<int> places;
    bool awardTaken = false;
};

// Fills the ladder on first use: rivals 0 to 8 in table order, then -1 for the lord at index 9.
// After that only the swap in Challenge changes it, so every rival and the lord stay on it exactly
// once.
Ladder& LadderOf(Lord& lord)
{
    Ladder& ladder = lord.State<Ladder>();
    if (ladder.places.empty()) {
        for (int rival = 0; rival < kRivalCount; ++rival)
            ladder.places.push_back(rival);
        ladder.places.push_back(-1);
    }
    return ladder;
}

// Counts from 0 at the top, so a lord on a new ladder gets 9. The ranking property in the profile
// counts from 1, with values below 1 meaning no rank. The search always finds the lord, because
// LadderOf has put the -1 there.
int OwnRank(Ladder& ladder)
{
    return static_cast<int>(std::ranges::find(ladder.places, -1) - ladder.places.begin());
}

// The rank goes out as the zero-based index. Challenge turns the actor id back into the rival's
// number by subtracting kFirstRivalId again.
SArenaAttackList Entry(int rank, int rival)
{
    const Rival& who = kRivals[rival];
    SArenaAttackList entry{};
    entry.rank = rank;
    entry.actorId = kFirstRivalId + rival;
    entry.picture = kFullBodyPictures + who.cast;
    entry.name = ToGbk(who.name);
    entry.level = who.level;
    entry.country = who.country;
    return entry;
}

void SendOpponents(Session& session)
{
    Ladder& ladder = LadderOf(session.GetLord());
    const int own = OwnRank(ladder);
    std::vector<SArenaAttackList> opponents;
    // With four opponents, a lord at index 9 sees ranks 5 to 8, and one at index 2 sees only 0 and
    // 1. At the top the loop does not run and an empty list goes out with the rank.
    for (int rank = std::max(0, own - Arena::kOpponents); rank < own; ++rank)
        opponents.push_back(Entry(rank, ladder.places[static_cast<size_t>(rank)]));
    session.Send(MainId::Sort, SortMsg::ArenaOpponents, int32_t{own}, opponents);
}

void SendHeroes(Session& session)
{
    std::vector<SArenaHeroEntry> heroes;
    // Goes by the table and not by the ladder, so the list stays the same however far the lord
    // climbs.
    for (const Rival& rival : kRivals) {
        SArenaHeroEntry entry{};
        entry.head = kHeadPictures + rival.cast;
        entry.name = ToGbk(rival.name);
        entry.level = rival.level;
        entry.power = rival.power;
        heroes.push_back(entry);
    }
    session.Send(MainId::Sort, SortMsg::ArenaHeroes, int32_t{0}, heroes);
}

// Works from the ranking property alone, so a climb on the ladder does not change the award by
// itself. Rank 1 earns 11 - 1 = 10 shares, which is 20000 silver and 200 gold; rank 10 earns one
// share, 2000 silver and 20 gold. Lower ranks would still get one share. The answer to
// AskArenaAward and TakeAward both use this, so the amounts shown and paid agree.
std::vector<SArenaAwardInfo> Awards(const Lord& lord)
{
    const int rank = lord.Prop(en_Creature_PropID_ArenaRanking);
    if (rank < 1)
        return {};
    const int share = std::max(1, kRivalCount + 2 - rank);
    return {{Arena::Silver, 0, kSilverPerRank * share}, {Arena::Gold, 0, kGoldPerRank * share}};
}

void TakeAward(Session& session)
{
    Lord& lord = session.GetLord();
    Ladder& ladder = LadderOf(lord);
    const std::vector<SArenaAwardInfo> awards = Awards(lord);
    if (awards.empty())
        return session.Refuse("昨日未上榜，没有奖励"_gbk);
    if (ladder.awardTaken)
        return session.Refuse("今日奖励已经领过"_gbk);
    ladder.awardTaken = true;
    std::vector<SResItem> prizes;
    // Any kind other than silver is paid as gold, so a new kind of award needs its own case here.
    for (const SArenaAwardInfo& award : awards)
        prizes.push_back({award.kind == Arena::Silver ? en_ResType_Silver : en_ResType_Gold, 0, award.amount});
    lord.Award(prizes);
    session.Report(ReportMsg::ArenaAward);
}

FightSide RivalSide(Lord& lord, int rival)
{
    // The rival fights with the lord's own formation, a little weaker the lower it stands.
    FightSide side = LordSide(lord);
    const Rival& who = kRivals[rival];
    side.name = ToGbk(who.name);
    side.level = who.level;
    side.head = kHeadPictures + who.cast;
    for (Fighter& fighter : side.fighters) {
        fighter.hpMax = fighter.hp = std::max(1, fighter.hpMax * (50 + rival * 5) / 100);
        fighter.attack = std::max(1, fighter.attack * (50 + rival * 5) / 100);
    }
    return side;
}

// All refusals come before the payment, and the payment before the fight, so a refused challenge
// costs nothing and leaves the ladder alone.
void Challenge(Session& session, const Query& query)
{
    const int actorId = query.Get<int>(1);
    const int bought = query.Get<int>(2);
    Lord& lord = session.GetLord();
    Ladder& ladder = LadderOf(lord);
    const int own = OwnRank(ladder);
    const int rival = actorId - kFirstRivalId;
    const auto at = std::ranges::find(ladder.places, rival);
    const int rank = static_cast<int>(at - ladder.places.begin());
    // An unknown actor is not found and gets the rank one past the end, and id 899 would find the
    // lord's own -1; both are refused here. For a lord at index 9, ranks 5 to 8 pass. Past this
    // test, rank and own are valid indices for the swap below.
    if (rival < 0 || rival >= kRivalCount || rank >= own || rank < own - Arena::kOpponents)
        return session.Refuse("此人不在可挑战之列"_gbk);
    if (lord.IsBlocked(en_ColdID_Arena))
        return session.Refuse("竞技冷却中"_gbk);
    // A bought fight neither needs a free fight left nor uses one up, but it still has to wait out
    // the rest checked above.
    const bool paid = bought == Arena::BuyingAFight;
    const bool fightsLeft =
        lord.Prop(en_Creature_PropID_ArenaFightTimes) < lord.Prop(en_Creature_PropID_ArenaFightTimesMax);
    if (!paid && !fightsLeft)
        return session.Refuse("今日竞技次数已用完"_gbk);
    const FightSide ours = LordSide(lord);
    if (ours.fighters.empty())
        return session.Refuse("阵上没有武将"_gbk);
    if (paid && !lord.Pay(en_Creature_PropID_HoldGold, kArenaFightGold))
        return;

    FightOutcome outcome;
    // The number passed in depends on the rival and the free fights used: actor 905 after two
    // fights gives 905 * 31 + 2 = 28057. The call also fills in outcome, which decides the swap
    // below.
    const Buffer record =
        ComposeFight(ours, RivalSide(lord, rival),
                     static_cast<uint32_t>(actorId * 31 + lord.Prop(en_Creature_PropID_ArenaFightTimes)), {}, outcome);
    session.StartLoad(LoadKind::EntryArenaFight);
    session.Send(MainId::Battle, BattleMsg::Record, record);
    if (!paid)
        lord.AddProp(en_Creature_PropID_ArenaFightTimes, 1);
    // Only the two fighters change places: a lord at 9 who beats the rival at 5 stands at 5, the
    // rival drops to 9, and those at 6 to 8 stay. A defeat moves nobody.
    if (outcome.IsWon()) {
        std::swap(ladder.places[static_cast<size_t>(rank)], ladder.places[static_cast<size_t>(own)]);
        lord.AddProp(en_Creature_PropID_ArenaWinTimes, 1);
    }
    // The rest follows every fight, won or lost, free or bought.
    lord.StartColdTime(en_ColdID_Arena, kRest);
    session.FinishLoad(LoadKind::EntryArenaFight);
}

void EnterArena(Session& session)
{
    // A lord new to the ladder is taken to have stood at its first place yesterday too, which earns an award.
    Lord& lord = session.GetLord();
    // Only a missing rank is filled in, so later visits leave it alone. The index becomes a rank
    // counted from 1: on a new ladder 9 + 1 = 10, worth one share.
    if (lord.Prop(en_Creature_PropID_ArenaRanking) < 1)
        lord.SetProp(en_Creature_PropID_ArenaRanking, OwnRank(LadderOf(lord)) + 1);
    // Nothing is sent between the two calls: the client asks for opponents and heroes with
    // messages of their own.
    session.StartLoad(LoadKind::EntryArena);
    session.FinishLoad(LoadKind::EntryArena);
}

} // namespace

void RegisterArena(Registry& on)
{
    on.MeetNpc(Npc::ArenaMaster, EnterArena);
    on.Message(MainId::Sort, SortMsg::AskArenaOpponents, SendOpponents);
    on.Message(MainId::Sort, SortMsg::AskArenaHeroes, SendHeroes);
    on.Request(Request::AskArenaAward,
               [](Session& session) { session.Report(ReportMsg::ArenaAward, Awards(session.GetLord())); });
    on.Request(Request::TakeArenaAward, TakeAward);
    on.Request(Request::Challenge, Challenge);
    on.Request(Request::BackToArena, [](Session& session) {
        session.StartLoad(LoadKind::BackArena);
        session.FinishLoad(LoadKind::BackArena);
    });
}

} // namespace server
