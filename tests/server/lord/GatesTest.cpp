/*
 * Checks the rules of the expedition's gates: what a settled battle opens, how strong the gates
 * are, and how attempts are counted. GateId makes the key of lord.gates from city, mode and
 * number; SettleGate changes the entry and tells what was newly won, and ResetGate gives attempts
 * back. The tests on strength build sides with LordSide and GateSide and let ComposeFight decide.
 * Steps within a test build on each other, since one lord carries its progress through them.
 */
#include "server/lord/Gates.h"

#include "core/text/Gbk.h"
#include "server/lord/Formations.h"
#include "server/lord/Heroes.h"

#include <gmock/gmock.h>

namespace {

using namespace server;

int Open(const Lord& lord)
{
    return static_cast<int>(
        std::ranges::count_if(lord.gates, [](const auto& gate) { return gate.second.gate.unlocked; }));
}

TEST(Gates, ANewcomerWinsItsWayFromGateToGateModeAndCity)
{
    Lord lord({.id = 1, .name = "newcomer"});
    const int first = ExpeditionCityId(1, 1);
    EXPECT_EQ(Open(lord), 1);
    ASSERT_TRUE(lord.gates.at(GateId(first, 1, 1)).gate.unlocked);
    for (const auto& [id, gate] : lord.gates)
        EXPECT_GT(id, 1000);
    // The gate map of a city without gates of the second or third mode closes itself.
    for (int chapter = 1; chapter <= kExpeditionChapters; ++chapter)
        for (int index = 1; index <= kCitiesPerChapter; ++index)
            for (int mode = 1; mode <= kGateModes; ++mode)
                EXPECT_TRUE(lord.gates.contains(GateId(ExpeditionCityId(chapter, index), mode, 1)))
                    << "city " << ExpeditionCityId(chapter, index) << " mode " << mode;
    EXPECT_EQ(GateId(first, 1, 10) % 10, 0) << "the tenth gate takes the last place of the second page";

    GateWon change = SettleGate(lord, GateId(first, 1, 1), false, 1);
    EXPECT_FALSE(change.firstTime);
    EXPECT_EQ(Open(lord), 1) << "a lost battle opens nothing";

    change = SettleGate(lord, GateId(first, 1, 1), true, 3);
    EXPECT_TRUE(change.firstTime);
    EXPECT_EQ(lord.gates.at(GateId(first, 1, 1)).gate.rating, 3);
    EXPECT_TRUE(lord.gates.at(GateId(first, 1, 2)).gate.unlocked);
    // A lower rating is the better one: after a 3, a 5 changes nothing, while the 1 that follows
    // replaces it.
    SettleGate(lord, GateId(first, 1, 1), true, 5);
    EXPECT_EQ(lord.gates.at(GateId(first, 1, 1)).gate.rating, 3) << "the better rating stays";
    SettleGate(lord, GateId(first, 1, 1), true, 1);
    EXPECT_EQ(lord.gates.at(GateId(first, 1, 1)).gate.rating, 1);

    // A win opens the gate after it, so the gates are won in order; the last is settled apart,
    // because its result is the one that reports the new mode and city.
    for (int number = 2; number < GateCount(1); ++number)
        SettleGate(lord, GateId(first, 1, number), true, 2);
    change = SettleGate(lord, GateId(first, 1, GateCount(1)), true, 2);
    EXPECT_EQ(change.newMode, 2);
    EXPECT_EQ(change.newCity, ExpeditionCityId(1, 2));
    EXPECT_TRUE(lord.gates.at(GateId(first, 2, 1)).gate.unlocked);
    EXPECT_TRUE(lord.gates.at(GateId(ExpeditionCityId(1, 2), 1, 1)).gate.unlocked);
    EXPECT_FALSE(lord.gates.at(GateId(first, 3, 1)).gate.unlocked);

    for (int number = 1; number < GateCount(2); ++number)
        SettleGate(lord, GateId(first, 2, number), true, 2);
    change = SettleGate(lord, GateId(first, 2, GateCount(2)), true, 2);
    EXPECT_EQ(change.newMode, 3);
    EXPECT_EQ(change.newCity, 0) << "only the first mode opens the next city";
}

// A rough measure for comparing gates: the sum of full HP and attack. A fighter of 900 HP and 120
// attack counts 1020; skills and attack kinds are left out.
int Strength(const FightSide& side)
{
    int sum = 0;
    for (const Fighter& fighter : side.fighters)
        sum += fighter.hpMax + fighter.attack;
    return sum;
}

/// A new lord comes with one hero of level 1, whichever figure it chose; the server's seeds vary with each attack.
TEST(Gates, ANewLordsLoneHeroWinsTheFirstGateAndTheFirstCityGrowsHarderGateByGate)
{
    const int first = GateId(ExpeditionCityId(1, 1), 1, 1);
    for (int figure = 1; figure <= 4; ++figure) {
        Lord lord({.id = 1, .name = "newcomer", .figure = figure});
        const FightSide ours = LordSide(lord);
        ASSERT_EQ(ours.fighters.size(), 1u);
        // One battle proves little, so each of the four figures fights with 100 seeds and has to
        // reach grade 1 in every one.
        for (uint32_t seed = 0; seed < 100; ++seed) {
            FightOutcome outcome;
            ComposeFight(ours, GateSide(first), seed, {}, outcome);
            EXPECT_EQ(outcome.grade, 1) << "figure " << figure << " seed " << seed;
        }
        FightOutcome last;
        ComposeFight(ours, GateSide(GateId(ExpeditionCityId(1, 1), 1, GateCount(1))), 1, {}, last);
        EXPECT_FALSE(last.IsWon()) << "the city's last gate wants more than one new hero";
    }
    for (int number = 2; number <= GateCount(1); ++number)
        EXPECT_GT(Strength(GateSide(GateId(ExpeditionCityId(1, 1), 1, number))),
                  Strength(GateSide(GateId(ExpeditionCityId(1, 1), 1, number - 1))))
            << number;
    // Half is enough here: if the last gate of the first city measures 9000, the next city's first
    // gate has to measure more than 4500.
    EXPECT_GT(Strength(GateSide(GateId(ExpeditionCityId(1, 2), 1, 1))),
              Strength(GateSide(GateId(ExpeditionCityId(1, 1), 1, GateCount(1)))) / 2)
        << "the next city starts at full strength";
}

TEST(Gates, OnlyTheHarderModesCountAttemptsAndAResetGivesThemBack)
{
    Lord lord({.id = 1, .name = "veteran", .veteran = true});
    const int easy = GateId(ExpeditionCityId(1, 1), 1, 1);
    const int hard = GateId(ExpeditionCityId(1, 1), 2, 1);
    const int before = lord.gates.at(easy).detail.hitsLeft;
    SettleGate(lord, easy, false, 0);
    EXPECT_EQ(lord.gates.at(easy).detail.hitsLeft, before);
    EXPECT_GT(lord.gates.at(easy).detail.hitsLeft, 1000) << "shown as unlimited";

    const int limit = lord.gates.at(hard).detail.hitLimit;
    // A lost and a won battle each cost one attempt: a limit of 5 would leave 3.
    SettleGate(lord, hard, false, 0);
    SettleGate(lord, hard, true, 1);
    EXPECT_EQ(lord.gates.at(hard).detail.hitsLeft, limit - 2);
    ResetGate(lord, hard);
    EXPECT_EQ(lord.gates.at(hard).detail.hitsLeft, limit);
    EXPECT_EQ(lord.gates.at(hard).detail.resetsUsed, 1);
}

/// Of the lord's heroes only an orange warrior hurts back who strikes it up close; a hero's quality is not a goods
/// item's, whose orange is a step higher.
TEST(Gates, AnOrangeWarriorOfTheLordsHeroesIsThorny)
{
    Lord lord({.id = 1, .name = "newcomer"});
    const struct {
        const char* name;
        bool thorny;
    } heroes[] = {{"关羽", true}, {"张飞", false}, {"诸葛亮", false}};
    // A reference into the lord, so the heroes placed below are there when LordSide reads the
    // formation.
    SNineGirdRecord& formation = BattleFormation(lord);
    size_t cell = 1;
    for (const auto& wanted : heroes) {
        const auto type =
            std::ranges::find_if(HeroTypes(), [&](const HeroType& t) { return wanted.name == std::string(t.name); });
        ASSERT_NE(type, HeroTypes().end()) << wanted.name;
        const Hero* hero = GiveHero(lord, type->id);
        ASSERT_NE(hero, nullptr) << wanted.name;
        // The cell takes the id of this lord's own hero, not the id of its type. Cells 1, 2 and 3
        // are filled, and cell 0 stays as it was.
        formation.cells[cell++].heroId = hero->DbId();
    }
    const FightSide ours = LordSide(lord);
    for (const auto& wanted : heroes) {
        // A fighter's name is held in GBK, so the name from the table is converted before the
        // comparison; the names of the hero types above match without that.
        const auto fighter =
            std::ranges::find_if(ours.fighters, [&](const Fighter& f) { return f.name == ToGbk(wanted.name); });
        ASSERT_NE(fighter, ours.fighters.end()) << wanted.name;
        EXPECT_EQ(fighter->thorny, wanted.thorny) << wanted.name;
    }
}

} // namespace
