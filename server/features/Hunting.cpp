// The hunting game: a lord has a few free hunts a day and buys more for gold. A granted hunt takes the client to the
// hunting scene; the score that comes back at its end brings military merit and may raise the lord in the ranking of
// the best hunts.

#include "core/text/Gbk.h"
#include "protocol/Messages.h"
#include "protocol/Prices.h"
#include "protocol/Properties.h"
#include "protocol/Rankings.h"
#include "protocol/Request.h"
#include "server/Lord.h"
#include "server/Server.h"

#include <algorithm>
#include <string>
#include <vector>

namespace server {
namespace {

/// A hunt beyond the free ones.
constexpr int kHuntGold = 20;
/// Points of score for each point of military merit.
constexpr int kScorePerMerit = 10;
constexpr size_t kMostRanked = 10;

/// Hunters who never play, so that the ranking has rows from the start.
constexpr struct {
    const char* name;
    int32_t country;
    int32_t score;
} kRivals[] = {{"猎户老张", 1, 4200}, {"百步穿杨", 2, 3650}, {"林中飞箭", 3, 3100}, {"追风客", 1, 2480},
               {"李射虎", 2, 1920},   {"山野樵夫", 3, 1400}, {"赵小弓", 1, 860},    {"初猎人", 2, 300}};

struct Hunting {
    int32_t best = 0;
    /// A hunt has been granted and its score has not come yet.
    bool running = false;
};

Hunting& HuntingOf(Lord& lord)
{
    return lord.State<Hunting>();
}

bool HasFreeHunt(const Lord& lord)
{
    return lord.Prop(en_Creature_PropID_HuntTimes) < lord.Prop(en_Creature_PropID_HuntFreeTimesMax);
}

/// What the next hunt costs: nothing while free hunts are left.
int NextHuntGold(const Lord& lord)
{
    return HasFreeHunt(lord) ? 0 : kHuntGold;
}

/// Whether this link is in a hunt that waits for its score. A hunt that a lost link left is over.
bool IsHunting(Session& session)
{
    return session.GetSceneLoad() == LoadKind::EntryHunter && HuntingOf(session.GetLord()).running;
}

void SendRanking(Session& session)
{
    struct Entry {
        int32_t score;
        int32_t country;
        std::string name;
        const Lord* lord;
    };
    std::vector<Entry> ranked;
    for (const auto& rival : kRivals)
        ranked.push_back({rival.score, rival.country, ToGbk(rival.name), nullptr});
    for (Lord* lord : session.GetServer().GetLords())
        if (const int32_t best = HuntingOf(*lord).best; best > 0)
            ranked.push_back({best, lord->context.shown.countryId, lord->Name(), lord});
    std::ranges::stable_sort(ranked, std::greater{}, &Entry::score);

    const auto own = std::ranges::find(ranked, &session.GetLord(), &Entry::lord);
    const int32_t ownPlace = own == ranked.end() ? -1 : static_cast<int32_t>(own - ranked.begin());
    ranked.resize(std::min(ranked.size(), kMostRanked));
    std::vector<SHuntingSortItem> rows;
    for (const Entry& entry : ranked) {
        const int32_t place = static_cast<int32_t>(rows.size());
        rows.push_back(
            {place, entry.lord ? entry.lord->Id() : 0, FixedText<33>::Of(entry.name), entry.country, entry.score});
    }
    session.Send(MainId::Sort, SortMsg::Hunting, ownPlace, rows);
}

void SendCost(Session& session)
{
    session.Report(ReportMsg::BuyHuntTimesNeedGold, SSubjectPrice{0, NextHuntGold(session.GetLord())});
}

void StartHunt(Session& session)
{
    Lord& lord = session.GetLord();
    if (IsHunting(session))
        return session.Refuse("狩猎正在进行"_gbk);
    if (HasFreeHunt(lord))
        lord.AddProp(en_Creature_PropID_HuntTimes, 1);
    else if (!lord.Pay(en_Creature_PropID_HoldGold, kHuntGold))
        return;
    HuntingOf(lord).running = true;
    session.StartLoad(LoadKind::EntryHunter);
    session.FinishLoad(LoadKind::EntryHunter);
}

void TakeScore(Session& session, int score)
{
    if (!IsHunting(session))
        return session.Refuse("没有进行中的狩猎"_gbk);
    if (score < 0)
        return session.Refuse("狩猎得分有误"_gbk);
    Lord& lord = session.GetLord();
    Hunting& hunting = HuntingOf(lord);
    hunting.running = false;
    hunting.best = std::max(hunting.best, static_cast<int32_t>(score));
    const int32_t merit = score / kScorePerMerit;
    lord.AddProp(en_Creature_PropID_ArmyMerit, merit);
    session.Report(ReportMsg::HuntPrize, merit);
}

} // namespace

void RegisterHunting(Registry& on)
{
    on.Message(MainId::Sort, SortMsg::AskHunting, SendRanking);
    on.Price(ReportMsg::BuyHuntTimesNeedGold, SendCost);
    on.Request(Request::StartHunt, StartHunt);
    on.Request(Request::ReportHuntScore, TakeScore);
    on.LordLeft([](Session& session) { HuntingOf(session.GetLord()).running = false; });
}

} // namespace server
