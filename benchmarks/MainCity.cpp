#include "benchmarks/Benchmark.h"
#include "benchmarks/Frames.h"
#include "benchmarks/WindowCity.h"
#include "protocol/Things.h"
#include "server/Lord.h"
#include "ui/Windows.h"
#include "wndevents/City.h"

namespace {

/// The veteran's city, whose main city window and upgrade windows open one at a time.
class BuiltCity : public bench::WindowCity {
public:
    /// Opens the window as the main city does, runs a frame and draws it; the wall-clock time, or -1 when it or the
    /// drawing failed.
    double Open(unsigned id)
    {
        return OpenAndDraw(id, [this, id](XWindow& window) {
            if (id != WndId::MainCity) {
                const Uid market = GetLord().buildings.at(en_BuildingID_Mark).uid;
                window.OnEvent(BuildingUpgradeEvent::SetBuilding, WndArg(AsBytes(market)));
            }
            return true;
        });
    }
};

template <unsigned kId>
void OpenWindow(bench::Report& report)
{
    BuiltCity city;
    if (!city.EnterCity())
        return report.Fail("the lord did not reach its city");
    bench::MeasureDrawnWork([&city] { city.Close(0); });
    bench::ReportOpenings(
        report, "", [&city] { return city.Open(kId); }, [&city] { city.Close(kId); });
}

const bench::Benchmark kMainCity("city windows: 214 main city", OpenWindow<WndId::MainCity>);
const bench::Benchmark kMarket("city windows: 223 market upgrade", OpenWindow<WndId::MarcketUp>);
const bench::Benchmark kCastle("city windows: 218 castle upgrade", OpenWindow<WndId::MainCityUp>);

} // namespace
