/*
 * Holds the rules of the expedition's city gates and of the campaign gates: who guards them, how
 * strong the guards are, which gates are open and what a fight changes. StartGates fills
 * lord.gates, and later steps look the gates up there. LordSide builds the attackers from the
 * battle formation and GateSide the defenders from the gate id alone; SettleGate or
 * SettleCampaignGate then books the result and tells the client. Stars are not stored but counted
 * from the ratings, and they decide when campaign battles open. Gate ids are taken apart by
 * arithmetic in Locate and LocateCampaignGate, which must agree with the functions that compose
 * them.
 */
#include "server/lord/Gates.h"

#include "core/text/Gbk.h"
#include "protocol/WorldMap.h"
#include "server/lord/Formations.h"
#include "server/lord/GoodsTypes.h"
#include "server/lord/Heroes.h"
#include "server/lord/Profile.h"

#include <algorithm>
#include <array>
#include <optional>

namespace server {
namespace {

struct EnemyKind {
    const char* name;
    int figure;
    int attackKind;
    bool thorny;
    bool beatsBack;
    bool steadfast;
};

constexpr EnemyKind kEnemyKinds[] = {
    {"黄巾游兵", 53, AttackKind::Near, false, false, false},  {"拦路山贼", 55, AttackKind::Near, true, false, false},
    {"黄巾弓手", 54, AttackKind::Arrow, false, false, false}, {"黄巾力士", 53, AttackKind::Near, false, true, false},
    {"守关校尉", 56, AttackKind::Near, false, true, false},
};
/// Holds the last gate of the first mode.
constexpr EnemyKind kChief = {"天公将军", 51, AttackKind::Bolt, false, false, true};

/// Where a gate's enemies stand, the first (who names the gate) in the middle.
constexpr int kEnemyPlaces[kFightGridCells] = {4, 1, 7, 0, 3, 6, 2, 5, 8};

constexpr const char* kCityNames[kExpeditionChapters][kCitiesPerChapter] = {
    {"涿郡", "广宗", "巨鹿", "宛城"},
    {"虎牢", "陈留", "濮阳", "徐州"},
    {"白马", "延津", "乌巢", "官渡"},
};
constexpr int kCityIcons = 4;
constexpr int kChapterWidth = 1024;
constexpr std::array<std::array<int, 2>, kCitiesPerChapter> kCityPlaces = {
    {{190, 210}, {410, 380}, {630, 220}, {850, 390}}};
constexpr std::array<std::array<int, 2>, kBattlesPerChapter> kBattlePlaces = {{{300, 110}, {520, 470}, {745, 110}}};

constexpr int kGateCounts[kGateModes] = {10, 5, 5};
/// A mode-1 gate may be attacked without end; the others a few times a day.
constexpr int kUnlimitedHits = 9999;
// By mode, from the first.
constexpr int kHitsPerDay[kGateModes] = {kUnlimitedHits, 5, 3};
constexpr int kStarsPerGate = 5;
/// In tenths, by mode.
constexpr int kToughness[kGateModes] = {10, 13, 22};
/// A new lord reaches the first city's first mode with one hero of level 1: there the gates climb from this
/// share of their strength, in percent, at the first gate to the whole of it at the last.
constexpr int kFirstGateStrength = 20;
constexpr int kWorstRating = 5;

/// The veteran has taken the first seven cities whole, and the eighth up to the last gate of its first mode.
constexpr int kVeteranCitiesTaken = 7;
constexpr int kVeteranFrontierBeaten = 9;

constexpr int kOpeningAnger = 50;
/// Strong enough to break through the ranks alone.
constexpr int kBeatBackStrength = 95;

struct Where {
    int city;
    int ordinal; ///< of the city, from 0 over the whole expedition
    int mode;
    int number;
};

// Tries each chapter and index until the id matches, so it needs no knowledge of how city ids are
// built. CityOf is the way back; -1 stands for an id that is no expedition city.
int CityOrdinal(int city)
{
    for (int chapter = 1; chapter <= kExpeditionChapters; ++chapter)
        for (int index = 1; index <= kCitiesPerChapter; ++index)
            if (ExpeditionCityId(chapter, index) == city)
                return (chapter - 1) * kCitiesPerChapter + index - 1;
    return -1;
}

int CityOf(int ordinal)
{
    return ExpeditionCityId(ordinal / kCitiesPerChapter + 1, ordinal % kCitiesPerChapter + 1);
}

constexpr int kCities = kExpeditionChapters * kCitiesPerChapter;

// Takes an id apart: 1234 splits into city 1002 and rest 34, which is mode 2, number 4. Nothing
// comes back unless the city exists, the mode is known and the number lies within that mode's
// gates.
std::optional<Where> Locate(int gateId)
{
    const int city = 1000 + (gateId - 1000) / 100;
    const int rest = (gateId - 1000) % 100;
    const Where where{city, CityOrdinal(city), rest / 30 + 1, rest % 30};
    // Ids up to 1000 are refused by themselves, because division rounds towards zero: 950 would
    // otherwise come out as city 1000.
    if (gateId <= 1000 || where.ordinal < 0 || where.mode > kGateModes || where.number < 1
        || where.number > GateCount(where.mode))
        return std::nullopt;
    return where;
}

// 1 is the best rating and 5 the worst; 0 marks a gate that is not beaten yet.
bool IsRated(int rating)
{
    return rating >= 1 && rating <= kWorstRating;
}

/// The gate map draws the guards of the first mode in every mode, so a place has the same guard in each.
const EnemyKind& Kind(const Where& where, int index)
{
    // Number 10 exists in the first mode alone, so the chief does not turn up in the others.
    if (index == 0 && where.number == GateCount(1))
        return kChief;
    // The leader is picked by gate number and the guards further along the table, wrapping at its
    // end: gate 3 has kind 2 in front, then kinds 4, 0 and 1. The result refers into the tables,
    // and GateSide compares its address to recognise the chief.
    const int kind = index == 0 ? where.number - 1 : where.number + index;
    return kEnemyKinds[kind % std::ssize(kEnemyKinds)];
}

int EnemyCount(const Where& where)
{
    // Gate 1 of the first mode has a single enemy; gate 10 would have ten and is held to the nine
    // places of the grid.
    return std::clamp(where.number + where.mode - 1, 1, kFightGridCells);
}

int Level(const Where& where)
{
    // Gate 5 in the second mode of the second city: 3 + 4 * 1 + 6 * 1 + 5 / 2 = 15.
    return 3 + 4 * where.ordinal + 6 * (where.mode - 1) + where.number / 2;
}

/// In percent.
int Strength(const Where& where)
{
    if (where.ordinal != 0 || where.mode != TollGateMode::Normal)
        return 100;
    // With ten gates the share is 20 at the first, 20 + 80 * 3 / 9 = 46 at the fourth and 100 at
    // the tenth.
    return kFirstGateStrength + (100 - kFirstGateStrength) * (where.number - 1) / (GateCount(TollGateMode::Normal) - 1);
}

STollGateWithDetail MakeGate(const Where& where, int beaten)
{
    const int id = GateId(where.city, where.mode, where.number);
    const int level = Level(where);
    const int index = where.number - 1;
    STollGateWithDetail made{};
    made.gate.id = static_cast<uint16_t>(id);
    made.gate.city = static_cast<uint16_t>(where.city);
    made.gate.name = ToGbk(Kind(where, 0).name);
    made.gate.mode = static_cast<uint8_t>(where.mode);
    made.gate.monsterPicture = static_cast<uint16_t>(kFigures + Kind(where, 0).figure);
    made.gate.level = static_cast<uint16_t>(level);
    // beaten counts the gates already won in this mode. At 9, gates 1 to 9 are rated and gate 10
    // is open; at 0 the first gate alone is open; at -1 none is.
    made.gate.unlocked = made.gate.canHit = index <= beaten;
    // Gates that start out beaten get a made-up rating from 1 to 3; 0 leaves the gate unrated.
    made.gate.rating = static_cast<uint8_t>(index < beaten ? 1 + (where.number + where.mode) % 3 : 0);
    made.detail.hitLimit = made.detail.hitsLeft = static_cast<uint16_t>(kHitsPerDay[where.mode - 1]);
    made.detail.shownNumber = static_cast<uint16_t>(20 * level);
    made.detail.awardGoods[0] = static_cast<uint16_t>(GoodsId::Equipment(index % 6, where.mode + 1));
    made.detail.fightReports = made.gate.rating > 0;
    return made;
}

/// How many gates of each mode the lord starts with beaten; -1 where even the first is shut.
std::array<int, kGateModes> StartingProgress(const Lord& lord, int ordinal)
{
    if (!lord.identity.veteran)
        return ordinal == 0 ? std::array{0, -1, -1} : std::array{-1, -1, -1};
    if (ordinal < kVeteranCitiesTaken)
        return {kGateCounts[0], kGateCounts[1], kGateCounts[2]};
    if (ordinal == kVeteranCitiesTaken)
        return {kVeteranFrontierBeaten, -1, -1};
    return {-1, -1, -1};
}

STollGateWithDetail* Gate(Lord& lord, int city, int mode, int number)
{
    return Find(lord.gates, GateId(city, mode, number));
}

// A city has no flag of its own: it is open when the first gate of its first mode is.
bool IsCityOpen(Lord& lord, int city)
{
    const STollGateWithDetail* first = Gate(lord, city, TollGateMode::Normal, 1);
    return first && first->gate.unlocked;
}

// A rating of 1 gives five stars and one of 5 gives one; gates that are not beaten give none.
int Stars(Lord& lord, int city)
{
    int stars = 0;
    for (int mode = TollGateMode::Normal; mode <= kGateModes; ++mode)
        for (int number = 1; number <= GateCount(mode); ++number)
            if (const STollGateWithDetail* gate = Gate(lord, city, mode, number); gate && IsRated(gate->gate.rating))
                stars += kStarsPerGate + 1 - gate->gate.rating;
    return stars;
}

int ChapterStars(Lord& lord, int chapter)
{
    int stars = 0;
    for (int index = 1; index <= kCitiesPerChapter; ++index)
        stars += Stars(lord, ExpeditionCityId(chapter, index));
    return stars;
}

SWorldMapRecord CityPlace(Lord& lord, int ordinal)
{
    const int chapter = ordinal / kCitiesPerChapter + 1;
    const int index = ordinal % kCitiesPerChapter;
    const int city = CityOf(ordinal);
    SWorldMapRecord place{};
    place.id = place.order = static_cast<uint16_t>(city);
    place.name = ToGbk(kCityNames[chapter - 1][index]);
    place.itemClass = WorldMapClass::ExpeditionCity;
    place.country = static_cast<uint16_t>(chapter);
    place.prop4 = static_cast<uint16_t>(ordinal % kCityIcons + 1);
    // The chapters lie side by side on one map, 1024 apart: ordinal 5 is chapter 2, index 1, and
    // lands at x = 1024 + 410 = 1434.
    place.x = static_cast<uint16_t>(kChapterWidth * (chapter - 1) + kCityPlaces[index][0]);
    place.y = static_cast<uint16_t>(kCityPlaces[index][1]);
    place.level = static_cast<uint16_t>(Level({city, ordinal, 1, 1}));
    place.prop13 = static_cast<uint16_t>(Stars(lord, city));
    int gates = 0;
    for (int mode = TollGateMode::Normal; mode <= kGateModes; ++mode)
        gates += GateCount(mode);
    // The most stars the city can give, 5 * (10 + 5 + 5) = 100, beside those earned in prop13.
    place.prop14 = static_cast<uint16_t>(kStarsPerGate * gates);
    return place;
}

SWorldMapRecord BattlePlace(Lord& lord, int chapter, int index)
{
    // Battles are numbered through all chapters, not afresh in each.
    const int number = kFirstCampaignBattle + (chapter - 1) * kBattlesPerChapter + index;
    SWorldMapRecord place{};
    place.id = place.order = static_cast<uint16_t>(CampaignBattleId(number));
    place.itemClass = WorldMapClass::Battle;
    place.country = static_cast<uint16_t>(number);
    place.x = static_cast<uint16_t>(kChapterWidth * (chapter - 1) + kBattlePlaces[index][0]);
    place.y = static_cast<uint16_t>(kBattlePlaces[index][1]);
    // Here the flag means open.
    place.locked = ChapterStars(lord, chapter) >= BattleStars(index + 1);
    return place;
}

// Does nothing for a null gate or one that is open already, so callers can pass a lookup unchecked
// and the client hears of a gate's opening once.
void Open(Lord& lord, STollGateWithDetail* gate)
{
    if (!gate || gate->gate.unlocked)
        return;
    gate->gate.unlocked = gate->gate.canHit = 1;
    SendGate(lord, *gate);
}

Fighter HeroFighter(const Hero& hero, int location)
{
    const SHeroPublicContext& shown = hero.context.shown;
    Fighter fighter;
    fighter.location = location;
    fighter.name = shown.name.Str();
    fighter.attackKind = shown.occupationId == Occupation::Strategist ? AttackKind::Bolt : AttackKind::Near;
    fighter.figure = kFigures + shown.selfId;
    fighter.portrait = kBustPictures + shown.selfId;
    // Copies: the context is packed, and std::max takes references.
    const int hpMax = shown.hpMax;
    const int physical = shown.physicalAttack;
    const int magic = shown.magicAttack;
    fighter.hpMax = fighter.hp = std::max(1, hpMax);
    // The better of the two attacks counts, whatever the hero's occupation.
    fighter.attack = std::max({1, physical, magic});
    // Two blows of 25 make it 100, so a hero with a skill uses it on the third turn at the latest,
    // unless it is stunned.
    fighter.anger = kOpeningAnger;
    // inUse counts from 1, and 0 means no skill. Numbers beyond the table wrap round: 1 gives
    // skill 101, 10 gives 110 and 11 gives 101 again.
    if (hero.skills.inUse > 0)
        fighter.skill = FightSkill::First + (hero.skills.inUse - 1) % (FightSkill::Last - FightSkill::First + 1);
    fighter.beatsBack = shown.strength >= kBeatBackStrength;
    fighter.thorny = shown.qualityId == HeroQuality::Orange && shown.occupationId == Occupation::Warrior;
    fighter.steadfast = shown.isActorHero != 0;
    return fighter;
}

} // namespace

// Takes the heroes in the order of the formation's cells, which is also the order of the outcome's
// leftHp. Empty cells, positions off the grid and heroes that the lord does not have are passed
// over, so the side can come out empty, which loses against a side that has fighters.
FightSide LordSide(Lord& lord)
{
    FightSide side;
    side.name = lord.Name();
    side.level = lord.Prop(en_Creature_PropID_Level);
    side.head = OwnHero(lord).context.shown.headId;
    for (const SNineGirdCell& cell : BattleFormation(lord).cells) {
        if (cell.heroId <= 0 || cell.gridId < 0 || cell.gridId >= kFightGridCells)
            continue;
        if (const Hero* hero = FindHero(lord, cell.heroId))
            side.fighters.push_back(HeroFighter(*hero, cell.gridId));
    }
    return side;
}

int GateCount(int mode)
{
    // An unknown mode has no gates, which makes loops over it end at once.
    return mode >= 1 && mode <= kGateModes ? kGateCounts[mode - 1] : 0;
}

int GateLevel(int gateId)
{
    const auto where = Locate(gateId);
    return where ? Level(*where) : 0;
}

// Depends on the id alone and not on the lord, so a gate has the same enemies for everyone and at
// each attempt. An id that belongs to no gate gives a side without fighters.
FightSide GateSide(int gateId)
{
    // CampaignGateSide calls back here for its guards, with the id of a city gate. That id must
    // not be a campaign one, or the two would call each other without end.
    if (BattleOfGate(gateId))
        return CampaignGateSide(gateId);
    FightSide side;
    const auto where = Locate(gateId);
    if (!where)
        return side;
    const int level = Level(*where);
    const int count = EnemyCount(*where);
    side.name = ToGbk(Kind(*where, 0).name);
    side.level = level;
    side.head = kHeadPictures + Kind(*where, 0).figure;
    for (int i = 0; i < count; ++i) {
        const EnemyKind& kind = Kind(*where, i);
        Fighter enemy;
        enemy.location = kEnemyPlaces[i];
        enemy.name = ToGbk(kind.name);
        enemy.attackKind = kind.attackKind;
        enemy.figure = kFigures + kind.figure;
        // The strength of a gate is shared out among its enemies; the harder modes hit harder.
        const int toughness = kToughness[where->mode - 1] * Strength(*where);
        // Counted in halves: 2 is an ordinary enemy and 3 makes the chief half as strong again.
        const int chief = &kind == &kChief ? 3 : 2;
        // The 2000 takes out the tenths, the percent and the halves. The very first gate has level
        // 3, toughness 10 * 20 and one enemy: 1600 * 200 * 2 / 2000 = 320 life, and 51 attack by
        // the line below. Multiplying before dividing keeps the small shares from being rounded
        // away.
        enemy.hpMax = enemy.hp = std::max(1, (200 * level + 1000) * toughness * chief / (count * 2000));
        enemy.attack = std::max(1, (35 * level + 150) * toughness * chief / (count * 2000));
        // Opens at 40, 60 or 80 by turns, so that the enemies do not reach their skills together.
        enemy.anger = 40 + 20 * (i % 3);
        enemy.skill = FightSkill::First + (3 * where->ordinal + where->number + i + where->mode) % 10;
        enemy.thorny = kind.thorny;
        enemy.beatsBack = kind.beatsBack;
        enemy.steadfast = kind.steadfast;
        side.fighters.push_back(enemy);
    }
    return side;
}

namespace {

constexpr int kBattles = kExpeditionChapters * kBattlesPerChapter;
constexpr int kCampaignHitsPerDay = 2;
/// The generals who hold the campaign battles, one a gate, and their full-body pictures.
struct Warlord {
    const char* name;
    int cast; ///< its number in the cast
    int attackKind;
};
constexpr Warlord kWarlords[kGatesPerBattle] = {{"张角", 51, AttackKind::Bolt},
                                                {"董卓", 52, AttackKind::Near},
                                                {"吕布", 19, AttackKind::Near},
                                                {"曹操", 16, AttackKind::Bolt}};
constexpr int kFullBodies = 3000;

/// The battle's number from `kFirstCampaignBattle`, and the gate's place in it; nothing for a gate of a city.
std::optional<std::pair<int, int>> LocateCampaignGate(int gateId)
{
    // Counts from the first gate of the first battle, with ten ids to a battle: 23 is the third
    // battle's gate 3. Remainders from kGatesPerBattle upwards belong to no gate.
    const int rest = gateId - CampaignGateId(CampaignBattleId(kFirstCampaignBattle), 0);
    const int battle = kFirstCampaignBattle + rest / 10;
    const int index = rest % 10;
    if (rest < 0 || battle >= kFirstCampaignBattle + kBattles || index >= kGatesPerBattle)
        return std::nullopt;
    return std::pair{battle, index};
}

int CampaignLevel(int battle, int index)
{
    // The second battle's gate 2 has level 8 + 12 + 6 = 26.
    return 8 + 12 * (battle - kFirstCampaignBattle) + 3 * index;
}

// Leaves the gate shut, without setting unlocked or canHit; OpenCampaignGates opens it later.
STollGateWithDetail MakeCampaignGate(int battle, int index)
{
    const Warlord& warlord = kWarlords[index];
    STollGateWithDetail made{};
    made.gate.id = static_cast<uint16_t>(CampaignGateId(CampaignBattleId(battle), index));
    made.gate.city = static_cast<uint16_t>(CampaignBattleId(battle));
    made.gate.name = ToGbk(warlord.name);
    made.gate.mode = static_cast<uint8_t>(index % kGateModes + 1);
    made.gate.monsterPicture = static_cast<uint16_t>(kFullBodies + warlord.cast);
    made.gate.level = static_cast<uint16_t>(CampaignLevel(battle, index));
    made.detail.hitLimit = made.detail.hitsLeft = kCampaignHitsPerDay;
    made.detail.shownNumber = static_cast<uint16_t>(30 * made.gate.level);
    // One to three goods: gate 2 offers three, and gate 3 starts again with one.
    for (int award = 0; award <= index % 3; ++award)
        made.detail.awardGoods[award] = static_cast<uint16_t>(GoodsId::Equipment((index + award) % 6, 3 + award % 2));
    return made;
}

/// A battle's gates open with the battle, once its chapter has the stars.
void OpenCampaignGates(Lord& lord, bool tell)
{
    for (int chapter = 1; chapter <= kExpeditionChapters; ++chapter)
        for (int index = 0; index < kBattlesPerChapter; ++index) {
            if (ChapterStars(lord, chapter) < BattleStars(index + 1))
                continue;
            const int battle = CampaignBattleId(kFirstCampaignBattle + (chapter - 1) * kBattlesPerChapter + index);
            for (int gate = 0; gate < kGatesPerBattle; ++gate) {
                STollGateWithDetail* opened = Find(lord.gates, CampaignGateId(battle, gate));
                // Passing over open gates matters beyond saving messages: it keeps a beaten gate's
                // canHit at 0 instead of setting it to 1 again.
                if (!opened || opened->gate.unlocked)
                    continue;
                opened->gate.unlocked = opened->gate.canHit = 1;
                // StartGates passes false and sends nothing one by one; SendGates later carries
                // the whole list.
                if (tell)
                    SendGate(lord, *opened);
            }
        }
}

} // namespace

// 0 doubles as "no campaign gate", and callers test it as a truth value.
int BattleOfGate(int gateId)
{
    const auto where = LocateCampaignGate(gateId);
    return where ? CampaignBattleId(where->first) : 0;
}

FightSide CampaignGateSide(int gateId)
{
    FightSide side;
    const auto where = LocateCampaignGate(gateId);
    if (!where)
        return side;
    const auto [battle, index] = *where;
    const Warlord& warlord = kWarlords[index];
    const int level = CampaignLevel(battle, index);
    side.name = ToGbk(warlord.name);
    side.level = level;
    side.head = kHeadPictures + warlord.cast;
    // The general in the middle, and the guards of a gate around him.
    const FightSide guards = GateSide(GateId(ExpeditionCityId(1, 1), 1, 3 + index));
    Fighter general;
    general.location = kEnemyPlaces[0];
    general.name = side.name;
    general.attackKind = warlord.attackKind;
    general.figure = kFigures + warlord.cast;
    // At level 8 the general has 5200 life and 520 attack, each guard 780 and 204.
    general.hpMax = general.hp = 400 * level + 2000;
    general.attack = 40 * level + 200;
    general.anger = 60;
    general.skill = FightSkill::First + (battle + index) % (FightSkill::Last - FightSkill::First + 1);
    general.steadfast = true;
    side.fighters.push_back(general);
    // Starts at 1 because the borrowed gate's leader stands in the middle, the place the general
    // takes. The other guards keep their places, kinds, anger and skills, and have their life and
    // attack replaced.
    for (size_t i = 1; i < guards.fighters.size(); ++i) {
        Fighter guard = guards.fighters[i];
        guard.hpMax = guard.hp = 60 * level + 300;
        guard.attack = 18 * level + 60;
        side.fighters.push_back(guard);
    }
    return side;
}

void SettleCampaignGate(Lord& lord, int gateId, bool won)
{
    STollGateWithDetail* gate = Find(lord.gates, gateId);
    if (!gate || !BattleOfGate(gateId))
        return;
    // A lost fight costs an attempt as well, and the count stops at 0 rather than wrapping, as it
    // is unsigned.
    if (gate->detail.hitsLeft > 0)
        --gate->detail.hitsLeft;
    if (won) {
        // A campaign gate can be won once: canHit goes to 0, and ResetGate does not bring it back.
        // Its rating is 1 however the fight went.
        gate->gate.canHit = 0;
        gate->gate.rating = 1;
    }
    SendGate(lord, *gate);
}

void SendGate(Lord& lord, const STollGateWithDetail& gate)
{
    lord.Act(Action::OneTollGate, gate);
}

// Starts from an empty map. The order counts: the campaign gates open by the stars of the city
// gates, so both must be in place first, and the veteran's changes come last because opening a
// gate sets its canHit to 1.
void StartGates(Lord& lord)
{
    lord.gates.clear();
    for (int ordinal = 0; ordinal < kCities; ++ordinal) {
        const auto progress = StartingProgress(lord, ordinal);
        for (int mode = TollGateMode::Normal; mode <= kGateModes; ++mode)
            for (int number = 1; number <= GateCount(mode); ++number) {
                const Where where{CityOf(ordinal), ordinal, mode, number};
                lord.gates[GateId(where.city, mode, number)] = MakeGate(where, progress[mode - 1]);
            }
    }
    for (int battle = kFirstCampaignBattle; battle < kFirstCampaignBattle + kBattles; ++battle)
        for (int index = 0; index < kGatesPerBattle; ++index)
            lord.gates[CampaignGateId(CampaignBattleId(battle), index)] = MakeCampaignGate(battle, index);
    OpenCampaignGates(lord, false);
    if (lord.identity.veteran) {
        // A campaign gate beaten already, and one whose attempts are spent.
        STollGateWithDetail& beaten = lord.gates[CampaignGateId(CampaignBattleId(kFirstCampaignBattle), 0)];
        beaten.gate.canHit = 0;
        beaten.gate.rating = 1;
        lord.gates[CampaignGateId(CampaignBattleId(kFirstCampaignBattle), 3)].detail.hitsLeft = 0;
        // One gate that has been attacked as often as the day allows.
        STollGateWithDetail& spent = lord.gates[GateId(CityOf(0), kGateModes, GateCount(kGateModes))];
        spent.detail.hitsLeft = 0;
    }
}

void SendGates(Lord& lord)
{
    lord.Act(Action::CityTollGateWithDetail, Records(lord.gates));
}

// Cities that are still shut are left out, while battles are listed regardless and carry a flag
// instead.
void SendExpedition(Lord& lord)
{
    std::vector<SWorldMapRecord> places;
    for (int ordinal = 0; ordinal < kCities; ++ordinal)
        if (IsCityOpen(lord, CityOf(ordinal)))
            places.push_back(CityPlace(lord, ordinal));
    for (int chapter = 1; chapter <= kExpeditionChapters; ++chapter)
        for (int index = 0; index < kBattlesPerChapter; ++index)
            places.push_back(BattlePlace(lord, chapter, index));
    lord.Act(Action::WorldMapInfo, places);
}

// Books one fight at a city gate. The returned GateWon says whether this was the first win and
// which mode or city it opened; it stays as constructed for an id that is no city gate.
GateWon SettleGate(Lord& lord, int gateId, bool won, int rating)
{
    GateWon change;
    const auto where = Locate(gateId);
    STollGateWithDetail* gate = Find(lord.gates, gateId);
    if (!where || !gate)
        return change;
    // Gates without a limit keep their 9999, and the others stop at 0.
    if (gate->detail.hitLimit != kUnlimitedHits && gate->detail.hitsLeft > 0)
        --gate->detail.hitsLeft;
    if (won) {
        rating = std::clamp(rating, 1, kWorstRating);
        // Has to be asked before the rating is written, since a rated gate is a beaten one.
        change.firstTime = !IsRated(gate->gate.rating);
        // A lower rating is better, so a repeated win can improve the mark but not spoil it.
        if (change.firstTime || rating < gate->gate.rating)
            gate->gate.rating = static_cast<uint8_t>(rating);
        gate->detail.fightReports = 1;
    }
    SendGate(lord, *gate);
    if (!change.firstTime) {
        // A repeated win may have added stars, which the map shows; a lost fight changes nothing
        // there.
        if (won)
            SendExpedition(lord);
        return change;
    }
    OpenCampaignGates(lord, true);

    // A first win opens the next gate of the mode, or from the last gate the first one of the next
    // mode. The last gate of the first mode also opens the next city, so winning gate 10 in the
    // first city opens two gates at once.
    if (where->number < GateCount(where->mode)) {
        Open(lord, Gate(lord, where->city, where->mode, where->number + 1));
    } else {
        if (where->mode < kGateModes) {
            Open(lord, Gate(lord, where->city, where->mode + 1, 1));
            change.newMode = where->mode + 1;
        }
        if (where->mode == TollGateMode::Normal && where->ordinal + 1 < kCities
            && !IsCityOpen(lord, CityOf(where->ordinal + 1))) {
            change.newCity = CityOf(where->ordinal + 1);
            Open(lord, Gate(lord, change.newCity, TollGateMode::Normal, 1));
        }
    }
    // After the openings above, so that a new city is already on the map that goes out.
    SendExpedition(lord);
    return change;
}

void ResetGate(Lord& lord, int gateId)
{
    STollGateWithDetail* gate = Find(lord.gates, gateId);
    if (!gate)
        return;
    // Refills the attempts and nothing else: rating, unlocked and canHit stay as they are.
    gate->detail.hitsLeft = gate->detail.hitLimit;
    ++gate->detail.resetsUsed;
    SendGate(lord, *gate);
}

} // namespace server
