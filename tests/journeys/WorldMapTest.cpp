/*
 * Plays the world map and the area window that opens from its cities, by touches on the map and by
 * results pushed to the client. OpenWorldMap has to succeed first, since the helpers reach the map
 * through its open window. The tests follow a move from the tapped city through the request and
 * the server's answer to the lord's head on the map and g_AreaDate. Others check how double taps
 * and drags zoom and shift the map, and that records of a wrong length change nothing.
 */
#include "FloatMsgId.h"
#include "protocol/Actions.h"
#include "protocol/Areas.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "server/Lord.h"
#include "tests/support/CityJourney.h"
#include "tests/support/Hex.h"
#include "ui/Windows.h"
#include "ui/widgets/XButton.h"
#include "windows/city/MenuWnd.h"
#include "windows/city/SeeAboutAreaWnd.h"
#include "wndevents/Area.h"
#include "world/Lord.h"
#include "world/maps/MapState.h"
#include "world/maps/WorldMapWnd.h"

using namespace ::testing;

namespace {

using Map = CWorldMapWnd;
using About = CSeeAboutAreaWnd;
constexpr int kMap = WndId::WorldMap;
constexpr int kAbout = WndId::SeeAboutArea;

// City buttons are tagged with their city's number, from 1 to kCities, on the map container.
TagPath City(int index)
{
    return {kMap, Map::kMap, index};
}

class WorldMap : public CityJourney {
protected:
    static Map* Window() { return FindWnd<Map>(kMap); }
    // Null while the window is not open. The tests dereference it freely, and so does MapAt, so
    // they open the map first.
    static engine::Node* MapContainer() { return Window() ? Window()->childByTag<XWindow>(Map::kMap) : nullptr; }

    /// The practice lord starts in the capital of its country, Wei's: city 1.
    Result OpenWorldMap()
    {
        // The first step that fails is handed back, and the menu is not tapped before the city and
        // the welcome gift are done with.
        if (auto entered = EnterCity(); !entered)
            return entered;
        if (auto welcomed = WaitForWelcomeGift(); !welcomed)
            return welcomed;
        Tap({WndId::Menu, CMenuWnd::kWorld});
        return WaitUntil([this] { return IsOpen(kMap); });
    }

    /// A double tap whose two touches end at those design points.
    void DoubleTapAt(engine::Point first, engine::Point second)
    {
        // TapAt works in screen points, so the design points are converted first. The distance
        // between the two ends decides whether they make a double tap.
        TapAt(OnScreen(first));
        TapAt(OnScreen(second));
    }

    /// A touch that comes down, moves once by that much and lifts, in design points.
    void DragOnce(engine::Point from, engine::Point by)
    {
        from = OnScreen(from);
        by = OnScreen(by);
        // A single move carries the whole distance, unlike Drag, which goes in steps and loses
        // those before the threshold. The map therefore follows by the full amount.
        GetPlayer().Down(from);
        GetPlayer().Move(from + by);
        GetPlayer().Up(from + by);
        Settle();
    }

    /// A drag between two design points.
    void DragIn(engine::Point from, engine::Point to) { Drag(OnScreen(from), OnScreen(to)); }

    static engine::Point MapAt() { return MapContainer()->position(); }
};

// Checks the map as it first appears, then its clouds, the closed lands and a second sending of
// the cities.
TEST_F(WorldMap, TheCityMenuOpensTheThirteenCitiesInTheirCountriesWithTheHeadOverTheLordsCity)
{
    ASSERT_TRUE(OpenWorldMap());
    for (int city = 1; city <= Map::kCities; ++city)
        EXPECT_TRUE(IsOpen(City(city))) << city;
    EXPECT_EQ(Picture(City(1)), "windows/worldmap/worldmap_wei_city.png");
    EXPECT_EQ(Picture(City(2)), "windows/worldmap/worldmap_shu_city.png");
    EXPECT_EQ(Picture(City(3)), "windows/worldmap/worldmap_wu_city.png");
    EXPECT_EQ(Picture(City(10)), "windows/worldmap/worldmap_neutrality_city.png");
    EXPECT_EQ(Window()->HeadCity(), 1);
    // The head is recognised by its z-order of 100 among the children of the map container.
    const auto heads = std::ranges::find(MapContainer()->children(), 100, &engine::Node::zOrder);
    ASSERT_NE(heads, MapContainer()->children().end());
    EXPECT_TRUE((*heads)->isVisible());
    EXPECT_EQ((*heads)->position(), Map::HeadPlace(1));
    EXPECT_FLOAT_EQ(MapContainer()->scale(), Map::kZoomedOutScale);
    Look("worldmap");

    // A cloud drifts over the map from the start, and another comes every 13 seconds.
    const auto clouds = [] {
        // Clouds are the children of the overlay with z-order 5.
        return std::ranges::count_if(Window()->childByTag<XWindow>(Map::kOverlay)->children(),
                                     [](engine::Node* child) { return child->zOrder() == 5; });
    };
    EXPECT_EQ(clouds(), 1);
    // Half a second more than the 13 between two clouds, so the second one has time to come.
    EXPECT_TRUE(WaitUntil([&] { return clouds() == 2; }, 13.5));
    Look("worldmap-clouds");

    // The four lands beyond the cities are not open; the fourth has the close button's id, and does not close.
    for (int sign = Map::kSignFirst; sign <= Map::kSignLast; ++sign) {
        Tap({kMap, Map::kMap, sign});
        EXPECT_TRUE(Shows("该城池暂未开放")) << sign;
        // The message has to be gone before the next sign is tapped, or the old one would pass for
        // the new.
        EXPECT_TRUE(WaitUntil([this] { return !Shows("该城池暂未开放"); }));
    }
    EXPECT_TRUE(IsOpen(kMap));

    // The map sent again replaces its buttons.
    GetLord().Act(::Action::WorldMapInfo, server::Records(GetLord().cities));
    Settle();
    // Counts the buttons with a city's tag. If the new ones were added to the old, there would be
    // 26 and not 13.
    int buttons = 0;
    for (engine::Node* child : MapContainer()->children())
        buttons += dynamic_cast<XButton*>(child) && child->tag() >= 1 && child->tag() <= Map::kCities;
    EXPECT_EQ(buttons, Map::kCities);
}

// At scale 1 the map is twice as wide and high as the 1024 by 640 view, so its position stays
// between (-1024, -640) and (0, 0). The test goes through a zoom into the upper right quarter,
// drags up to the edges, and the way back, then the lower left quarter.
TEST_F(WorldMap, ADoubleTapZoomsIntoAQuarterWhichDragsWithinTheMapAndZoomsOutAgain)
{
    ASSERT_TRUE(OpenWorldMap());
    const engine::Point empty{880, 560}; // the upper right quarter, clear of every city
    DoubleTapAt(empty, empty + engine::Point{5, 5});
    // Zooming takes time, so the end scale is waited for.
    ASSERT_TRUE(WaitUntil([] { return MapContainer()->scale() == 1; }));
    EXPECT_TRUE(Window()->IsZoomedIn());
    // The position is the negated corner of the quarter: the upper right one begins at (1024,
    // 640).
    EXPECT_EQ(MapAt(), (engine::Point{-1024, -640}));
    EXPECT_FALSE(IsOpen({kMap, Map::kOverlay}));

    // The finger ends 5 units from where it came down, which is within the 10 units that still
    // count as a tap.
    DragIn({600, 300}, {604, 303});
    EXPECT_EQ(MapAt(), (engine::Point{-1024, -640}));
    // The steps before the finger is more than 10 units from where it came down are not followed.
    DragIn({600, 300}, {650, 350});
    // The drag goes in eight steps of 6.25 each way. After the first the finger is about 8.8 units
    // away and the map stays; the other seven move it by 43.75.
    EXPECT_EQ(MapAt(), (engine::Point{-1024 + 43.75f, -640 + 43.75f}));
    // Places the map directly, so that the next drag starts from a known spot away from the edge.
    MapContainer()->setPosition({-1000, -640});
    DragOnce({600, 300}, {50, 0});
    EXPECT_EQ(MapAt(), (engine::Point{-950, -640}));
    MapContainer()->setPosition({-20, -640});
    DragOnce({300, 200}, {50, 0});
    // From -20 a move of 50 would reach 30, and the map stops at its left edge, 0.
    EXPECT_EQ(MapAt(), (engine::Point{0, -640}));
    DragIn({10, 300}, {1010, 0});
    EXPECT_EQ(MapAt(), (engine::Point{0, -640}));
    Look("worldmap-zoomed");
    // A drag that begins on a city does not open it.
    Drag(CenterOf(City(6)), CenterOf(City(6)) + OnScreen({-80, 0}));
    // Of eight steps of 10 the first is not more than 10 units away and is lost, so the map moves
    // by 70 of the 80.
    EXPECT_EQ(MapAt(), (engine::Point{-70, -640}));
    EXPECT_FALSE(FindWnd(kAbout));

    Wait(0.5); // the end of the drag counts as a tap
    DoubleTapAt(empty, empty + engine::Point{-5, 5});
    ASSERT_TRUE(WaitUntil([] { return MapContainer()->scale() == Map::kZoomedOutScale; }));
    EXPECT_EQ(MapAt(), (engine::Point{0, 0}));
    EXPECT_TRUE(IsOpen({kMap, Map::kOverlay}));

    // The lower left quarter, and back; touch ends 25 units apart are too far for a double tap.
    Wait(0.5);
    // These ends are about 22.4 units apart, which still makes a double tap. The lower left
    // quarter begins at the map's origin, so the position is (0, 0).
    DoubleTapAt({100, 100}, {110, 120});
    ASSERT_TRUE(WaitUntil([] { return MapContainer()->scale() == 1; }));
    EXPECT_EQ(MapAt(), (engine::Point{0, 0}));
    // A pause keeps the last touch from pairing with the next one.
    Wait(0.5);
    DoubleTapAt({100, 100}, {125, 100});
    Wait(0.5);
    EXPECT_TRUE(Window()->IsZoomedIn());
    DoubleTapAt({100, 100}, {110, 120});
    ASSERT_TRUE(WaitUntil([] { return MapContainer()->scale() == Map::kZoomedOutScale; }));
    EXPECT_FALSE(Window()->IsZoomedIn());
}

// A tap that opened a city must not count as the first half of a double tap, even when the next
// touch is close in place and follows at once.
TEST_F(WorldMap, ATouchRightAfterACityDoesNotZoom)
{
    ASSERT_TRUE(OpenWorldMap());
    const engine::Point city = CenterOf(City(1));
    GetPlayer().Tap(city);
    ASSERT_TRUE(FindWnd(kAbout));
    CloseWnd(kAbout);
    GetPlayer().Tap(city + engine::Point{3, 3});
    // Leaves time for a zoom to show, had one begun.
    Wait(0.5);
    EXPECT_FALSE(Window()->IsZoomedIn());
    EXPECT_FLOAT_EQ(MapContainer()->scale(), Map::kZoomedOutScale);
}

// The text is looked up by the exact first level of a range. 30 gives the range it begins and not
// the one it ends, and 60, though inside LV50-70, gives an empty text.
TEST_F(WorldMap, LevelRangesReadAsTheCitiesAreLabelled)
{
    const std::pair<int, const char*> ranges[] = {{1, "LV1-30"},      {30, "LV30-50"}, {50, "LV50-70"},
                                                  {70, "LV70-80"},    {80, "LV80-90"}, {90, "LV90-100"},
                                                  {100, "LV100-120"}, {60, ""},        {0, ""}};
    for (const auto& [level, text] : ranges)
        EXPECT_EQ(Map::LevelRangeText(level), text) << level;
}

TEST_F(WorldMap, ACityTellsOfItselfAndTheLordMovesItsCityThereWithItsHead)
{
    ASSERT_TRUE(OpenWorldMap());
    ClearSent();
    Tap(City(4));
    // The name is part of the condition because the window's being open does not yet mean that the
    // area's details have come.
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(kAbout) && Text({kAbout, About::kName}) == "汉中"; }));
    EXPECT_THAT(Sent(), Contains(Hex("0f 0a 04000000")));
    EXPECT_EQ(Text({kAbout, About::kCityLevel}), "主城达到30级");
    EXPECT_EQ(Text({kAbout, About::kLand}), "普通");
    EXPECT_EQ(Text({kAbout, About::kMoveIn}), "迁入");
    EXPECT_EQ(Picture({kAbout}), "windows/worldmap/seeaboutarea_bg.jpg");
    EXPECT_FALSE(Window()->IsZoomedIn());
    Look("seeaboutarea");

    ClearSent();
    Tap({kAbout, About::kMoveIn});
    EXPECT_THAT(Sent(), Contains(Hex("0f 0c 04000000")));
    // The tap sends a request; the window closes and the head moves with the server's answer, so
    // both are waited for together.
    ASSERT_TRUE(WaitUntil([this] { return !IsOpen(kAbout) && Window()->HeadCity() == 4; }));
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_AreaID), 4);

    // The own area can only be developed.
    Tap(City(4));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(kAbout) && Text({kAbout, About::kMoveIn}) == "开发"; }));
    EXPECT_FALSE(Find<XButton>({kAbout, About::kMoveIn})->IsEnabled());
}

// Results are pushed without a request. A first number other than 0 is a failure, and the second
// is the city. A record that is too short, city 0 and a negative city are all dropped, and the
// head stays at city 1.
TEST_F(WorldMap, AMoveInThatFailsLeavesTheHeadWhereItWasAndAShortResultIsRefused)
{
    ASSERT_TRUE(OpenWorldMap());
    Push(MainId::Area, AreaMsg::MoveInResult, SMoveInAreaResult{1, 4, 0});
    EXPECT_EQ(Window()->HeadCity(), 1);
    Push(MainId::Area, AreaMsg::MoveInResult, Hex("00000000 04000000"));
    EXPECT_EQ(Window()->HeadCity(), 1);
    Push(MainId::Area, AreaMsg::MoveInResult, SMoveInAreaResult{0, 0, 0});
    EXPECT_EQ(Window()->HeadCity(), 1);
    Push(MainId::Area, AreaMsg::MoveInResult, Hex("00000000 ffffffff 00000000"));
    EXPECT_EQ(Window()->HeadCity(), 1) << "a city index past the signed range";
    // A valid success moves the head and is also remembered in g_AreaDate.
    Push(MainId::Area, AreaMsg::MoveInResult, SMoveInAreaResult{0, 9, 0});
    EXPECT_EQ(Window()->HeadCity(), 9);
    EXPECT_EQ(g_AreaDate.areaId, 9);
    // A place that is none of the thirteen is remembered, and the head goes to the corner of the map.
    Push(MainId::Area, AreaMsg::MoveInResult, SMoveInAreaResult{0, 14, 0});
    EXPECT_EQ(Window()->HeadCity(), 14);
    EXPECT_EQ(g_AreaDate.areaId, 14);

    // Closing the map forgets the area and takes the lord back to its city.
    ClearSent();
    Tap({kMap, Map::kClose});
    EXPECT_THAT(Requests(), Contains("36"));
    EXPECT_EQ(g_AreaDate.areaId, 0);
    EXPECT_EQ(g_AreaDate.pageId, 0);
}

TEST_F(WorldMap, TheAreaWindowRefusesRecordsOfOtherLengthsAndTellsWhyAMoveFailed)
{
    ASSERT_TRUE(OpenWorldMap());
    Tap(City(2));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(kAbout) && Text({kAbout, About::kName}) == "成都"; }));
    // Good while the window is open; the result pushed at the end of the test closes it, so the
    // pointer is not used after that.
    auto* about = FindWnd<About>(kAbout);
    const Buffer info = Pack(SAreaInfoContext{});
    // The events are given to the window directly, as their return value is part of the check: 0
    // for a record of the wrong length.
    EXPECT_EQ(about->OnEvent(AreaInfoEvent::Info, WndArg(Bytes(info).first(56))), 0);
    EXPECT_EQ(about->OnEvent(AreaInfoEvent::MoveInResult, WndArg(Hex("00000000 02000000"))), 0);
    // The area and its name are still those of city 2, so nothing of the refused records was taken
    // over.
    EXPECT_EQ(about->ShownArea(), 2);
    EXPECT_EQ(Text({kAbout, About::kName}), "成都");

    const struct {
        int32_t code;
        int floatMsg;
    } codes[] = {{1, FloatMsgId::MoveInLevelTooLow}, {4, FloatMsgId::MoveInAlreadyThere},
                 {5, FloatMsgId::MoveInFailed},      {6, FloatMsgId::MoveInCoolingDown},
                 {8, FloatMsgId::MoveInNoSuchArea},  {-1, FloatMsgId::MoveInFailed}};
    // The code -1, which has no message of its own, gets the general failure, the same as 5.
    for (const auto& code : codes)
        EXPECT_EQ(About::MoveInFloatMsg(code.code), code.floatMsg) << code.code;

    // A failure with code 5 shows its message and closes the area window, while the head stays at
    // the lord's city.
    Push(MainId::Area, AreaMsg::MoveInResult, SMoveInAreaResult{5, 2, 0});
    EXPECT_TRUE(Shows("迁入失败"));
    EXPECT_FALSE(FindWnd(kAbout));
    EXPECT_EQ(Window()->HeadCity(), 1);
}

} // namespace
