/*
 * Creates a lord's heroes from a fixed table of types, works out their fight values and reports
 * them to clients. GiveHero builds a hero, stores it in lord.heroes and sends it; GiveExp changes
 * experience and level, and on a new level RefreshHero computes the values again. The first hero
 * in the list is the lord's own, and the recruit limit bounds how many of the others serve.
 * StartHeroes reads the lord's level and that limit, so both must be set before it runs.
 */
#include "server/lord/Heroes.h"

#include "core/text/Gbk.h"
#include "server/lord/Goods.h"
#include "server/lord/Profile.h"
#include "server/lord/Properties.h"
#include "server/lord/Training.h"

#include <algorithm>
#include <array>

namespace server {
namespace {

using enum Container::Kind;

// The three attributes stand in the order strength, intellect, leadership; the last number is the
// skill with which the hero joins.
constexpr HeroType kHeroTypes[] = {
    {1, "", Occupation::Warrior, HeroQuality::Purple, 85, 60, 80, 1},
    {2, "", Occupation::Warrior, HeroQuality::Purple, 82, 65, 78, 2},
    {3, "", Occupation::Strategist, HeroQuality::Purple, 60, 85, 80, 7},
    {4, "", Occupation::Strategist, HeroQuality::Purple, 58, 88, 78, 8},
    {11, "关羽", Occupation::Warrior, HeroQuality::Orange, 97, 75, 95, 1},
    {12, "张飞", Occupation::Warrior, HeroQuality::Purple, 98, 35, 85, 2},
    {13, "赵云", Occupation::Warrior, HeroQuality::Orange, 96, 76, 91, 3},
    {14, "诸葛亮", Occupation::Strategist, HeroQuality::Orange, 38, 100, 92, 7},
    {15, "刘备", Occupation::Warrior, HeroQuality::Blue, 73, 74, 78, 4},
    {16, "曹操", Occupation::Strategist, HeroQuality::Orange, 72, 91, 96, 8},
    {17, "孙权", Occupation::Warrior, HeroQuality::Blue, 67, 80, 76, 4},
    {18, "周瑜", Occupation::Strategist, HeroQuality::Purple, 71, 96, 97, 9},
    {19, "吕布", Occupation::Warrior, HeroQuality::Orange, 100, 26, 87, 5},
    {20, "貂蝉", Occupation::Strategist, HeroQuality::Purple, 26, 81, 45, 10},
    {21, "黄忠", Occupation::Warrior, HeroQuality::Blue, 93, 60, 86, 6},
    {22, "孙尚香", Occupation::Warrior, HeroQuality::Common, 86, 67, 72, 6},
    {23, "司马懿", Occupation::Strategist, HeroQuality::Purple, 63, 96, 98, 11},
    {24, "典韦", Occupation::Warrior, HeroQuality::Blue, 95, 35, 56, 2},
    {25, "马超", Occupation::Warrior, HeroQuality::Purple, 97, 44, 88, 3},
    {26, "小乔", Occupation::Strategist, HeroQuality::Common, 20, 74, 40, 12},
};

constexpr int kVeteranHeroes[] = {11, 12, 13, 14, 20, 21, 22};
constexpr int kVeteranHeroLevel = 55;
/// The veteran's last hero is owned but out of service.
constexpr int kRestingHero = 22;

// Makes room for the type id in a hero's database id: lord 7 and type 12 give 712. Ids stay
// distinct between lords only while type ids are below 100.
constexpr int kHeroesPerLord = 100;
constexpr int kMaxLevel = 120;

// What it takes to leave this level, not the total since level 1: level 3 needs 300.
int ExpForLevel(int level)
{
    return 100 * level;
}

/// The sums of the hero's worn bonuses, by `Bonus` type.
std::array<int, Bonus::Count> WornBonuses(const Hero& hero)
{
    // Adds up the goods' own and appended bonuses over both containers, skipping empty slots. The
    // sums start at zero, and at() throws for a type outside the array.
    std::array<int, Bonus::Count> sums{};
    for (const Container* worn : {&hero.equipment, &hero.magicWeapons})
        for (const auto& goods : worn->slots)
            if (goods)
                for (const auto& props : {BaseProps(*goods), goods->appendProps})
                    for (const SPropInfo prop : props)
                        sums.at(static_cast<size_t>(prop.type)) += prop.value;
    return sums;
}

// Changes only the context; the caller has to send it. For type 1 at level 1, with no growth and
// nothing worn, leadership 80 gives 5 * 80 + 40 = 440 hit points, strength 85 gives 2 * 85 + 6 =
// 176 physical attack, and the battle value is 220 + 176 + 126 + 83 + 63 = 668.
void WorkOutValues(Hero& hero)
{
    const auto worn = WornBonuses(hero);
    SHeroPublicContext& values = hero.context.shown;
    // The worn shares are overwritten and kept apart from the base and grown attributes, so
    // working the values out again never counts equipment twice.
    values.equipStrengthEff = worn[Bonus::Strength];
    values.equipIntellectEff = worn[Bonus::Intellect];
    values.equipLeaderAbilityEff = worn[Bonus::Leadership];

    const int level = values.level;
    const int strength = values.strength + values.strengthGrow + values.equipStrengthEff;
    const int intellect = values.intellect + values.intellectGrow + values.equipIntellectEff;
    const int leadership = values.leaderAbility + values.leaderAbilityGrow + values.equipLeaderAbilityEff;
    values.hpMax = 5 * leadership + 40 * level + worn[Bonus::Hp];
    // Each recalculation also refills the hit points.
    values.hpCur = values.hpMax;
    values.physicalAttack = 2 * strength + 6 * level + worn[Bonus::PhysicalAttack];
    values.magicAttack = 2 * intellect + 6 * level + worn[Bonus::MagicAttack];
    values.punctureAttack = level + worn[Bonus::PunctureAttack];
    values.physicalDefence = leadership + 3 * level + worn[Bonus::PhysicalDefence];
    values.magicDefence = intellect + 3 * level + worn[Bonus::MagicDefence];
    values.punctureDefence = level + worn[Bonus::PunctureDefence];
    values.dodgeValueCur = 5 + worn[Bonus::Dodge];
    values.hitValueCur = 95 + worn[Bonus::Hit];
    values.critValueCur = 10 + worn[Bonus::Crit];
    values.tenacityValueCur = 5 + worn[Bonus::Tenacity];
    values.beatBackValueCur = 5 + worn[Bonus::BeatBack];
    values.expMax = ExpForLevel(level);
    values.battleValue =
        values.hpMax / 2 + values.physicalAttack + values.magicAttack + values.physicalDefence + values.magicDefence;
}

// Call this before the hero is put into lord.heroes, because both the own-hero mark and the
// service flag depend on who is in the list already.
Hero MakeHero(Lord& lord, const HeroType& type, int level)
{
    Hero hero;
    hero.uid = lord.NewUid();
    hero.equipment = lord.NewContainer(Equipment, kEquipmentSlots);
    hero.magicWeapons = lord.NewContainer(MagicWeapons, kMagicWeaponSlots);
    hero.skills.inUse = hero.skills.held[0] = static_cast<uint16_t>(type.skill);
    hero.context.recruitNeedMoney = 2000 * (type.quality + 1);

    SHeroPublicContext& shown = hero.context.shown;
    // Whoever joins an empty list becomes the lord's own hero and carries the lord's name instead
    // of the type's.
    shown.isActorHero = lord.heroes.empty();
    shown.heroDbId = lord.Id() * kHeroesPerLord + type.id;
    shown.name = shown.isActorHero ? lord.Name() : ToGbk(type.name);
    shown.headId = kHeadPictures + type.id;
    shown.bodyFullPicId = kFullBodyPictures + type.id;
    shown.ownerId = lord.Id();
    shown.selfId = type.id;
    shown.occupationId = type.occupation;
    shown.qualityId = type.quality;
    shown.level = level;
    shown.strength = type.strength;
    shown.intellect = type.intellect;
    shown.leaderAbility = type.leadership;
    shown.equipContainerId = static_cast<int32_t>(hero.equipment.id);
    shown.magicWeaponContainerId = static_cast<int32_t>(hero.magicWeapons.id);
    // The new hero is not counted yet, hence the strict comparison. With a limit of 3, the third
    // helper sees 2 < 3 and serves, while the fourth sees 3 < 3 and joins out of service.
    shown.recruitFlag = CountHelpersInService(lord) < lord.Prop(en_Creature_PropID_RecruitNumMax);
    WorkOutValues(hero);
    return hero;
}

// A linear search for the first hero whose projected field equals the key. The pointer leads into
// lord.heroes, so changes made through it change the lord's hero itself.
template <class Key, class Projection>
Hero* FindBy(Lord& lord, Key key, Projection projection)
{
    const auto found = std::ranges::find(lord.heroes, key, projection);
    return found == lord.heroes.end() ? nullptr : &*found;
}

void SendHero(Lord& lord, const Hero& hero)
{
    lord.SendThing(en_ThingHero, hero.uid, AsBytes(hero.context));
}

std::vector<SThingListChange> HeroList(const Lord& lord)
{
    std::vector<SThingListChange> list;
    for (const Hero& hero : lord.heroes)
        list.push_back({SThingListChange::kAdd, hero.uid});
    return list;
}

} // namespace

std::span<const HeroType> HeroTypes()
{
    return kHeroTypes;
}

const HeroType* FindHeroType(int typeId)
{
    const auto found = std::ranges::find(kHeroTypes, typeId, &HeroType::id);
    return found == std::end(kHeroTypes) ? nullptr : found;
}

Hero& OwnHero(Lord& lord)
{
    // The list must not be empty, so StartHeroes has to run first.
    return lord.heroes.front();
}

Hero* FindHero(Lord& lord, int dbId)
{
    return FindBy(lord, dbId, &Hero::DbId);
}

Hero* FindHeroByUid(Lord& lord, Uid uid)
{
    return FindBy(lord, uid, &Hero::uid);
}

Hero* FindHeroByType(Lord& lord, int typeId)
{
    return FindBy(lord, typeId, &Hero::TypeId);
}

int CountHelpersInService(const Lord& lord)
{
    return static_cast<int>(
        std::ranges::count_if(lord.heroes, [](const Hero& hero) { return hero.IsInService() && !hero.IsOwnHero(); }));
}

Hero* GiveHero(Lord& lord, int typeId, int level)
{
    // The level asked for is ignored here, and nothing is sent again.
    if (Hero* owned = FindHeroByType(lord, typeId))
        return owned;
    const HeroType* type = FindHeroType(typeId);
    if (!type)
        return nullptr;
    // Context and skills go out before the list change that names the uid, so the client has been
    // sent the hero by the time its list mentions it.
    Hero& hero = lord.heroes.emplace_back(MakeHero(lord, *type, level));
    SendHero(lord, hero);
    SendSkills(lord, hero);
    lord.Act(Action::Hero, SThingListChange{SThingListChange::kAdd, hero.uid});
    return &hero;
}

int HeroProp(const Hero& hero, int id)
{
    // A property that can't be read answers 0, the same as one whose value is 0.
    return ReadProperty(hero.context, id).value_or(0);
}

void SetHeroProp(Lord& lord, Hero& hero, int id, int value)
{
    ChangeProperty(lord, en_ThingHero, hero.uid, hero.context, id, value);
}

// A hero at level 1 with 50 experience that gains 300 holds 350, pays 100 for level 1 and 200 for
// level 2, and ends at level 3 with 50 of 300.
void GiveExp(Lord& lord, Hero& hero, int exp)
{
    int level = hero.Level();
    // The sum is taken in 64 bits, since a large gain on top of the held experience could overflow
    // an int.
    int64_t held = int64_t{exp} + hero.context.shown.exp;
    for (; level < kMaxLevel && held >= ExpForLevel(level); ++level)
        held -= ExpForLevel(level);
    // At level 120 the loop stops paying, so the clamp caps what is left at 12000, a full bar. A
    // negative total becomes 0 and never costs a level.
    SetHeroProp(lord, hero, en_Creature_PropID_Exp, static_cast<int>(std::clamp<int64_t>(held, 0, ExpForLevel(level))));
    // The hero still has its old level at this point, which is what makes the comparison work.
    if (level == hero.Level())
        return;
    SetHeroProp(lord, hero, en_Creature_PropID_ExpMax, ExpForLevel(level));
    // The level must be set before RefreshHero, which derives the fight values from it.
    SetHeroProp(lord, hero, en_Creature_PropID_Level, level);
    RefreshHero(lord, hero);
    if (hero.IsOwnHero())
        lord.SetProp(en_Creature_PropID_Level, level);
}

void RefreshHero(Lord& lord, Hero& hero)
{
    WorkOutValues(hero);
    SendHero(lord, hero);
}

void SendSkills(Lord& lord, const Hero& hero)
{
    lord.ActOn(hero.uid, Action::SkillInfo, hero.skills);
}

void ShowLord(Lord& viewer, const Lord& other)
{
    // A viewer gets only the shown part of each context, while the owner is sent the whole of it
    // by SendHero.
    viewer.SendThing(en_ThingActor, other.uid, AsBytes(other.context.shown), ThingMsg::LookedAtContext);
    for (const Hero& hero : other.heroes) {
        viewer.SendThing(en_ThingHero, hero.uid, AsBytes(hero.context.shown), ThingMsg::LookedAtContext);
        SendSkills(viewer, hero);
        SendContainer(viewer, hero.equipment);
        SendContainer(viewer, hero.magicWeapons);
    }
    viewer.ActOn(other.uid, Action::Hero, HeroList(other));
}

void StartHeroes(Lord& lord)
{
    // Types 1 to 4 are all in the table, so with the clamp GiveHero can't answer null here. A
    // figure of 0 becomes 1, and 9 becomes 4.
    const int figure = std::clamp(lord.identity.figure, 1, 4);
    // This has to be the first hero given, as that is what makes it the lord's own.
    Hero& own = *GiveHero(lord, figure, lord.Prop(en_Creature_PropID_Level));
    lord.SetProp(en_Creature_PropID_RelateHeroDBID, own.DbId());
    if (!lord.identity.veteran)
        return;

    // The two further skills are the ids right after the first: a hero with skill 7 holds 7, 8 and
    // 9.
    for (uint16_t place = 1; place <= 2; ++place)
        own.skills.held[place] = static_cast<uint16_t>(own.skills.inUse + place);
    // The flag is written for each hero whatever MakeHero chose, so exactly one of these helpers
    // ends up out of service.
    for (const int typeId : kVeteranHeroes)
        SetHeroProp(lord, *GiveHero(lord, typeId, kVeteranHeroLevel), en_Creature_PropID_RecruitFlag,
                    typeId != kRestingHero);
}

void SendHeroes(Lord& lord)
{
    for (const Hero& hero : lord.heroes) {
        SendHero(lord, hero);
        SendSkills(lord, hero);
    }
    lord.Act(Action::Hero, HeroList(lord));
    SendTrainingTerms(lord);
}

} // namespace server
