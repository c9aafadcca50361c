/*
 * Checks that ComposeFight writes battles that can be decoded and whose numbers agree with the
 * FightOutcome it fills. Soldier and Army build small sides with known values, ComposeFight turns
 * two sides, a seed and a prize into a record, and Check decodes that record and compares it with
 * the outcome. The tests then look at the decoded tally for what is special to them: the order of
 * bouts, prizes, the stalemate, and the variety of attacks across the gates.
 */
#include "server/lord/Fight.h"

#include "server/Lord.h"
#include "server/lord/Gates.h"
#include "tests/support/DecodedFight.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace {

using namespace server;
using testing::IsSupersetOf;

// Gives a fighter whose traits hang on its location, so that an army mixes them: odd locations
// have attack kind 1 and even ones 3, the one at 1 beats back and the one at 4 is thorny.
Fighter Soldier(int location, int skill, int hp = 900, int attack = 120)
{
    Fighter fighter;
    fighter.location = location;
    fighter.name = "soldier";
    fighter.attackKind = location % 2 ? 1 : 3;
    fighter.figure = 10053;
    fighter.portrait = 2011;
    fighter.hpMax = fighter.hp = hp;
    fighter.attack = attack;
    fighter.anger = 60;
    fighter.skill = skill;
    fighter.thorny = location == 4;
    fighter.beatsBack = location == 1;
    return fighter;
}

// The index of a skill is the location of its soldier: Army({103, 106}) puts skill 103 at 0 and
// 106 at 1. An empty list gives a side without fighters.
FightSide Army(const std::vector<int>& skills)
{
    FightSide side{.name = "army", .level = 30, .head = 1011};
    for (int location = 0; location < std::ssize(skills); ++location)
        side.fighters.push_back(Soldier(location, skills[location]));
    return side;
}

/// Decodes the record, checks that its numbers add up to the outcome, and gives what was decoded.
SDecodedFight Check(const Buffer& record, const FightOutcome& outcome, const FightSide& left, const FightSide& right)
{
    EXPECT_LE(record.size(), kMaxFightRecordBytes);
    SDecodedFight tally = DecodeFight(record);
    EXPECT_TRUE(tally.accepted);
    if (!tally.Left() || !tally.Right())
        return tally;
    EXPECT_EQ(tally.Result().grade, outcome.grade);
    EXPECT_EQ(std::ssize(tally.packets), outcome.packets);
    const FightHp hp = tally.FinalHp();
    // The record knows fighters by camp and location, the outcome by their index in the side. The
    // `at` calls throw on a missing entry, which fails the test rather than comparing with a
    // made-up 0.
    for (size_t i = 0; i < left.fighters.size(); ++i)
        EXPECT_EQ(hp.at({FightCamp::Left, left.fighters[i].location}), outcome.leftHp.at(i)) << "left " << i;
    for (size_t i = 0; i < right.fighters.size(); ++i)
        EXPECT_EQ(hp.at({FightCamp::Right, right.fighters[i].location}), outcome.rightHp.at(i)) << "right " << i;
    const bool leftAlive = std::ranges::any_of(outcome.leftHp, [](int life) { return life > 0; });
    const bool rightAlive = std::ranges::any_of(outcome.rightHp, [](int life) { return life > 0; });
    // A win needs a survivor on the left and none on the right, so a battle that ends with both
    // sides alive counts as lost.
    EXPECT_EQ(outcome.IsWon(), leftAlive && !rightAlive);
    return tally;
}

TEST(Fight, NineAgainstNineWithAreaSkillsDecodesAndItsNumbersAddUp)
{
    const FightSide left = Army({103, 106, 109, 101, 102, 104, 105, 107, 110});
    // The right side has the left's first eight skills moved on by one place, with 108 in front,
    // so equal skills don't face each other and 101 to 110 all stand in the battle.
    const FightSide right = Army({108, 103, 106, 109, 101, 102, 104, 105, 107});
    FightOutcome outcome;
    const Buffer record = ComposeFight(left, right, 7, {.silver = 500, .goods = {1013}}, outcome);
    const SDecodedFight tally = Check(record, outcome, left, right);
    ASSERT_TRUE(tally.Left());
    EXPECT_EQ(tally.Left()->Creatures().size(), 9u);
    EXPECT_EQ(tally.Right()->GetName(), "army");
    EXPECT_GE(outcome.bouts, 1);
    EXPECT_LE(outcome.bouts, kMaxFightBouts);
    // Bouts never go back, and each packet's attacker stands in the record.
    int bout = 1;
    for (const auto& packet : tally.packets) {
        EXPECT_GE(packet->bout, bout);
        bout = packet->bout;
        EXPECT_TRUE(packet->camp == FightCamp::Left || packet->camp == FightCamp::Right);
        EXPECT_LT(packet->location, kFightGridCells);
    }
    EXPECT_EQ(tally.Result().silver, outcome.IsWon() ? 500 : 0);
}

TEST(Fight, TheSameSeedGivesTheSameBattleAndPrizesOnlyAWin)
{
    const FightSide strong = Army({103, 103, 103});
    FightSide weak = Army({-1});
    weak.fighters[0].hpMax = weak.fighters[0].hp = 50;
    const FightPrize prize{.silver = 300, .gold = 2, .repute = 9, .goods = {1013, 1024}};

    FightOutcome first;
    FightOutcome second;
    EXPECT_EQ(ComposeFight(strong, weak, 11, prize, first), ComposeFight(strong, weak, 11, prize, second));
    ASSERT_TRUE(first.IsWon());
    EXPECT_EQ(first.grade, 1) << "the best grade";
    // The record is composed before Check runs, and `first` goes in by reference, so Check sees
    // the outcome already filled in.
    const SDecodedFight won = Check(ComposeFight(strong, weak, 11, prize, first), first, strong, weak);
    EXPECT_EQ(std::tie(won.Result().silver, won.Result().gold, won.Result().repute), std::make_tuple(300, 2, 9));
    EXPECT_THAT(won.Result().goods, testing::ElementsAre(1013, 1024));

    FightOutcome lost;
    // The same two sides change places, with the seed and prize kept: the weak side is now on the
    // left, so the loss must leave the prize out of the record.
    const SDecodedFight beaten = Check(ComposeFight(weak, strong, 11, prize, lost), lost, weak, strong);
    EXPECT_EQ(lost.grade, kLostGrade);
    EXPECT_EQ(beaten.Result().silver, 0);
    EXPECT_THAT(beaten.Result().goods, testing::IsEmpty());
}

TEST(Fight, AStalemateEndsAfterTheLastBoutAsALoss)
{
    FightSide left = Army({-1});
    FightSide right = Army({-1});
    // With a million HP on both sides and an attack of 120, neither should fall before the bouts
    // run out.
    left.fighters[0].hpMax = left.fighters[0].hp = right.fighters[0].hpMax = right.fighters[0].hp = 1'000'000;
    FightOutcome outcome;
    const SDecodedFight tally = Check(ComposeFight(left, right, 3, {}, outcome), outcome, left, right);
    EXPECT_EQ(outcome.grade, kLostGrade);
    EXPECT_EQ(outcome.bouts, kMaxFightBouts);
    EXPECT_EQ(tally.packets.back()->bout, kMaxFightBouts);
}

/// Across the gates of the expedition, the veteran's battles use every attack code, hurt kind and status.
TEST(Fight, TheGatesUseEveryAttackCodeHurtKindAndStatus)
{
    Lord veteran({.id = 1, .name = "veteran", .veteran = true});
    const FightSide ours = LordSide(veteran);
    ASSERT_FALSE(ours.fighters.empty());

    std::set<int> codes;
    std::set<int> hurtKinds;
    std::set<int> statuses;
    int won = 0;
    int lost = 0;
    for (const auto& [id, gate] : veteran.gates) {
        const FightSide theirs = GateSide(id);
        ASSERT_FALSE(theirs.fighters.empty()) << id;
        FightOutcome outcome;
        // The gate's id serves as the seed too, so that each run fights the same battles and the
        // sets fill in the same way.
        const SDecodedFight tally = Check(ComposeFight(ours, theirs, id, {}, outcome), outcome, ours, theirs);
        (outcome.IsWon() ? won : lost)++;
        for (const auto& packet : tally.packets) {
            codes.insert(packet->attackCode);
            for (const SVictimContext& victim : packet->victims) {
                hurtKinds.insert(victim.hurtKind);
                // The client's block marker goes with a block or a warded status, never with a dodge.
                if (victim.hurtKind == HurtKind::Dodge || victim.hurtKind == HurtKind::Blocked) {
                    EXPECT_EQ(victim.hurtValue != 0, victim.hurtKind == HurtKind::Blocked);
                }
            }
            for (const SCampStates& camp : packet->campStates)
                for (const SCreatureState& creature : camp.creatures)
                    for (const SStatusInfo& status : creature.statuses)
                        statuses.insert(status.statusId);
        }
    }
    EXPECT_GT(won, 0);
    EXPECT_GT(lost, 0);
    std::vector<int> allCodes = {AttackCode::Normal, AttackCode::BeatBack, AttackCode::None};
    for (int skill = FightSkill::First; skill <= FightSkill::Last; ++skill)
        allCodes.push_back(skill);
    EXPECT_THAT(codes, IsSupersetOf(allCodes));
    EXPECT_THAT(hurtKinds, IsSupersetOf({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_THAT(statuses,
                IsSupersetOf({FightStatus::Burn, FightStatus::Stun, FightStatus::Rally, FightStatus::Broken}));
}

} // namespace
