/*
 * Measures two costs of the game world: finding a thing by its uid, and drawing a crowd of walking
 * lords. Both fill a test world directly, without a server or a city window.
 */
#include "benchmarks/Frames.h"
#include "tests/support/CityWorld.h"

namespace {

/// Nanoseconds for one look-up in a world of that many things.
double LookUpTime(CityWorld& world, Uid things)
{
    constexpr int kLookUps = 200'000;
    for (Uid uid = 0; uid < things; ++uid)
        world.AddGoods(uid);
    const double total = bench::Milliseconds([things] {
        for (Uid i = 0; i < kLookUps; ++i)
            FindThing(i % things);
    });
    // Milliseconds to nanoseconds, shared among the look-ups: a total of 2 ms gives 10 ns each.
    return total * 1e6 / kLookUps;
}

void FindByUid(bench::Report& report)
{
    CityWorld world;
    const double few = LookUpTime(world, 100);
    const double many = LookUpTime(world, 10'000);
    report.Note("finding a thing among 100", few, "ns");
    // A search through the whole list would take about a hundred times as long, so a limit of 10
    // tells it from a look-up that hardly grows with the number of things.
    report.AtMost("among a hundred times as many", many / few, 10, "x");
}

void WalkingLords(bench::Report& report)
{
    constexpr int kLords = 100;
    constexpr int16_t kScreenColumns = 16;
    CityWorld world;
    world.AddOwnLord();
    for (int i = 0; i < kLords; ++i) {
        // Starts one past the own lord's id, so that no two lords share one.
        const int actorId = CityWorld::kLordActorId + 1 + i;
        const Uid uid = world.AddOtherLord(actorId)->GetUID();
        // Lords start at the left and right edges by turns and cross to the other side. Lord 37
        // starts at column 16, row 3, and walks to column 0, row 7.
        const tagPOINTS start{static_cast<int16_t>(i % 2 * kScreenColumns), static_cast<int16_t>(i / 10)};
        const tagPOINTS target{static_cast<int16_t>(kScreenColumns - start.x), static_cast<int16_t>(i % 10)};
        world.ReceiveAction(uid, Action::Appear, start);
        world.ReceiveAction(uid, Action::Move, start, target);
    }
    // The own lord was added as well, so the count has to be above the number of the others.
    if (std::ssize(world.Map()->children()) <= kLords)
        return report.Fail("not every lord appeared");

    const bench::FrameTimes times = bench::MeasureFrames(200);
    bench::ReportFrames(report, "100 lords walking on a bare map", times, {.work = 1});
}

const bench::Benchmark kFindByUid("world: finding things", FindByUid);
const bench::Benchmark kWalkingLords("world: walking figures", WalkingLords);

} // namespace
