/*
 * Measures the frames of a battle that is built by hand, without a server or a battle window. The
 * field is both the node that carries the figures and the sink that the play manager calls back.
 * Both sides and all attack packets are handed to the manager first, then PerOK puts the creatures
 * on the field and StartPlay sets the battle going.
 */
#include "benchmarks/Frames.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "tests/support/UiStage.h"
#include "world/battle/DisplayCreature.h"
#include "world/battle/FightPlayMgr.h"
#include "world/battle/IPKFightSink.h"

namespace {

/// The battle field with nothing round it.
class Field final : public engine::Node, public IPKFightSink {
public:
    Field() : manager(engine::make<CFightPlayMgr>(this, this)) { manager->Create(); }
    ~Field() override { manager->Release(); }

    void OnRecv(Bytes) override {}
    void SetMapID(int) override {}
    // Creates the creatures from the matrices set before, so both sides must be in place by then.
    // The figures are added to this node with the creature's order as their drawing order, and the
    // show is refreshed once all are there.
    void OnFightPerOk() override
    {
        manager->CreateFightCreature();
        const auto show = [this](CDisplayCreature* creature) {
            creature->Figure()->setScale(1.3f);
            addChild(creature->Figure(), creature->GetOrder());
        };
        for (int i = 0; i < manager->GetLeftCampFightCreatureNum(); ++i)
            show(manager->GetLeftCampFightCreature(i));
        for (int i = 0; i < manager->GetRightCampFightCreatureNum(); ++i)
            show(manager->GetRightCampFightCreature(i));
        manager->RefreshShow();
    }
    // Read after the measurement, to tell whether the battle lasted through it.
    void OnFightEnd() override { over = true; }

    bool over = false;
    engine::Ref<CFightPlayMgr> manager;
};

// Fills every cell of one side. With firstHero 10011, location 4 gets hero 10015, image 2015 and
// attack kind 2.
engine::Ref<CFightMatrix> Side(int camp, int firstHero, int skill)
{
    auto side = engine::make<CFightMatrix>();
    side->SetCamp(camp);
    for (int location = 0; location < kFightGridCells; ++location) {
        auto creature = engine::make<CFightCreature>();
        creature->location = location;
        creature->attackKind = location % 3 + 1;
        creature->heroId = firstHero + location;
        creature->imageId = firstHero - 8000 + location;
        // Far more than the battle can take away: 40 attacks of 10 each cost a creature 400 at
        // most, so nobody falls and the field stays full.
        creature->hpMax = creature->hp = 100000;
        creature->anger = 100;
        creature->skill1 = skill;
        side->Creatures().push_back(creature);
    }
    return side;
}

/// Each attack hits all nine of the other side and leaves a status on each.
engine::Ref<CFightPaket> AreaAttack(int bout, int camp, int location, int skill)
{
    auto packet = engine::make<CFightPaket>();
    packet->bout = bout;
    packet->camp = camp;
    packet->location = location;
    packet->attackCode = skill;
    packet->portrait = 1;
    const int other = camp == FightCamp::Left ? FightCamp::Right : FightCamp::Left;
    // Victims 3 and 7 get hurt kind 3, the others kind 1.
    for (int victim = 0; victim < kFightGridCells; ++victim)
        packet->victims.push_back(
            {.camp = other, .location = victim, .hurtKind = victim % 4 == 3 ? 3 : 1, .hpLost = 10});
    packet->campStates[0].camp = other;
    // The second number runs through 1 to 8 and shifts with the bout: in bout 1, victim 0 gets 2
    // and victim 7 gets 1.
    for (int victim = 0; victim < kFightGridCells; ++victim)
        packet->campStates[0].creatures.push_back({.location = victim, .statuses = {{0, 1 + (bout + victim) % 8}}});
    packet->campStates[1].camp = camp;
    return packet;
}

void NineAgainstNine(bench::Report& report)
{
    UiStage stage;
    const auto field = engine::make<Field>();
    engine::director().runningScene()->addChild(field);
    field->manager->SetLeftMatrix(Side(FightCamp::Left, 10011, 103));
    field->manager->SetRightMatrix(Side(FightCamp::Right, 10011, 106));
    const int skills[] = {103, 106, 111, 104};
    // Two attacks make a bout, one from each camp, so 40 attacks fill bouts 1 to 20. For i = 10
    // that is bout 6, camp 1, location 1 and skill 111.
    for (int i = 0; i < 40; ++i)
        field->manager->InsertFightPaketList(
            AreaAttack(i / 2 + 1, i % 2 + 1, i % kFightGridCells, skills[i % std::size(skills)]));
    field->manager->PerOK();
    // Checked straight after PerOK, so the callback that creates the creatures has to have run by
    // the time that call returns.
    if (field->manager->GetLeftCampFightCreatureNum() != kFightGridCells
        || field->manager->GetRightCampFightCreatureNum() != kFightGridCells)
        return report.Fail("not every creature is on the field");
    field->manager->StartPlay();

    const bench::FrameTimes times = bench::MeasureFrames(400);
    // Had the battle ended early, part of the frames would show an idle field and make the figures
    // too good.
    if (field->over)
        return report.Fail("the battle ended before the frames were measured");
    bench::ReportFrames(report, "nine against nine with area skills", times, {.work = 2});
}

const bench::Benchmark kNineAgainstNine("world: a battle of nine against nine", NineAgainstNine);

} // namespace
