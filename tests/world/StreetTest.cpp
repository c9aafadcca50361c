/*
 * Checks the geometry of the city street and the figures that live on it. The first tests call
 * plain functions for the tile search, the map's scale and the map's position, with numbers that
 * can be worked out by hand. The others put lords, an NPC, blossoms and walkers on a real map, let
 * the clock run and read the result from the map's children. For walkers the order of calls
 * matters: nodes are pushed before the path is run, and lines before the walker is told to talk.
 */
#include "core/text/Gbk.h"
#include "engine/Label.h"
#include "engine/ParticleEmitter.h"
#include "tests/support/CityWorld.h"
#include "world/city/CityCamera.h"
#include "world/city/CityProps.h"
#include "world/city/DepthOrder.h"
#include "world/city/RobotMapItem.h"
#include "world/city/WalkMask.h"

#include <gmock/gmock.h>

using namespace ::testing;

namespace {

/// Every tile that the search tries on a mask of 5 by 5 with the lord in the middle, in order, as column and row.
std::string SearchOrder(tagPOINTS touched)
{
    // Gets the order by asking again and again: each tile found is blocked before the next search,
    // so the answers come out in the order of the search. The loop ends because every round blocks
    // one more of the 25 tiles.
    constexpr int kSide = 5;
    std::vector<uint32_t> tiles(static_cast<size_t>(kSide) * kSide);
    std::string order;
    for (;;) {
        const auto mask =
            engine::make<engine::TileLayer>("mask", kSide, engine::Size{64, 32}, tiles, std::vector<engine::TileSet>{});
        const auto found = FindWalkableTile(*mask, touched, {2, 2});
        if (!found)
            return order;
        order += std::to_string(found->x) + std::to_string(found->y) + ' ';
        // Any tile but 0 is blocked. Tiles are stored row by row, so column 4 of row 3 is entry 3
        // * 5 + 4 = 19.
        tiles.at(found->y * kSide + found->x) = 1;
    }
}

TEST(WalkMask, SearchesFromTheTouchTowardsTheLord)
{
    EXPECT_EQ(SearchOrder({4, 3}), "43 33 23 42 32 22 ");
    // The search covers the rectangle between touch and lord, ending on the lord's own tile, 22.
    // Touches at {4, 3} and {0, 1} are searched row by row, those at {4, 1} and {0, 3} column by
    // column.
    EXPECT_EQ(SearchOrder({4, 1}), "41 42 31 32 21 22 ");
    EXPECT_EQ(SearchOrder({0, 1}), "01 11 21 02 12 22 ");
    EXPECT_EQ(SearchOrder({0, 3}), "03 02 13 12 23 22 ");
    EXPECT_EQ(SearchOrder({2, 4}), "24 23 22 ");
    EXPECT_EQ(SearchOrder({2, 0}), "20 21 22 ");
    EXPECT_EQ(SearchOrder({5, 2}), "42 32 22 ") << "the map's right edge lies in a tile beyond it";
}

TEST(CityCamera, ScalesTheMapAndStopsAtItsEnds)
{
    // For a view of 1000 by 500 each map has two ratios, view to map. A map smaller than the view
    // both ways takes the lesser: 500 by 400 gives 2 and 1.25, so 1.25. The rest take the greater,
    // so that the view is filled: 6000 by 1000 gives 0.17 and 0.5, so 0.5.
    const std::pair<engine::Size, float> scales[] = {
        {{6000, 1000}, 0.5f}, {{2000, 4000}, 0.5f}, {{500, 400}, 1.25f},
        {{800, 100}, 1.25f},  {{4000, 250}, 2.0f},  {{500, 800}, 2.0f},
    };
    for (const auto& [map, scale] : scales)
        EXPECT_FLOAT_EQ(CityMapScale(map, {1000, 500}), scale) << map.width << " x " << map.height;

    // The map is moved so that the lord is in the middle of the view, at 512, but not past its
    // ends. At 300 that would be 212, held to 0; at 1000 with scale 2 it is 512 - 2000 = -1488; at
    // 2900 it would be -2388, held to 1024 - 3000 = -1976.
    EXPECT_EQ(CityMapX(300, 3000, 1, 1024), 0);
    EXPECT_EQ(CityMapX(1000, 3000, 2, 1024), -1488);
    EXPECT_EQ(CityMapX(2900, 3000, 1, 1024), -1976);
}

class Street : public Test, protected CityWorld {
protected:
    static constexpr int kFarmer = 10081;

    // The map's list of children keeps the walker alive, so the reference holds as long as the
    // walker stays on the map.
    CRobotMapItem& AddWalker(engine::Point position)
    {
        const auto walker = CRobotMapItem::Create();
        walker->setPosition(position);
        Map()->addChild(walker, 2);
        return *walker;
    }

    IMapItem* AddLordAt(int actorId, tagPOINTS tile)
    {
        IActor* lord = AddOtherLord(actorId);
        // Another lord is put on the map by the server's appear action, so its map item is asked
        // for after that.
        ReceiveAction(lord->GetUID(), ::Action::Appear, tile);
        return lord->GetMapItem();
    }

    std::vector<const IMapItem*> BackToFront()
    {
        SortMapItems(*Map());
        std::vector<const IMapItem*> items;
        // After sorting, the children stand in drawing order, the farthest first. The map has
        // other children too, which the cast leaves out.
        for (const auto& child : Map()->children()) {
            if (const auto* item = dynamic_cast<const IMapItem*>(child.get()))
                items.push_back(item);
        }
        return items;
    }

    static const engine::Sprite& BodyOf(const CRobotMapItem& walker)
    {
        return dynamic_cast<const engine::Sprite&>(*walker.children().front());
    }

    /// The walker's children are its body, its name and then its bubble.
    static const engine::Node* BubbleOf(const CRobotMapItem& walker)
    {
        // With a body and a name alone there are two children, so a third means that a bubble is
        // up, and it is the last.
        return walker.children().size() > 2 ? walker.children().back().get() : nullptr;
    }
};

TEST_F(Street, NpcsStandBehindAllOthersAndThoseInOrderOfHeightAndUid)
{
    AddOwnLord();
    IMapItem* own = Lord()->GetMapItem();
    CRobotMapItem* walker = &AddWalker(own->position());
    IMapItem* lesser = AddLordAt(7, {4, 5});
    IMapItem* greater = AddLordAt(8, {6, 5});
    IMapItem* farthest = AddLordAt(9, {6, 1});
    IMapItem* npc = AddNpc(20, 50002)->GetMapItem();
    // The walker has the own lord's exact position and still comes after it, so position alone
    // does not settle the order. Of the two other lords in row 5, the one with the greater id is
    // farther back.
    EXPECT_THAT(BackToFront(), ElementsAre(npc, farthest, own, greater, lesser, walker));

    // Height counts upwards, so at 0 this lord is the nearest and moves from the back to the front
    // of all.
    farthest->setPositionY(0);
    EXPECT_THAT(BackToFront(), ElementsAre(npc, own, greater, lesser, walker, farthest));
}

TEST_F(Street, BlossomsDriftDownOverTheWholeStreet)
{
    CCityProps::AddBlossoms(*Map());
    std::vector<const engine::ParticleEmitter*> emitters;
    for (const auto& child : Map()->children())
        if (const auto* emitter = dynamic_cast<const engine::ParticleEmitter*>(child.get()))
            emitters.push_back(emitter);
    ASSERT_EQ(emitters.size(), 3u) << "two flowers and a leaf";
    RunFor(5);
    for (const auto* emitter : emitters) {
        // The emitters sit at the top of the map, in the middle of its width.
        EXPECT_EQ(emitter->position(), (engine::Point{Map()->contentSize().width / 2, Map()->contentSize().height}));
        EXPECT_GT(emitter->particleCount(), 0);
    }
}

TEST_F(Street, AWalkerGoesUpAndDownItsPath)
{
    CRobotMapItem& walker = AddWalker({});
    ASSERT_TRUE(walker.SetAction(kFarmer, RobotLook::CreatureView));
    // Every leg takes two seconds whatever its length, so the walker covers 100 and then 200 units
    // in the same time.
    for (const float x : {0.f, 100.f, 300.f})
        walker.PushPath({x, 0}, 2);
    walker.RunPath();

    struct Halfway {
        float x;
        int state;
        bool mirrored;
    };
    // Looked at in the middle of each leg, at 1, 3, 5, 7, 9 and 11 s. The walker stands at 0 for
    // two seconds, passes 50 and 200 on the way out, turns at 300 without a stop, and turns again
    // at 0. The body is mirrored while x grows.
    const Halfway legs[] = {{0, MapItemState::Standing, false}, {50, MapItemState::Running, true},
                            {200, MapItemState::Running, true}, {200, MapItemState::Running, false},
                            {50, MapItemState::Running, false}, {50, MapItemState::Running, true}};
    for (const Halfway& leg : legs) {
        RunFor(1);
        EXPECT_NEAR(walker.position().x, leg.x, 15);
        EXPECT_EQ(walker.GetState(), leg.state);
        EXPECT_EQ(BodyOf(walker).isFlippedX(), leg.mirrored);
        RunFor(1);
    }
}

TEST_F(Street, AWalkerWithOneNodeStaysThere)
{
    CRobotMapItem& walker = AddWalker({});
    // The look 2 and the id 99 are both refused, and a refusal does not keep a later valid choice
    // from working.
    EXPECT_FALSE(walker.SetAction(kFarmer, 2));
    EXPECT_FALSE(walker.SetAction(99, RobotLook::HeroAction));
    ASSERT_TRUE(walker.SetAction(kFarmer, RobotLook::HeroAction));
    walker.PushPath({40, 30}, 0);
    walker.RunPath();
    RunFor(1);
    EXPECT_EQ(walker.position(), (engine::Point{40, 30}));
    EXPECT_THAT(BodyOf(walker).pictureName(), HasSubstr("rest"));
}

TEST_F(Street, AWalkerSpeaksAfterEachPause)
{
    CRobotMapItem& walker = AddWalker({500, 100});
    walker.Talk(1, 1, 150);
    walker.PushTalk("卖菜喽"_gbk);
    RunFor(1.5f);
    EXPECT_FALSE(BubbleOf(walker)) << "it had no lines when it was told to talk";

    // Four seconds of silence, two of speech, at a height of 150. Each round of six seconds looks
    // at 3 s, when there is no bubble, and at 5 s, when there is one.
    walker.Talk(4, 2, 150);
    for (int round = 0; round < 2; ++round) {
        RunFor(3);
        EXPECT_FALSE(BubbleOf(walker));
        RunFor(2);
        const engine::Node* bubble = BubbleOf(walker);
        ASSERT_TRUE(bubble);
        EXPECT_EQ(bubble->position(), (engine::Point{0, 150}));
        EXPECT_EQ(dynamic_cast<const engine::Label&>(*bubble->children().back()).text(), "卖菜喽");
        RunFor(1);
    }
}

TEST_F(Street, AWalkerAtTheScreensEdgeKeepsItsLineUntilTheWholeBubbleIsInView)
{
    CRobotMapItem& walker = AddWalker({10, 100});
    walker.PushTalk("卖菜喽，新鲜的青菜萝卜"_gbk);
    walker.Talk(1, 5, 150);
    RunFor(2);
    EXPECT_FALSE(BubbleOf(walker)) << "half of it would hang off the left edge";
    // Ten units from the right edge of a screen 1024 wide, as it was ten from the left before.
    walker.setPosition({1014, 100});
    RunFor(2);
    EXPECT_FALSE(BubbleOf(walker)) << "nor the right";
    walker.setPosition({500, 100});
    RunFor(1.5f);
    EXPECT_TRUE(BubbleOf(walker));
}

} // namespace
