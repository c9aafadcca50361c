/*
 * Times the opening of the bag window while no slot is free. The first opening is judged apart
 * from the thirty later ones, with a looser limit of 100 ms against 22 ms.
 */
#include "IContainerHolder.h"
#include "benchmarks/Benchmark.h"
#include "server/lord/Goods.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "world/Lord.h"

namespace {

/// The veteran's city with both bags filled to the last slot.
class FullBag : public CityJourney {
public:
    using Journey::EnterCity;

    bool Fill()
    {
        // The server's count decides how many cloaks are given; the wait then checks the client's
        // own container, which must have no spare place left.
        const int free = server::CountFreeSlots(GetLord());
        const int cloak = server::GoodsId::Equipment(EquipmentType::Cloak, 2);
        return server::GiveGoods(GetLord(), cloak, free)
               && WaitUntil([] { return LordPart<IPacketPart>()->GetContainer()->GetSpareLocationNum() == 0; });
    }

    /// The wall-clock time that opening the bag takes, or a negative time when it does not open.
    double OpenBag()
    {
        bool opened = false;
        // Only the opening is timed; the frames run after opening and after closing stay outside
        // the figure.
        const double milliseconds = bench::Milliseconds([&opened] { opened = OpenWnd(WndId::PackSack) != nullptr; });
        Step();
        CloseWnd(WndId::PackSack);
        Step();
        return opened ? milliseconds : -1;
    }

private:
    void TestBody() override {}
};

void BagOpening(bench::Report& report)
{
    constexpr int kOpenings = 30;
    FullBag city;
    if (!city.EnterCity() || !city.Fill())
        return report.Fail("the bags could not be filled in the city");
    const double first = city.OpenBag();
    bench::Samples again;
    for (int i = 0; i < kOpenings; ++i)
        again.Add(city.OpenBag());
    if (first < 0 || again.values.front() < 0)
        return report.Fail("the bag did not open");
    report.AtMost("first opening of a full bag", first, 100, "ms");
    // With 30 samples the 99th percentile is rank ceil(29.7) = 30, so the limit applies to the
    // slowest opening.
    report.AtMost("later openings, 99th percentile", again.P99(), 22, "ms");
}

const bench::Benchmark kBagOpening("bag: opening with full bags", BagOpening);

} // namespace
