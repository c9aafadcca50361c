/*
 * Writes small tables of hero actions, skills and states into scratch assets and checks what the
 * battle factories build from them, from good rows as well as from rows with one thing wrong.
 * Dressed does the work for the first test: it creates a creature, sets its attack kind and skills
 * and lets the action factory fill in the animations. The last test leaves the fixture aside and
 * sends the practice server's fighters, skills and statuses through the shared factory instances,
 * so a server rule and its table row have to change together.
 */
#include "server/Lord.h"
#include "server/lord/Fight.h"
#include "server/lord/Gates.h"
#include "tests/support/ScratchAssets.h"
#include "tests/support/UiStage.h"
#include "world/battle/DisplayCreature.h"
#include "world/battle/FightActionFactory.h"

#include <gmock/gmock.h>

namespace {

// Any picture of the real assets serves: the rectangles need not fit it.
constexpr std::string_view kHeroActions = R"(<root>
  <hero id="10053" shadowpoint="3,-8">
    <rest src="fight/skill/strike.png"><frame rect="0,0,40,60"/><frame rect="0,60,40,60"/></rest>
    <attack src="fight/skill/strike.png"><frame rect="0,0,40,60"/><frame rect="0,0,40,60"/><frame rect="0,0,40,60"/></attack>
    <hurt src="fight/skill/strike.png"><frame rect="0,0,40,60"/></hurt>
  </hero>
  <hero id="20">
    <rest src="fight/skill/strike.png"><frame rect="0,0,50,70"/></rest>
    <attack src="fight/skill/strike.png" disconnect="2"><frame rect="0,0,9,9"/><frame rect="0,0,9,9"/><frame rect="0,0,9,9"/></attack>
    <hurt src="fight/skill/strike.png"><frame rect="0,0,9,9"/></hurt>
    <rest src="fight/skill/strike.png"><frame rect="0,0,90,90"/><frame rect="0,0,90,90"/><frame rect="0,0,90,90"/></rest>
  </hero>
  <hero id="21"><rest><frame rect="0,0,9,9"/></rest><hurt src="fight/skill/strike.png"><frame rect="0,0,9,9"/></hurt></hero>
  <hero id="22">
    <rest src="fight/skill/strike.png"><frame rect="0,0,9,9"/></rest>
    <hurt src="fight/skill/nowhere.png"><frame rect="0,0,9,9"/></hurt>
  </hero>
  <hero id="23">
    <rest src="fight/skill/strike.png"><frame rect="0,0,9,9"/></rest>
    <attack><frame rect="0,0,9,9"/></attack>
    <hurt src="fight/skill/strike.png"><frame rect="0,0,9,9"/></hurt>
  </hero>
</root>)";

constexpr std::string_view kSkillHeads = R"(<heads><head id="20" type="1"/></heads>)";

// Rows 1 and 2 are the bolt and the arrow, told apart by their frame counts of one and two. The
// state of row 30 names row 31, whose two frames the test looks for. Rows 32 to 34 each fail in a
// different way: a frame without a rectangle, an element not called Skill, a picture that does not
// exist.
constexpr std::string_view kSkills = R"(<skills>
  <Skill id="1" src="fight/skill/bolt.png"><frame rect="0,0,9,9"/></Skill>
  <Skill id="2" src="fight/skill/arrow.png"><frame rect="0,0,9,9"/><frame rect="0,0,9,9"/></Skill>
  <Skill id="2011" src="fight/skill/strike.png" showtype="1"><frame rect="0,0,9,9"/></Skill>
  <Skill id="0" src="fight/skill/strike.png" showtype="2"><frame rect="0,0,9,9"/></Skill>
  <Skill id="30" src="fight/skill/strike.png" showtype="4" truncation="3" point="12,-5" anchor="0.25,0.75"
         soundid="210" noinjury="1" direction="1" text="fight/skill/text/strike.png" state="31,1">
    <frame rect="0,0,9,9"/><frame rect="0,0,9,9"/><frame rect="0,0,9,9"/><frame rect="0,0,9,9"/><frame rect="0,0,9,9"/>
  </Skill>
  <Skill id="31" src="fight/skill/strike.png"><frame rect="0,0,9,9"/><frame rect="0,0,9,9"/></Skill>
  <Skill id="32" src="fight/skill/strike.png"><frame rect="0,0,9,9"/><frame/></Skill>
  <Attack id="33" src="fight/skill/strike.png"><frame rect="0,0,9,9"/></Attack>
  <Skill id="34" src="fight/skill/nowhere.png"><frame rect="0,0,9,9"/></Skill>
</skills>)";

// State 2 spells out type 0 and so differs from state 3, which has no type at all and is refused;
// state 4 lacks its icon.
constexpr std::string_view kStates = R"(<states>
  <state id="1" type="2" ico="fight/state/ico_stun.png" src="fight/skill/strike.png" point="4,5">
    <frame rect="0,0,9,9"/><frame rect="0,0,9,9"/><frame/><frame rect="0,0,9,9"/>
  </state>
  <state id="2" type="0" ico="fight/state/ico_burn.png" src="fight/skill/strike.png"><frame rect="0,0,9,9"/></state>
  <state id="3" ico="fight/state/ico_burn.png" src="fight/skill/strike.png"><frame rect="0,0,9,9"/></state>
  <state id="4" type="1" src="fight/skill/strike.png"><frame rect="0,0,9,9"/></state>
</states>)";

size_t FramesOf(const engine::Animation* animation)
{
    return animation ? animation->frames.size() : 0;
}

// Each test has a factory of its own instead of the shared instance. Members are destroyed in
// reverse order, so the factory and the host go before the scratch assets and the stage.
class FightTablesTest : public testing::Test {
protected:
    // The member factory already exists when this body runs, so the tests hold only as long as it
    // reads its tables on a later call and not in its constructor.
    FightTablesTest()
    {
        scratch.Write("scp/heroaction.xml", kHeroActions);
        scratch.Write("scp/skillhead.xml", kSkillHeads);
        scratch.Write("scp/skill.xml", kSkills);
        scratch.Write("scp/state.xml", kStates);
    }

    /// A field creature dressed by the tables of the fixture, or null when they refuse it.
    engine::Ref<CDisplayCreature> Dressed(int heroId, int kind, int skill1, int skill2)
    {
        auto creature = CDisplayCreature::Create(host, heroId);
        // Kind and skills go in before the factory call because the result depends on both: the
        // kind picks the plain effect and the ids fill the skill slots.
        creature->SetAttackKind(kind);
        creature->SetSkillIDs(skill1, skill2);
        return actions.OnCreateCreatureAction(creature) ? creature : nullptr;
    }

    UiStage stage;
    ScratchAssets scratch;
    engine::Ref<engine::Node> host = engine::make<engine::Node>();
    CFightActionFactory actions;
};

TEST_F(FightTablesTest, ACreatureTakesItsFigureAnimationsAndSkillsFromItsRows)
{
    // Hero id 0 is the common soldier; without a skill of its own it strikes plainly.
    const auto soldier = Dressed(0, AttackKind::Near, -1, -3);
    ASSERT_TRUE(soldier);
    const SCreatureActions& plain = soldier->Actions();
    // The table has no row 0. The size of 40 by 60, the shadow point (3, -8) and the two rest
    // frames are those of row 10053, which shows that figure 0 is drawn from that row.
    EXPECT_EQ(soldier->GetSize(), (engine::Size{40, 60}));
    EXPECT_EQ(plain.shadow, (engine::Point{3, -8}));
    EXPECT_EQ(FramesOf(plain.rest), 2u);
    EXPECT_FLOAT_EQ(plain.rest->delay, 0.2f);
    EXPECT_FLOAT_EQ(plain.hurt->delay, 0.15f);
    EXPECT_EQ(FramesOf(plain.attack1), 0u) << "without a split every frame is the blow";
    EXPECT_EQ(FramesOf(plain.attack2), 3u);
    EXPECT_EQ(plain.skills[0].id, CFightActionFactory::kDefaultSkill);
    EXPECT_EQ(soldier->CurrentSkill().id, CFightActionFactory::kDefaultSkill);
    EXPECT_EQ(soldier->GetSkillHeadType(), 0);
    EXPECT_FALSE(plain.normalEffect);

    // Row 20 splits its three attack frames with a disconnect of 2: two go to attack1 and one to
    // attack2. The soldier's row has no such attribute, which leaves attack1 empty and puts its
    // three frames into attack2.
    const auto archer = Dressed(20, AttackKind::Arrow, 30, 0);
    ASSERT_TRUE(archer);
    const SCreatureActions& dressed = archer->Actions();
    EXPECT_EQ(archer->GetSize(), (engine::Size{50, 70}));
    EXPECT_EQ(FramesOf(dressed.rest), 1u) << "it rests in the frames of its size, not in those of a later rest";
    EXPECT_EQ(FramesOf(dressed.attack1), 2u);
    EXPECT_EQ(FramesOf(dressed.attack2), 1u);
    EXPECT_EQ(archer->GetSkillHeadType(), 1);
    EXPECT_EQ(FramesOf(dressed.normalEffect), 2u) << "an archer's arrow is row 2";
    const SSkillSlot& skill = dressed.skills[0];
    EXPECT_EQ(skill.id, 30);
    // The truncation is 3 and the row has five frames, so the first three form the start of the
    // effect and the remaining two its end.
    EXPECT_EQ(FramesOf(skill.effectStart), 3u);
    EXPECT_EQ(FramesOf(skill.effectEnd), 2u);
    EXPECT_EQ(skill.showType, 4);
    EXPECT_EQ(skill.point, (engine::Point{12, -5}));
    EXPECT_EQ(skill.anchor, (engine::Point{0.25f, 0.75f}));
    EXPECT_EQ(skill.soundId, 210);
    EXPECT_TRUE(skill.noInjury);
    EXPECT_EQ(skill.direction, 1);
    EXPECT_EQ(skill.text, "fight/skill/text/strike.png");
    EXPECT_EQ(FramesOf(skill.state), 2u);
    EXPECT_EQ(skill.stateValue, 1);
    EXPECT_EQ(dressed.skills[1].id, 0);
    EXPECT_EQ(FramesOf(dressed.skills[1].effectStart), 0u) << "no split: every frame is the effect's end";
    EXPECT_EQ(archer->CurrentSkill().id, 30) << "skill 0 never becomes the current one";

    // Skills that cannot be built leave the plain strike; a bolt thrower's bolt is row 1.
    const struct {
        int skill1, skill2;
    } unbuilt[] = {{32, 33}, {34, -1}, {99, 99}};
    // The creature itself is still built when its skills fail, so the return value alone does not
    // reveal a bad skill row; the id in slot 0 does. The pairs cover a broken frame with a wrong
    // element name, a missing picture, and an id without a row.
    for (const auto& c : unbuilt) {
        const auto caster = Dressed(20, AttackKind::Bolt, c.skill1, c.skill2);
        ASSERT_TRUE(caster) << c.skill1;
        EXPECT_EQ(caster->Actions().skills[0].id, CFightActionFactory::kDefaultSkill) << c.skill1;
        EXPECT_EQ(FramesOf(caster->Actions().normalEffect), 1u) << c.skill1;
    }

    // No row, a rest without its picture, a hurt whose picture is missing, an attack without a picture.
    for (const int refused : {99, 21, 22, 23})
        EXPECT_FALSE(Dressed(refused, AttackKind::Near, -1, -1)) << refused;
}

TEST_F(FightTablesTest, AStatusNeedsItsTypeAndIconAndItsFramesStopAtTheFirstWithoutARectangle)
{
    CStatusAnimateFactory states;
    ASSERT_TRUE(states.LoadXml());
    const auto rising = states.CreateStatusAnimate(1);
    ASSERT_TRUE(rising);
    EXPECT_EQ(rising->id, 1);
    EXPECT_EQ(rising->type, 2);
    EXPECT_EQ(rising->icon, "fight/state/ico_stun.png");
    EXPECT_EQ(rising->point, (engine::Point{4, 5}));
    // The row has four frame elements and the third has no rectangle. Reading ends there, so the
    // count is 2 and not 3, although the fourth frame is complete.
    EXPECT_EQ(FramesOf(rising->animation), 2u);
    EXPECT_FLOAT_EQ(rising->animation->delay, 0.15f);
    const auto plain = states.CreateStatusAnimate(2);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->point, (engine::Point{0, 0}));
    for (const int refused : {3, 4, 5})
        EXPECT_FALSE(states.CreateStatusAnimate(refused)) << refused;
}

/// The practice server's battles must look as it fights them: every fighter on the field, each skill in the show
/// type that its rules follow, and each status where its kind belongs.
TEST(FightTables, TheGameTablesShowThePracticeServersSkillsAndStatusesAsItFightsThem)
{
    UiStage stage;
    const auto host = engine::make<engine::Node>();
    server::Lord veteran({.id = 1, .name = "veteran", .veteran = true});
    std::vector<server::FightSide> sides = {server::LordSide(veteran)};
    for (const auto& [id, gate] : veteran.gates)
        sides.push_back(server::GateSide(id));
    for (const server::FightSide& side : sides) {
        for (const server::Fighter& fighter : side.fighters) {
            const auto creature = CDisplayCreature::Create(host, fighter.figure);
            creature->SetAttackKind(fighter.attackKind);
            creature->SetSkillIDs(fighter.skill, -1);
            EXPECT_TRUE(CFightActionFactory::Instance().OnCreateCreatureAction(creature)) << fighter.figure;
            EXPECT_EQ(creature->Actions().normalEffect != nullptr, fighter.attackKind != AttackKind::Near)
                << fighter.figure;
        }
    }
    for (int skill = server::FightSkill::First; skill <= server::FightSkill::Last; ++skill) {
        const auto creature = CDisplayCreature::Create(host, 10053);
        creature->SetSkillIDs(skill, -1);
        ASSERT_TRUE(CFightActionFactory::Instance().OnCreateCreatureAction(creature)) << skill;
        // A skill row that cannot be built would still let the call above succeed and leave the
        // default skill in place, so the id has to be compared too.
        EXPECT_EQ(creature->CurrentSkill().id, skill);
        // Show types count up from the first skill: First must show type 0, the next one type 1,
        // and so on to Last. A skill put in between shifts the type expected of those behind it.
        EXPECT_EQ(creature->CurrentSkill().showType, skill - server::FightSkill::First) << skill;
    }
    const struct {
        int status, type;
    } statuses[] = {{server::FightStatus::Stun, 0},
                    {server::FightStatus::Burn, 1},
                    {server::FightStatus::Rally, 2},
                    {server::FightStatus::Broken, 3}};
    for (const auto& c : statuses) {
        const auto shown = CStatusAnimateFactory::Instance().CreateStatusAnimate(c.status);
        ASSERT_TRUE(shown) << c.status;
        EXPECT_EQ(shown->type, c.type) << c.status;
    }
}

} // namespace
