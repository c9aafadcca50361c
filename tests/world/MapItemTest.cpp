/*
 * Puts lords and task NPCs on the city map and checks their map items: labels, size, walking,
 * speech, touches and lifetime. Many tests change a thing or command its item, let a fixed stretch
 * of time run and look at the nodes that result. Thing and item refer to each other and either may
 * go first, so several tests check that the link is cut. The last two tests read figures from XML
 * without a thing on the map.
 */
#include "core/XmlParser.h"
#include "core/text/Gbk.h"
#include "protocol/WndId.h"
#include "tests/support/CityWorld.h"
#include "world/city/ActorMapItem.h"
#include "world/city/CreatureViewHelper.h"
#include "world/city/Figure.h"
#include "world/city/MapItemVisitor.h"
#include "world/city/MapTiles.h"
#include "world/city/TaskNpcMapItem.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kTavernFigure = 50002;
constexpr int kFigureWithoutIcon = 50005;

class MapItemTest : public testing::Test, public CityWorld {
protected:
    static int Walk(const IActor* lord, tagPOINTS tile) { return CCreatureViewHelper(lord->GetMapItem()).Move(tile); }
    static int StateOf(const IActor* lord) { return dynamic_cast<CCreatureMapItem&>(*lord->GetMapItem()).GetState(); }
    engine::Node* Arrow() const { return Map()->childByTag(CActorMapItem::kPathArrowTag); }

    static engine::Sprite& BodyOf(const IMapThing* thing)
    {
        return dynamic_cast<engine::Sprite&>(*thing->GetMapItem()->children().front());
    }

    static std::vector<std::string> TextsOf(const engine::Node* node)
    {
        // Direct children alone count, in child order, and a label without text gives an empty
        // string, so an expected "" means that the label exists but is blank.
        std::vector<std::string> texts;
        for (const auto& child : node->children())
            if (const auto* label = dynamic_cast<engine::TextNode*>(child.get()))
                texts.push_back(label->text());
        return texts;
    }
};

TEST_F(MapItemTest, TilesAndPixelsConvertWithinTheMapOnly)
{
    // Tiles are 64 by 32 and convert to their centre. Rows run against pixel y: row 9 has y = 16,
    // while row 0 has the largest, 9 * 32 + 16 = 304.
    EXPECT_EQ(TileToPixel(*Map(), {0, 0}), (tagPOINTS{32, 304}));
    EXPECT_EQ(TileToPixel(*Map(), {39, 9}), (tagPOINTS{2528, 16}));
    EXPECT_EQ(PixelToTile(*Map(), {63.9, 288.1}), (tagPOINTS{0, 0}));
    // A tile owns its left edge and the edge with its largest y. Measured from the map's height of
    // 320, y = 288.1 is 31.9 down and still row 0, while y = 288 is 32 down and begins row 1.
    EXPECT_EQ(PixelToTile(*Map(), {64, 288}), (tagPOINTS{1, 1}));
    EXPECT_FALSE(PixelToTile(*Map(), {-1, 10}));
    for (const tagPOINTS tile : {tagPOINTS{40, 0}, {-1, 0}, {0, 10}, {1024, 0}, {0, -32768}})
        EXPECT_FALSE(TileToPixel(*Map(), tile)) << tile.x << "," << tile.y;
}

TEST_F(MapItemTest, ALordShowsItsNameCountryAndVipMark)
{
    auto& made = Hear(Response::ActorItemCreate, en_Src_Type_ID_ActorItem);
    SActorPrivateContext context = LordContext();
    context.shown.name = "刘玄德"_gbk;
    IActor* lord = AddOwnLord(context);
    // AddOwnLord has already put the lord on the map, so a second Roust is refused and the
    // creation event stays at one.
    EXPECT_FALSE(lord->Roust());
    EXPECT_THAT(made, ElementsAre(Pack(1)));
    EXPECT_EQ(lord->GetMapItem()->position(), engine::Point(160, 144));
    EXPECT_THAT(TextsOf(lord->GetMapItem()), ElementsAre("刘玄德", "[蜀]", ""));

    lord->SetNameColor(255, 0, 0);
    const auto& parts = lord->GetMapItem()->children();
    EXPECT_EQ(parts[2]->color(), engine::colors::kRed);
    EXPECT_NEAR(parts[1]->boundingBox().minX() - parts[2]->boundingBox().maxX(), 5, 1.01);

    lord->SetPropNum(en_Creature_PropID_VipLevel, 6, kAnnounceChange);
    lord->SetPropNum(en_Creature_PropID_VipLevel, 7, kAnnounceChange);
    CCreatureViewHelper(lord->GetMapItem()).SetCountry(4);
    EXPECT_THAT(TextsOf(lord->GetMapItem()), ElementsAre("刘玄德", "", "VIP6"));
}

TEST_F(MapItemTest, TheOwnLordWalksAtItsPaceTowardsAnArrowAndTellsTheChatStrip)
{
    IActor* lord = AddOwnLord();
    const auto& told = Watch(WndId::ChatSmall);
    // -1 answers a walk to the tile where the lord already stands, 0 one off the map, and 1 an
    // accepted walk.
    EXPECT_EQ(Walk(lord, {2, 5}), -1);
    EXPECT_EQ(Walk(lord, {40, 5}), 0);

    EXPECT_EQ(Walk(lord, {0, 5}), 1);
    const bool flippedGoingLeft = BodyOf(lord).isFlippedX();
    EXPECT_EQ(Walk(lord, {7, 5}), 1);
    EXPECT_NE(BodyOf(lord).isFlippedX(), flippedGoingLeft);
    ASSERT_TRUE(Arrow());
    EXPECT_EQ(Arrow()->position(), engine::Point(480, 144 + 117 / 6.0));

    // The walk covers 320 units, from x = 160 to 480, at 180 a second. After one second x is about
    // 340, which is tile 340 / 64 = 5; after 1.9 seconds the 1.8 needed have passed and the lord
    // stands.
    RunFor(1);
    EXPECT_NEAR(lord->GetMapItem()->position().x, 160 + 180, 4.1);
    EXPECT_EQ(lord->GetLoc(), (tagPOINTS{5, 5}));
    EXPECT_EQ(StateOf(lord), MapItemState::Running);

    RunFor(0.9f);
    EXPECT_EQ(lord->GetLoc(), (tagPOINTS{7, 5}));
    EXPECT_EQ(StateOf(lord), MapItemState::Standing);
    EXPECT_FALSE(Arrow());
    EXPECT_THAT(told, ElementsAre(WndEvent{44, 0, 0}, WndEvent{44, 1, 0}));
}

TEST_F(MapItemTest, TheArrowBelongsToTheOwnLordsWalkAlone)
{
    IActor* lord = AddOwnLord();
    IActor* other = AddOtherLord(2);
    other->Roust();
    Walk(other, {3, 5});
    EXPECT_FALSE(Arrow());

    // Tile 30 is far enough to keep the lord walking while the other lord arrives, so the arrow is
    // tested against the end of someone else's walk.
    Walk(lord, {30, 5});
    RunFor(1);
    EXPECT_EQ(StateOf(other), MapItemState::Standing);
    EXPECT_TRUE(Arrow());
    lord->UnRoust();
    EXPECT_FALSE(Arrow());
}

TEST_F(MapItemTest, AReplacedFigureLetsGoOfItsLord)
{
    IActor* lord = AddOwnLord();
    const engine::WeakRef<IMapItem> old = lord->GetMapItem();
    lord->SetPropNum(en_Creature_PropID_iPacketID, kLordFigure + 1, kAnnounceChange);
    // The link to the lord is cut at once, while the node itself is gone only after the run that
    // follows; whoever still holds the old item in between finds no lord behind it.
    EXPECT_FALSE(old.get()->GetData());

    RunFor(0.1f);
    EXPECT_FALSE(old.get());
    ASSERT_TRUE(lord->IsRoust());
    EXPECT_EQ(lord->GetMapItem()->GetData(), lord);

    IActor* absent = AddOtherLord(2);
    absent->SetPropNum(en_Creature_PropID_iPacketID, kLordFigure + 1, kAnnounceChange);
    EXPECT_FALSE(absent->IsRoust());
}

TEST_F(MapItemTest, EitherTheMapOrTheThingMayGoFirstInMidWalk)
{
    IActor* lord = AddOwnLord();
    IActor* other = AddOtherLord(2);
    other->Roust();
    Walk(lord, {30, 5});
    Walk(other, {30, 5});
    RunFor(0.5f);

    // Holding a strong reference keeps the item alive past the release of its lord, in mid-walk,
    // so that its cleared link can be looked at.
    const engine::Ref<IMapItem> orphan = other->GetMapItem();
    other->Release();
    EXPECT_FALSE(orphan->GetData());

    LeaveCity();
    EXPECT_FALSE(lord->IsRoust());
    EXPECT_FALSE(lord->Roust());
    EnterCity();
    EXPECT_TRUE(lord->Roust());
}

TEST_F(MapItemTest, AnNpcIsAsLargeAsItsBodyAndItsShownIcon)
{
    ITaskNpc* npc = AddNpc(1, kTavernFigure);
    IMapItem* item = npc->GetMapItem();
    const engine::Size body = BodyOf(npc).contentSize();
    const engine::Node* icon = item->childByTag(CTaskNpcMapItem::kHeadIconTag);
    ASSERT_TRUE(icon);
    EXPECT_EQ(item->contentSize(), engine::Size(body.width, body.height + icon->contentSize().height));
    item->Command(MapItemCommand::SetPropVisable, kMapItemHead, 0);
    EXPECT_EQ(item->contentSize(), body);
    EXPECT_FALSE(AddNpc(2, kFigureWithoutIcon)->GetMapItem()->childByTag(CTaskNpcMapItem::kHeadIconTag));

    item->Command(MapItemCommand::Clicked, 1);
    EXPECT_EQ(BodyOf(npc).opacity(), 200);
    item->Command(MapItemCommand::Clicked, 0);
    EXPECT_EQ(BodyOf(npc).opacity(), 255);

    EXPECT_EQ(item->anchor(), engine::Point(0.25, 0));
    npc->UnRoust();
    npc->Roust();
    EXPECT_EQ(npc->GetMapItem()->anchor(), engine::Point(0.5, 0));
}

TEST_F(MapItemTest, AnNpcSaysOneThingAtATimeForFiveSeconds)
{
    IMapItem* item = AddNpc(1, kTavernFigure)->GetMapItem();
    item->SetProperty(MapItemProperty::Talk, std::string("请"_gbk));
    RunFor(3);
    item->SetProperty(MapItemProperty::Talk, std::string("客官，里面请坐"_gbk));
    // The second saying restarts the five seconds. At 3 + 4.8 = 7.8 seconds the bubble is still
    // there, although the first would have ended at 5; 0.4 later, 5.2 after the second saying, it
    // is gone.
    RunFor(4.8f);

    const engine::Node* bubble = item->childByTag(CTaskNpcMapItem::kBubbleTag);
    ASSERT_TRUE(bubble);
    EXPECT_THAT(TextsOf(bubble), ElementsAre("客官，里面请坐"));
    EXPECT_GT(bubble->contentSize().width, bubble->children().back()->contentSize().width);
    RunFor(0.4f);
    EXPECT_FALSE(item->childByTag(CTaskNpcMapItem::kBubbleTag));
}

TEST_F(MapItemTest, ATouchMeetsTheTopmostNpcThatTakesTouches)
{
    ITaskNpc* below = AddNpc(0x0102, kTavernFigure);
    ITaskNpc* above = AddNpc(2, kTavernFigure);
    Map()->setPosition({-300, 0});
    const engine::Point touch = above->GetMapItem()->worldBoundingBox().center();

    CMapItemVisitor visitor;
    // The map is scrolled by -300, so touch + 300 is where the NPC would be on an unscrolled map;
    // a hit there would mean that the scroll was ignored.
    EXPECT_FALSE(visitor.GetMapItem(touch + engine::Point{300, 0}));
    EXPECT_EQ(visitor.GetMapItem(touch), above->GetMapItem());
    above->GetMapItem()->SetEnable(false);
    EXPECT_EQ(visitor.GetMapItem(touch), below->GetMapItem());
    below->Accept(visitor);
    EXPECT_THAT(TakeSent(), ElementsAre(Buffer{5, 4, 0x0F, 0x10, 2, 1, 0, 0, 0, 0, 0, 0}));

    // The visitor has met this NPC before it goes; visiting again afterwards must send nothing.
    below->Release();
    visitor.VisitTaskNPC();
    EXPECT_THAT(TakeSent(), IsEmpty());
}

TEST_F(MapItemTest, UnknownRowsAndValuesOfTheWrongTypeDoNothing)
{
    IMapItem* item = AddOwnLord()->GetMapItem();
    for (const unsigned row : {0u, 23u, 27u})
        EXPECT_EQ(item->Command(row), 0);
    EXPECT_EQ(item->Command(MapItemCommand::Attack), 1);
    EXPECT_EQ(item->Command(MapItemCommand::SetProperty, 13), 0);
    EXPECT_EQ(item->Command(MapItemCommand::Move, 0, 7), 0);
    item->SetProperty(MapItemProperty::UserName, 7);
    EXPECT_EQ(item->GetProperty<std::string>(MapItemProperty::UserName), "lord1");
}

TEST_F(MapItemTest, ABrokenAnimationIsRefusedWhole)
{
    CXmlParser figure;
    figure.Parse(R"(<figure>
        <good src="windows/xunlu.png"><frame rect="0,0,8,9"/><frame rect="8,0,8,9"/></good>
        <noSource><frame rect="0,0,8,9"/></noSource>
        <noPicture src="absent.png"><frame rect="0,0,8,9"/></noPicture>
        <noRect src="windows/xunlu.png"><frame rect="0,0,8,9"/><frame/></noRect>
        <noFrames src="windows/xunlu.png"/>
    </figure>)",
                 TIXML_ENCODING_UTF8);

    const auto good = ReadFigureAnimation(figure.GetRootNode(), "good", 0.3f);
    ASSERT_TRUE(good);
    EXPECT_FLOAT_EQ(good->duration(), 0.6f);
    // One frame without a rectangle refuses the whole animation here; the good frame before it is
    // not kept.
    for (const char* name : {"noSource", "noPicture", "noRect", "noFrames", "absent"})
        EXPECT_FALSE(ReadFigureAnimation(figure.GetRootNode(), name, 0.3f)) << name;
}

TEST_F(MapItemTest, AFigureStandsStillInTheFirstFrameOfTheChildThatAWindowReadsAsItsRest)
{
    CXmlParser actions;
    actions.Parse(R"(<root>
        <hero id="1" shadowpoint="12,3"><rest src="cast/lord_mb_rest.png"><frame rect="2,136,50,60"/></rest>
            <attack src="cast/lord_mb_attack.png"><frame rect="2,2,176,132"/></attack></hero>
        <hero id="2"><attack src="cast/lord_mb_attack.png"><frame rect="2,2,176,132"/></attack>
            <rest src="cast/lord_mb_rest.png"><frame rect="2,2,40,30"/></rest></hero>
        <hero id="3"><rest src="cast/lord_mb_rest.png"><frame/></rest></hero>
        <hero id="4" shadowpoint="7"><rest src="cast/lord_mb_rest.png"><frame rect="0,0,20,10"/></rest></hero>
    </root>)",
                  TIXML_ENCODING_UTF8);
    // First accepts a figure if its first child is a rest, and Last if its last child is one; a
    // rest elsewhere is passed over. Hero 1 ends with an attack, so Last yields nothing and its
    // shadow of 12 is not reported either. Hero 4 has a single child, which serves, and a
    // shadowpoint without a y still gives x = 7.
    const struct {
        int figure;
        RestChild which;
        engine::Size size; ///< {0, 0}: no figure
        float shadowX;
    } cases[] = {
        {1, RestChild::First, {50, 60}, 12}, {1, RestChild::Last, {0, 0}, 0},  {2, RestChild::First, {0, 0}, 0},
        {2, RestChild::Last, {40, 30}, 0},   {3, RestChild::First, {0, 0}, 0}, {4, RestChild::Last, {20, 10}, 7},
        {5, RestChild::First, {0, 0}, 0},
    };
    for (const auto& c : cases) {
        const SRestingFigure made = MakeRestingFigure(actions, c.figure, c.which);
        const engine::Size size = made.sprite ? made.sprite->contentSize() : engine::Size{};
        EXPECT_EQ(size.width, c.size.width) << c.figure;
        EXPECT_EQ(size.height, c.size.height) << c.figure;
        EXPECT_EQ(made.shadowX, c.shadowX) << c.figure;
    }
}

} // namespace
