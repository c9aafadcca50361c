/*
 * Measures the world map in use and the windows that open over it. Three benchmarks each build
 * their own city and open the map through the menu: one drags the zoomed-in map, one zooms it in
 * and out by double taps, and one opens the area windows with ready-made answers and then the map
 * itself. Input goes through the player's touches, so the measured frames include the handling of
 * touches as well as the drawing.
 */
#include "benchmarks/Frames.h"
#include "benchmarks/WindowCity.h"
#include "protocol/Areas.h"
#include "server/Lord.h"
#include "tests/support/Hex.h"
#include "ui/Windows.h"
#include "windows/city/AreaDevelopWnd.h"
#include "windows/city/AreaOreLocHaveOccupantWnd.h"
#include "windows/city/AreaOreLocWnd.h"
#include "windows/city/MenuWnd.h"
#include "windows/city/SeeAboutAreaWnd.h"
#include "wndevents/Area.h"
#include "world/maps/WorldMapWnd.h"

#include <cmath>

namespace {

/// A veteran in its city, with the world map open over it.
class WorldMapCity : public bench::WindowCity {
public:
    using Journey::GetPlayer;

    Result OpenWorldMap()
    {
        // The failed result itself is handed on, so the caller gets the reason and no tap is sent
        // to a menu that is not there.
        if (auto entered = EnterCity(); !entered)
            return entered;
        Tap({WndId::Menu, CMenuWnd::kWorld});
        return WaitUntil([this] { return IsOpen(WndId::WorldMap); });
    }

    // Call it after OpenWorldMap, since the condition looks up the map window in order to ask it.
    // The zoom takes some frames to be reported, hence the wait.
    Result ZoomIn()
    {
        const engine::Point empty{880, 560};
        TapAt(empty);
        // A few pixels off the first tap, as a real finger would be, and still near enough to
        // count as the second half of a double tap.
        TapAt(empty + engine::Point{5, 5});
        return WaitUntil([] { return FindWnd<CWorldMapWnd>(WndId::WorldMap)->IsZoomedIn(); });
    }

    /// Builds the window and gives it its first answer, then runs a frame; the wall-clock time, or -1 when it failed.
    double Open(unsigned id, unsigned setEvent, const WndArg& set, unsigned event, const Buffer& answer)
    {
        // The order matters: the first event tells the window which place it shows, and the answer
        // is handed over only if that was accepted. Either event returning 0 makes the whole
        // opening count as failed.
        return OpenAndDraw(id, [&](XWindow& window) {
            return window.OnEvent(setEvent, set) && window.OnEvent(event, WndArg(answer));
        });
    }
};

void Drag(bench::Report& report)
{
    WorldMapCity city;
    if (!city.OpenWorldMap() || !city.ZoomIn())
        return report.Fail("the world map did not open and zoom in");
    // The finger goes down once before the measuring and is lifted after it, so all 200 frames
    // belong to one unbroken drag.
    city.GetPlayer().Down({512, 320});
    int frame = 0;
    const bench::FrameTimes times = bench::MeasureFrames(200, [&] {
        ++frame;
        // Back and forth across the map, a little more than a screen each way.
        const float x = 512 + 400 * std::sin(static_cast<float>(frame) / 20);
        // The sine and cosine have different periods, so the path does not retrace one ellipse.
        // The finger stays between 112 and 912 across and between 120 and 520 down.
        const float y = 320 + 200 * std::cos(static_cast<float>(frame) / 25);
        city.GetPlayer().Move({x, y});
        city.GetPlayer().Step();
    });
    city.GetPlayer().Up({512, 320});
    bench::ReportFrames(report, "dragging the zoomed-in map", times);
}

void Zoom(bench::Report& report)
{
    WorldMapCity city;
    if (!city.OpenWorldMap())
        return report.Fail("the world map did not open");
    // A double tap on an empty spot every 24 frames, in and out by turns; the frames between draw the map as it
    // grows or shrinks and then holds still.
    constexpr engine::Point kEmpty{880, 560};
    constexpr int kEvery = 24;
    int frame = 0;
    int zooms = 0;
    bool zoomedIn = false;
    const bench::FrameTimes times = bench::MeasureFrames(240, [&] {
        // Frames 0 and 1 of each round of 24 make the two taps, and the other 22 only step. A tap
        // takes the place of a step here, because its end runs a frame of its own.
        switch (frame++ % kEvery) {
        case 0:
            city.GetPlayer().Tap(kEmpty);
            break;
        case 1:
            city.GetPlayer().Tap(kEmpty + engine::Point{5, 5});
            break;
        default:
            city.GetPlayer().Step();
        }
        // Watching the state change, rather than counting taps, proves that the map really
        // answered them.
        const bool now = FindWnd<CWorldMapWnd>(WndId::WorldMap)->IsZoomedIn();
        // Adds 1 for a change in either direction, in or out.
        zooms += now != zoomedIn;
        zoomedIn = now;
    });
    // 240 frames hold ten rounds, so ten changes are needed. One missed double tap fails the
    // benchmark, since the figures would then include frames of a map standing still.
    if (zooms < 240 / kEvery)
        return report.Fail("the double taps did not zoom the world map");
    bench::ReportFrames(report, "zooming in and out", times);
}

Buffer AreaInfo()
{
    // Fields not named below stay zero from the braces. The area id is the same 4 that the window
    // is told in its first event.
    SAreaInfoContext info{};
    info.areaId = 4;
    info.name = FixedText<33>::Of("name");
    info.cityLevel = 30;
    info.landKind = AreaLand::Rich;
    return Pack(info);
}

Buffer HeldOre()
{
    SAreaOreLocOccupant ore{};
    ore.kind = OreKind::Gold;
    ore.holderId = 5;
    // Fills each cell of the formation alike, so the window has its full number of heroes to draw.
    for (SFormationGirdInfo& cell : ore.cells)
        cell = {1, 1, 1001, {}};
    return Pack(ore);
}

Buffer FreeOre()
{
    return Pack(SAreaOreLocDetail{OreKind::Silver, {FixedText<33>::Of("name"), 300}});
}

void OpenWindows(bench::Report& report)
{
    WorldMapCity city;
    if (!city.OpenWorldMap())
        return report.Fail("the world map did not open");
    bench::MeasureDrawnWork([] {});
    // One opening as data: the event that sets the place, then the event that brings the answer.
    // The answers are packed while the table is built, so packing is not part of any measured
    // time.
    struct Row {
        unsigned id;
        unsigned setEvent;
        WndArg set;
        unsigned event;
        Buffer answer;
        const char* name;
    };
    const Row rows[] = {
        {WndId::SeeAboutArea, AreaInfoEvent::SetArea, WndArg::Numbers(4, 2), AreaInfoEvent::Info, AreaInfo(),
         "112 area"},
        {WndId::AreaOreLocHaveOccupant, AreaLocationEvent::SetLocation, WndArg::Numbers(4, 1),
         AreaLocationEvent::Details, HeldOre(), "239 held ore with nine heroes"},
        {WndId::AreaOreLoc, AreaLocationEvent::SetLocation, WndArg::Numbers(4, 2), AreaLocationEvent::Details,
         FreeOre(), "128 free ore"},
        {WndId::AreaDevelop, AreaDevelopEvent::SetArea, WndArg::Numbers(4), AreaDevelopEvent::Result, Hex(""),
         "114 develop"},
    };
    for (const Row& row : rows) {
        if (!bench::ReportOpenings(
                report, row.name, [&] { return city.Open(row.id, row.setEvent, row.set, row.event, row.answer); },
                [&] { city.Close(row.id); }))
            return;
    }
    if (!bench::ReportOpenings(
            report, "104 world map with thirteen cities",
            [&] {
                // The map is given no events of its own, so it is enough that the window was made.
                // A failure is reported as -1, the same sign that Open gives.
                bool opened = false;
                const double ms = bench::MeasureDrawnWork([&] {
                    opened = OpenWnd(WndId::WorldMap) != nullptr;
                    city.GetPlayer().Step();
                });
                return opened ? ms : -1;
            },
            [&] { city.Close(WndId::WorldMap); }, std::nullopt))
        return;
}

const bench::Benchmark kDrag("world map: dragging", Drag);
const bench::Benchmark kZoom("world map: zooming", Zoom);
const bench::Benchmark kWindows("world map and area windows: 104, 112, 114, 128 and 239", OpenWindows);

} // namespace
