#include "benchmarks/Frames.h"
#include "benchmarks/WindowCity.h"
#include "ui/Windows.h"

namespace {

/// A veteran who opens the war of the three states in its city, with the window's own sample rows.
void OpenWindow(bench::Report& report)
{
    bench::WindowCity city;
    if (!city.EnterCity())
        return report.Fail("the lord did not reach its city");
    // The city is drawn once beforehand, so that only the window's own pictures are new.
    bench::MeasureDrawnWork([] {});
    bench::ReportOpenings(
        report, "309 state battle with its sample rows", [&] { return city.OpenAndDraw(WndId::StateBattle, {}); },
        [&] { city.Close(WndId::StateBattle); });
}

const bench::Benchmark kWindow("state battle window 309", OpenWindow);

} // namespace
