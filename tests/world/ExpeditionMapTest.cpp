#include "world/maps/ExpeditionMapWnd.h"

#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "protocol/Actions.h"
#include "protocol/WorldMap.h"
#include "tests/support/CityWorld.h"
#include "ui/Windows.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XGrade.h"
#include "wndevents/Campaign.h"
#include "world/maps/MapState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using Map = CExpeditionMapWnd;

SWorldMapRecord City(int id, int chapter, int x, int y, int gained, int possible)
{
    SWorldMapRecord city{};
    city.id = city.order = static_cast<uint16_t>(id);
    city.itemClass = WorldMapClass::ExpeditionCity;
    city.country = static_cast<uint16_t>(chapter);
    city.prop4 = 1;
    city.x = static_cast<uint16_t>(x);
    city.y = static_cast<uint16_t>(y);
    city.prop13 = static_cast<uint16_t>(gained);
    city.prop14 = static_cast<uint16_t>(possible);
    return city;
}

SWorldMapRecord Battle(int id, int number, bool open)
{
    SWorldMapRecord battle{};
    battle.id = battle.order = static_cast<uint16_t>(id);
    battle.itemClass = WorldMapClass::Battle;
    battle.country = static_cast<uint16_t>(number);
    battle.x = 500;
    battle.y = 100;
    battle.locked = open;
    return battle;
}

class ExpeditionMapTest : public testing::Test {
protected:
    ExpeditionMapTest()
    {
        g_ExpedtionData = {};
        g_ExpeditionUnlockData = {};
        world.AddOwnLord();
    }

    Map& Open(const std::vector<SWorldMapRecord>& places)
    {
        world.ReceiveAction(CityWorld::kLordUid, Action::WorldMapInfo, places);
        auto* map = dynamic_cast<Map*>(g_GlobalClient.GetWndMgr()->CreateWnd(WndId::ExpeditionMap, RunningDesktop()));
        EXPECT_TRUE(map);
        world.RunFor(0.1f);
        return *map;
    }

    static XWindow& Strip(Map& map) { return *map.Find(Map::kStrip); }

    static float GradeOf(Map& map, int city)
    {
        for (const auto& child : Strip(map).childByTag(city)->children())
            if (const auto* stars = dynamic_cast<const XGrade*>(child.get()))
                return stars->GetGrade();
        return -1;
    }

    /// A finger drawn across the map at a design height of 500, where nothing stands.
    void Drag(Map& map, float from, float to)
    {
        const engine::Point start{from, 500};
        map.OnTouchBegan({start, start, start});
        for (int step = 1; step <= 5; ++step) {
            const engine::Point at{from + (to - from) * static_cast<float>(step) / 5, 500};
            map.OnTouchMove({at, at, start});
            world.RunFor(1.0f / 45);
        }
        map.OnTouchEnded({{to, 500}, {to, 500}, start});
    }

    CityWorld world;
};

TEST_F(ExpeditionMapTest, ACityOfNoPossibleStarsAndASingleChapterHoldStill)
{
    Map& map = Open({City(1001, 1, 200, 300, 3, 0)});
    EXPECT_EQ(map.GetMaxChapter(), 1);
    EXPECT_EQ(GradeOf(map, 1001), 0);
    for (const float by : {-300.0f, 300.0f}) {
        Drag(map, 500, 500 + by);
        world.RunFor(1);
        EXPECT_EQ(Strip(map).position().x, 0) << by;
        EXPECT_EQ(map.GetCurChapter(), 1);
    }
}

TEST_F(ExpeditionMapTest, ADragOfMoreThanAHundredPointsTurnsThePageInTheTimeItCoveredOnce)
{
    Map& map = Open({City(1001, 1, 200, 300, 0, 100), City(1026, 2, 1300, 300, 0, 100)});
    ASSERT_EQ(map.GetCurChapter(), 1);
    Drag(map, 600, 450);
    EXPECT_EQ(map.GetCurChapter(), 2);
    EXPECT_EQ(g_ExpedtionData.chapter, 2);
    world.RunFor(0.1f);
    EXPECT_GT(Strip(map).position().x, -Map::kChapterWidth) << "still on its way";
    world.RunFor(0.1f);
    EXPECT_EQ(Strip(map).position().x, -Map::kChapterWidth);

    Drag(map, 450, 500);
    world.RunFor(0.2f);
    EXPECT_EQ(map.GetCurChapter(), 2) << "50 points are not enough";
}

TEST_F(ExpeditionMapTest, StarsAndFlagsFollowTheRecords)
{
    Map& map = Open({City(1001, 1, 200, 300, 3, 6), City(1002, 1, 400, 300, 0, 0), Battle(2106, 106, true),
                     Battle(2107, 107, true), Battle(2108, 108, false)});
    EXPECT_EQ(GradeOf(map, 1001), 2) << "3 of 6 stars are 2 of 5";
    EXPECT_EQ(GradeOf(map, 1002), 0);
    const auto flag = [&](int battle) {
        return dynamic_cast<XButton*>(Strip(map).childByTag(battle))->GetBitmapUp()->pictureName();
    };
    EXPECT_EQ(flag(2106), "battle_flag2.png");
    EXPECT_EQ(flag(2107), "battle_flag3.png");
    EXPECT_EQ(flag(2108), "battle_flag_black.png");
    const auto pictures = [&](int battle) {
        std::vector<std::string> names;
        for (const auto& child : Strip(map).childByTag(battle)->children())
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child.get()))
                names.push_back(sprite->pictureName());
        return names;
    };
    EXPECT_THAT(pictures(2106),
                testing::AllOf(testing::Contains("battle_earth.png"), testing::Contains("battle_icon1.png"),
                               testing::Not(testing::Contains("battle_snow.png"))));
    EXPECT_THAT(pictures(2107),
                testing::AllOf(testing::Contains("battle_snow.png"), testing::Contains("battle_icon2.png"),
                               testing::Not(testing::Contains("battle_earth.png"))));
}

TEST_F(ExpeditionMapTest, PathsHaveADotEverySeventyPointsAndOneForTheRestOfAStep)
{
    struct Case {
        int apart;
        std::vector<float> dots;
    };
    for (const Case& c : {Case{175, {0, 70, 140}}, Case{140, {0, 70}}, Case{50, {0}}, Case{0, {}}}) {
        Map& map = Open({City(1001, 1, 200, 300, 0, 100), City(1002, 1, 200 + c.apart, 300, 0, 100)});
        const float start = Strip(map).childByTag(1001)->position().x;
        std::vector<float> dots;
        for (const auto& child : Strip(map).children())
            if (const auto* dot = dynamic_cast<const engine::Sprite*>(child.get());
                dot && dot->pictureName() == "windows/attack/attack_point.png")
                dots.push_back(dot->position().x - start);
        EXPECT_THAT(dots, testing::Pointwise(testing::FloatNear(0.01f), c.dots)) << c.apart;
        map.removeFromParent();
        world.RunFor(0.1f);
    }
}

TEST_F(ExpeditionMapTest, ANewCityAtThePlaceOfTheOneBeforePopsUpWithoutAPath)
{
    Map& map = Open({City(1001, 1, 300, 300, 0, 100), City(1002, 1, 300, 300, 0, 100)});
    world.ReceiveAction(CityWorld::kLordUid, Action::UnlockCity, int64_t{1002});
    EXPECT_EQ(g_ExpeditionUnlockData.newCityId, 0) << "an 8-byte city id is no city id";
    world.ReceiveAction(CityWorld::kLordUid, Action::UnlockCity, int32_t{1001});
    EXPECT_EQ(g_ExpeditionUnlockData.newCityId, 1001);
    NotifyWnd(WndId::ExpeditionMap, ExpeditionMapEvent::ShowNewCity);
    world.RunFor(0.5f);
    EXPECT_FALSE(map.IsBusy()) << "1001 is not the last city";

    world.ReceiveAction(CityWorld::kLordUid, Action::UnlockCity, int32_t{1002});
    NotifyWnd(WndId::ExpeditionMap, ExpeditionMapEvent::ShowNewCity);
    EXPECT_FALSE(Strip(map).childByTag(1002)->isVisible());
    world.RunFor(3);
    EXPECT_FALSE(map.IsBusy());
    EXPECT_TRUE(Strip(map).childByTag(1002)->isVisible());
    EXPECT_EQ(g_ExpeditionUnlockData.newCityId, 0);
    for (const auto& child : Strip(map).children())
        EXPECT_TRUE(std::isfinite(child->rotation()) && std::isfinite(child->position().x));
}

} // namespace
