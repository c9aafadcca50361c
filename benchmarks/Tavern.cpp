#include "protocol/Tavern.h"
#include "benchmarks/Benchmark.h"
#include "benchmarks/Frames.h"
#include "core/text/Gbk.h"
#include "server/lord/Heroes.h"
#include "server/lord/Profile.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "windows/hero/WineHouseWnd.h"
#include "wndevents/Tavern.h"

#include <algorithm>

namespace {

/// The veteran in its city, with the tavern's list of every hero that a lord may own.
class TavernVisit : public CityJourney {
public:
    using Journey::EnterCity;
    using Journey::Settle;

    TavernVisit()
    {
        for (const server::HeroType& type : server::HeroTypes()) {
            SGropShopHero& hero = m_list.emplace_back();
            hero.kind = static_cast<uint8_t>(std::clamp(type.quality, 1, 3));
            hero.unlocked = 1;
            hero.heroId = type.id;
            hero.bodyPicture = server::kFullBodyPictures + type.id;
            hero.quality = static_cast<uint8_t>(type.quality);
            hero.name = ToGbk(type.name);
        }
    }

    /// Opens the tavern with its list and runs a frame; the wall-clock time with the drawing, or -1.
    double Open()
    {
        bool opened = false;
        const double ms = bench::MeasureDrawnWork([&] {
            XWindow* window = OpenWnd(WndId::WineHouse);
            opened = window && window->OnEvent(TavernEvent::HeroList, Bytes(Pack(m_list))) == 1;
            GetPlayer().Step();
        });
        return opened ? ms : -1;
    }

    void Close()
    {
        CloseWnd(WndId::WineHouse);
        Settle();
    }

    void TestBody() override {}

private:
    std::vector<SGropShopHero> m_list;
};

void OpenTavern(bench::Report& report)
{
    TavernVisit city;
    if (!city.EnterCity())
        return report.Fail("the lord did not reach its city");
    // The city itself is drawn once beforehand, so that only the window's own pictures are new.
    bench::MeasureDrawnWork([&city] { city.Settle(); });
    if (!bench::ReportOpenings(
            report, "", [&city] { return city.Open(); }, [&city] { city.Close(); }))
        return;

    // The frames of the first page sliding in.
    if (city.Open() < 0)
        return report.Fail("the tavern did not open again");
    const bench::FrameTimes slide = bench::MeasureFrames(27);
    bench::ReportFrames(report, "the first page sliding in", slide);
}

const bench::Benchmark kTavern("hero windows: 227 tavern", OpenTavern);

} // namespace
