/*
 * Times the bare OpenWnd call for the formation and science windows of a lord with many heroes,
 * without drawing a frame. Both benchmarks share one routine, which enters a new city, hires
 * another hero, times a first opening and then twenty more, closing the window and settling after
 * each.
 */
#include "IHeroPart.h"
#include "benchmarks/Benchmark.h"
#include "server/lord/Heroes.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "world/Lord.h"

namespace {

/// The veteran's city, with its eight heroes and all its formations and sciences.
class HeroCity : public CityJourney {
public:
    using Journey::EnterCity;
    using Journey::Settle;

    /// One more hero than the veteran has in service.
    void HireEighthHero()
    {
        // The hero is given on the server; settling lets the client take it in before a window is
        // timed.
        server::GiveHero(GetLord(), kEighthHero, kLevel);
        Settle();
    }

private:
    static constexpr int kEighthHero = 25;
    static constexpr int kLevel = 50;

    void TestBody() override {}
};

void OpenTimes(bench::Report& report, unsigned window, std::string_view name)
{
    constexpr int kOpenings = 20;
    HeroCity city;
    if (!city.EnterCity())
        return report.Fail("the city did not come");
    city.HireEighthHero();
    const double first = bench::Milliseconds([window] { OpenWnd(window); });
    // Looked up outside the timing, so that the search does not add to the first opening.
    if (!FindWnd(window))
        return report.Fail("the window did not open");
    CloseWnd(window);
    city.Settle();
    bench::Samples again;
    for (int i = 0; i < kOpenings; ++i) {
        again.Add(bench::Milliseconds([window] { OpenWnd(window); }));
        CloseWnd(window);
        // Closing and settling stay outside the sample and finish before the next opening starts.
        city.Settle();
    }
    report.Note("heroes in service", LordPart<IHeroPart>()->GetRecruitHeroNum(RecruitKind::All), "");
    report.AtMost(std::string(name) + " opened the first time", first, 100, "ms");
    report.AtMost(std::string(name) + " opened again, slowest of 20", again.Max(), 22, "ms");
}

const bench::Benchmark kFormation("formation window: opening",
                                  [](bench::Report& report) { OpenTimes(report, WndId::Formation, "formations"); });
const bench::Benchmark kScience("science window: opening",
                                [](bench::Report& report) { OpenTimes(report, WndId::Science, "sciences"); });

} // namespace
