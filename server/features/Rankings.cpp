// The rankings of the lords by power, wealth, reputation and gold spent, for all countries or for one. Every lord of
// the server is ranked: the players, the lords of the city, and a few dozen famous lords that the server keeps from
// the first player's arrival on, so that every list has rows enough to scroll. A famous lord can be looked at and
// befriended like any other.

#include "protocol/Rankings.h"
#include "core/text/Gbk.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "server/Lord.h"
#include "server/Server.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace server {
namespace {

/// A lord of renown, who never plays.
struct Notable {
    const char* name;
    int32_t figure;
    int32_t country;
    int level;
    int power;
    int silver;
    int repute;
    int goldSpent;
};

constexpr Notable kNotables[] = {
    {"赵子衡", 1, 1, 78, 96400, 2380000, 41200, 52000}, {"钱若水", 4, 2, 76, 93100, 3120000, 38800, 61000},
    {"孙伯言", 3, 3, 75, 90800, 1960000, 45100, 47000}, {"李慕白", 1, 2, 74, 88200, 2710000, 36400, 39000},
    {"周采薇", 2, 1, 73, 86900, 1840000, 39900, 58000}, {"吴承志", 1, 3, 72, 84500, 2250000, 33700, 44000},
    {"郑怀瑾", 3, 1, 71, 82100, 1690000, 35200, 36000}, {"王惊鸿", 2, 2, 70, 80600, 2930000, 31800, 51000},
    {"冯子敬", 1, 3, 69, 78300, 1580000, 30400, 29000}, {"陈玉书", 4, 1, 68, 76700, 2060000, 34600, 42000},
    {"褚仲达", 1, 2, 67, 74200, 1430000, 28700, 33000}, {"卫青萝", 2, 3, 66, 72900, 2480000, 29900, 38000},
    {"蒋伯阳", 3, 1, 65, 70400, 1360000, 26800, 24000}, {"沈碧落", 4, 2, 64, 68800, 1770000, 27400, 31000},
    {"韩子墨", 1, 3, 63, 66100, 1290000, 25100, 27000}, {"杨紫烟", 2, 1, 62, 64700, 2140000, 23900, 35000},
    {"朱文远", 3, 2, 61, 62300, 1180000, 24600, 22000}, {"秦晓岚", 4, 3, 60, 60900, 1650000, 22300, 26000},
    {"尤少卿", 1, 1, 58, 58200, 1090000, 21700, 18000}, {"许听松", 3, 2, 57, 56600, 1520000, 20400, 23000},
    {"何青黛", 2, 3, 56, 54100, 980000, 19800, 16000},  {"吕定邦", 1, 1, 55, 52700, 1410000, 18600, 20000},
    {"施云舒", 4, 2, 54, 50300, 910000, 17900, 14000},  {"张问天", 3, 3, 53, 48800, 1330000, 16700, 17000},
    {"孔令仪", 2, 1, 52, 46400, 860000, 15800, 12000},  {"曹远岫", 1, 2, 51, 44900, 1240000, 14600, 15000},
};

/// What a famous lord is ranked by, where it has no heroes or purse of its own to show it.
struct Renown {
    bool isNotable = false;
    int power = 0;
    int goldSpent = 0;
};

/// A lord's fighting power: its level and the levels of the heroes in its service.
constexpr int kPowerPerLordLevel = 300;
constexpr int kPowerPerHeroLevel = 120;

struct RankSort {
    SortMsg::Id ask;
    SortMsg::Id answer;
    int64_t (*value)(Lord&);
};

int64_t Power(Lord& lord)
{
    if (const Renown& renown = lord.State<Renown>(); renown.isNotable)
        return renown.power;
    int64_t power = int64_t{lord.Prop(en_Creature_PropID_Level)} * kPowerPerLordLevel;
    for (const Hero& hero : lord.heroes) {
        if (hero.IsInService())
            power += int64_t{hero.Level()} * kPowerPerHeroLevel;
    }
    return power;
}

int64_t Wealth(Lord& lord)
{
    return lord.Prop(en_Creature_PropID_HoldSilver);
}

int64_t Reputation(Lord& lord)
{
    return lord.Prop(en_Creature_PropID_ReputeValue);
}

int64_t GoldSpent(Lord& lord)
{
    return lord.State<Renown>().goldSpent + lord.goldSpent;
}

constexpr RankSort kSorts[] = {
    {SortMsg::AskPower, SortMsg::Power, Power},
    {SortMsg::AskWealth, SortMsg::Wealth, Wealth},
    {SortMsg::AskReputation, SortMsg::Reputation, Reputation},
    {SortMsg::AskGoldSpent, SortMsg::GoldSpent, GoldSpent},
};

void SettleNotables(Server& server)
{
    for (const Notable& notable : kNotables) {
        Lord& lord = server.CreateLord({.name = ToGbk(notable.name),
                                        .figure = notable.figure,
                                        .sex = SexOfFigure(notable.figure),
                                        .profession = OccupationOfFigure(notable.figure),
                                        .country = notable.country});
        lord.SetProp(en_Creature_PropID_Level, notable.level);
        lord.SetProp(en_Creature_PropID_HoldSilverMax, notable.silver);
        lord.SetProp(en_Creature_PropID_HoldSilver, notable.silver);
        lord.SetProp(en_Creature_PropID_ReputeValue, notable.repute);
        lord.State<Renown>() = {.isNotable = true, .power = notable.power, .goldSpent = notable.goldSpent};
    }
}

int32_t Clamp(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, 0, INT32_MAX));
}

void Rank(Session& session, const RankSort& sort, int32_t country)
{
    if (country != kAllCountries && (country < CountryId::Wei || country > CountryId::Wu))
        return session.Refuse("没有这个国家"_gbk);
    struct Entry {
        Lord* lord;
        int64_t value;
    };
    std::vector<Entry> entries;
    for (Lord* lord : session.GetServer().GetLords()) {
        if (country == kAllCountries || lord->identity.country == country)
            entries.push_back({lord, sort.value(*lord)});
    }
    // The greatest first; among equals the higher level, then the older lord.
    std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
        if (a.value != b.value)
            return a.value > b.value;
        return a.lord->Prop(en_Creature_PropID_Level) > b.lord->Prop(en_Creature_PropID_Level);
    });
    const Lord& own = session.GetLord();
    const auto found = std::ranges::find(entries, &own, &Entry::lord);
    const int32_t ownPlace = found == entries.end() ? -1 : static_cast<int32_t>(found - entries.begin());

    std::vector<SSortItemContext> rows;
    for (const Entry& entry : entries) {
        if (rows.size() == kMostRankRows)
            break;
        const Lord& lord = *entry.lord;
        SSortItemContext& row = rows.emplace_back();
        row.place = static_cast<int32_t>(rows.size() - 1);
        row.actorId = lord.Id();
        row.name = lord.Name();
        row.level = lord.Prop(en_Creature_PropID_Level);
        row.head = lord.Prop(en_Creature_PropID_HeadID);
        row.country = lord.identity.country;
        row.occupation = lord.identity.profession;
        row.vipLevel = lord.Prop(en_Creature_PropID_VipLevel);
        row.value = Clamp(entry.value);
    }
    session.Send(MainId::Sort, sort.answer, SRankListHead{country, ownPlace}, rows);
}

} // namespace

void RegisterRankings(Registry& on)
{
    auto settled = std::make_shared<bool>(false);
    on.LordEntered([settled](Session& session) {
        if (!std::exchange(*settled, true))
            SettleNotables(session.GetServer());
    });
    for (const RankSort& sort : kSorts)
        on.Message(MainId::Sort, sort.ask,
                   [&sort](Session& session, SRankListAsk ask) { Rank(session, sort, ask.country); });
}

} // namespace server
