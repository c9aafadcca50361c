#include "benchmarks/Benchmark.h"
#include "benchmarks/Frames.h"
#include "protocol/Things.h"
#include "server/Lord.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "wndevents/City.h"

namespace {

/// The veteran's city, whose main city window and upgrade windows open one at a time.
class BuiltCity : public CityJourney {
public:
    using Journey::EnterCity;

    /// Opens the window as the main city does, runs a frame and draws it; the wall-clock time, or -1 when it or the
    /// drawing failed.
    double Open(unsigned id)
    {
        bool opened = false;
        const double ms = bench::MeasureDrawnWork([&] {
            XWindow* window = OpenWnd(id);
            opened = window != nullptr;
            if (window && id != WndId::MainCity) {
                const Uid market = GetLord().buildings.at(en_BuildingID_Mark).uid;
                window->OnEvent(BuildingUpgradeEvent::SetBuilding, WndArg(AsBytes(market)));
            }
            GetPlayer().Step();
        });
        return opened ? ms : -1;
    }

    void Close(unsigned id)
    {
        CloseWnd(id);
        Settle();
    }

    void TestBody() override {}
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
