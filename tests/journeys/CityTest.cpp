/*
 * Drives the client through the city scene as a player would and checks what it shows, what it
 * sends and what the server then holds. A test enters the city first, since the fixture's helpers
 * read the running scene and its map. It then taps or drags, or changes state on the server's
 * side, and waits for the client to catch up before it looks. ClearSent comes before an action
 * whose messages are to be checked, so that earlier traffic does not count. The last test goes
 * through the things, parts and records of a lord who is ready to play.
 */
#include "server/features/City.h"
#include "IBuildingPart.h"
#include "IColdTimePart.h"
#include "IContainer.h"
#include "IContainerHolder.h"
#include "IFriendPart.h"
#include "IGameWorld.h"
#include "IGoods.h"
#include "IHeroPart.h"
#include "IMailPart.h"
#include "IMoneyTreePart.h"
#include "INineGirdPart.h"
#include "ISciencePart.h"
#include "ISkillPart.h"
#include "IStatusPart.h"
#include "ITaskPart.h"
#include "IThingClass.h"
#include "ITollGatePart.h"
#include "IWorldMapPart.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TileMap.h"
#include "protocol/ActionData.h"
#include "protocol/Request.h"
#include "protocol/Yamen.h"
#include "server/Lord.h"
#include "server/lord/Profile.h"
#include "tests/support/CityJourney.h"
#include "ui/XWindow.h"
#include "ui/scene/TransitionLayer.h"
#include "windows/hero/ActorAttrWnd.h"
#include "world/Lord.h"
#include "world/city/ActorMapItem.h"
#include "world/city/ArrestedShowMgr.h"
#include "world/city/CreatureMapItem.h"
#include "world/city/GameScene.h"
#include "world/city/MapTiles.h"

#include <functional>
#include <set>

using namespace ::testing;
using server::kCityEntry;

namespace {

// The row in which a touch on a roof ends: a tap at {26, 6} brings the lord to {26, 13}, so the
// column stays and only the row is moved.
constexpr int16_t kFirstFreeRow = 13;
/// Within a tile, and clear of the one point at which a lord that stands there takes a touch.
constexpr engine::Point kOffCentre{20, -10};

// Readers of the running scene, for the tests in this file. MapX, Prisoners and ShownPrisoners go
// straight through CurrentMap(), which is null in the area scene, so they can be called only while
// the city is up.
class City : public CityJourney {
protected:
    static float MapX() { return CurrentMap()->position().x; }
    static float BackdropX(int tag) { return CGameScene::Running()->childByTag(tag)->position().x; }
    // The body is the first child of a figure, and its opacity tells whether the figure looks
    // pressed: 200 under the finger, 255 otherwise. The figure must exist.
    static uint8_t BodyOpacity(Uid npc) { return FigureOf(npc)->children().front()->opacity(); }
    // The point lies 50 right and 70 up from the figure's origin, on its body. It is worked out
    // from the living figure, so take it before anything removes the NPC; the point itself stays
    // usable afterwards.
    static engine::Point OnNpc(Uid npc) { return FigureOf(npc)->toWorld({50, 70}); }

    /// The names on the cages, from left to right.
    static std::vector<std::string> Prisoners()
    {
        // Only direct children of the map are looked at, so a name that hangs under a figure is
        // not taken for a cage's. The order is that of the children. An empty cage still adds its
        // "", because hidden labels are read too.
        std::vector<std::string> names;
        for (const auto& child : CurrentMap()->children()) {
            if (const auto* label = dynamic_cast<const engine::Label*>(child.get()))
                names.push_back(label->text());
        }
        return names;
    }

    // Counts the visible labels only. With two prisoners in three cages Prisoners() has three
    // entries, the last one empty, while this gives 2.
    static int ShownPrisoners()
    {
        const auto& children = CurrentMap()->children();
        return static_cast<int>(std::ranges::count_if(children, [](const auto& child) {
            return dynamic_cast<const engine::Label*>(child.get()) && child->isVisible();
        }));
    }

    std::string Bar(CActorAttrWnd::Control control) const { return Text({WndId::ActorAttr, control}); }

    const Uid m_steward = server::NpcUid(server::Npc::Steward);
};

TEST_F(City, TheWayInLoadsEveryCategoryAndShowsTheStreet)
{
    ASSERT_TRUE(LogIn());
    ASSERT_TRUE(WaitUntil([this] { return SceneTag() == en_NodeIdentify_LoginLoadScene; }));
    std::vector<float> limits;
    ASSERT_TRUE(WaitUntil([this, &limits] {
        // The condition also samples the bar at each poll. A limit is noted only when it differs
        // from the last one, so many polls within one step leave a single entry.
        if (const CTransitionLayer* bar = CTransitionLayer::Running();
            bar && (limits.empty() || limits.back() != bar->GetCurMaxProgress()))
            limits.push_back(bar->GetCurMaxProgress());
        return SceneTag() == en_NodeIdentify_GameScene;
    }));
    Settle();
    // Eleven steps of 9 lead from 0 to 99, as many as there are requests in the list below, and
    // the closing 100 stands for none of them.
    EXPECT_THAT(limits, ElementsAre(0, 9, 18, 27, 36, 45, 54, 63, 72, 81, 90, 99, 100)) << "a step for each category";

    std::vector<Buffer> asked;
    // A size of exactly 4 picks the commands without a body, so a walk, which carries its tiles,
    // would not be listed. The size is tested first, which also guards the reads of the first two
    // bytes.
    for (const Buffer& message : Sent())
        if (message.size() == 4 && message[0] == MainId::Thing && message[1] == ThingMsg::Command)
            asked.push_back(message);
    EXPECT_THAT(asked, IsSupersetOf({Hex("05 04 3d 10"), Hex("05 04 40 10"), Hex("05 04 3e 10"), Hex("05 04 3f 10"),
                                     Hex("05 04 58 10"), Hex("05 04 51 10"), Hex("05 04 4d 10"), Hex("05 04 7a 10"),
                                     Hex("05 04 43 10"), Hex("05 04 57 10"), Hex("05 04 83 10")}));

    // Each category is one bit, so the loop doubles from 1 and ends at the first value that is not
    // below All.
    for (uint32_t category = 1; category < LoadTrait::All; category <<= 1)
        EXPECT_TRUE(Lord()->IsLoadingTraits(category)) << category;
    EXPECT_EQ(Lord()->GetLoc(), kCityEntry);
    EXPECT_EQ(InDesign(ScreenPointOf(kCityEntry)).x, 512) << "the camera keeps the lord in the middle";
    EXPECT_TRUE(Shows(ToUtf8(GetLord().Name())));
    for (const int window : {WndId::ActorAttr, WndId::ActionFloatMsg, WndId::Animation})
        EXPECT_TRUE(Find(window)) << window;
    EXPECT_FALSE(CurrentMap()->layer("layer2")->isVisible());

    // The loop counts through the ids, so an id put between the two ends must have its NPC in the
    // street as well.
    for (int npc = server::Npc::Dealer; npc <= server::Npc::YamenOfficer; ++npc)
        EXPECT_TRUE(FigureOf(server::NpcUid(static_cast<server::Npc::Id>(npc)))) << npc;
}

TEST_F(City, TheLordWalksToATouchUnderTheFollowingCamera)
{
    ASSERT_TRUE(EnterCity());
    Look("city-street");
    ClearSent();
    TapAt(ScreenPointOf(kCityEntry) + kOffCentre);
    EXPECT_THAT(Sent(), IsEmpty()) << "its own tile";

    // Five tiles east, which a narrower screen still shows clear of the menu's buttons on the right.
    const tagPOINTS target{25, 15};
    TapAt(ScreenPointOf(target) + kOffCentre);
    // After the four bytes of the header come the start and the target as 16-bit numbers, low byte
    // first: 14 00 10 00 is {20, 16}, the entry, and 19 00 0f 00 is {25, 15}.
    EXPECT_THAT(Sent(), ElementsAre(Hex("05 04 03 10  14 00 10 00  19 00 0f 00")));
    ASSERT_TRUE(LordFigure());
    EXPECT_EQ(LordFigure()->GetState(), MapItemState::Running);
    Look("city-walking");

    ASSERT_TRUE(WaitUntilLordStands());
    // The client's lord and the server's record are compared separately, since the figure could
    // arrive without the server having taken the walk.
    EXPECT_EQ(Lord()->GetLoc(), target);
    EXPECT_EQ(GetLord().context.shown.location, target);
    EXPECT_NEAR(InDesign(ScreenPointOf(target)).x, 512, 4);
    EXPECT_FLOAT_EQ(BackdropX(CCityBackdrop::kSkyTag), MapX());
    // The sky keeps pace with the map while the wall moves a twentieth further: with the map at
    // -200 the wall stands at -210.
    EXPECT_FLOAT_EQ(BackdropX(CCityBackdrop::kWallTag), MapX() * 1.05f);

    ASSERT_TRUE(GoTo({2, 16}));
    // Near an end of the street the camera stops at the map's edge instead of centring the lord,
    // so no empty space shows beside the map.
    EXPECT_EQ(MapX(), 0);
    Look("city-west-end");
    ASSERT_TRUE(GoTo({78, 16}));
    EXPECT_EQ(CurrentMap()->toWorld({CurrentMap()->contentSize().width, 0}).x, engine::director().visibleSize().width)
        << "the street ends at the screen's right edge";
    Look("city-east-end");
}

TEST_F(City, ATouchOnARoofLeadsToTheStreetBelowIt)
{
    ASSERT_TRUE(EnterCity());
    TapAt(ScreenPointOf({26, 6}));
    ASSERT_TRUE(WaitUntilLordStands());
    EXPECT_EQ(Lord()->GetLoc(), (tagPOINTS{26, kFirstFreeRow}));
}

TEST_F(City, AnNpcLooksPressedAndIsMetWhenTheFingerLiftsOnIt)
{
    ASSERT_TRUE(EnterCity());
    const engine::Point street = ScreenPointOf(kCityEntry);
    ClearSent();

    // Down, Move and Up are given one by one, because TapAt would leave no moment to see the
    // pressed look or to slide off the figure.
    GetPlayer().Down(OnNpc(m_steward));
    EXPECT_EQ(BodyOpacity(m_steward), 200);
    GetPlayer().Move(street);
    EXPECT_EQ(BodyOpacity(m_steward), 255);
    GetPlayer().Up(street);
    Settle();
    // Lifting the finger away from the NPC must neither meet him nor start a walk to the place
    // where it lifts.
    EXPECT_THAT(Sent(), IsEmpty());

    TapAt(OnNpc(m_steward));
    EXPECT_EQ(BodyOpacity(m_steward), 255);
    EXPECT_THAT(Sent(), Contains(Hex("05 04 0f 10  05 00 00 00 00 00 01 00")).Times(1));
    // The meeting does not move the lord, so the touch on the NPC is not taken for one on the
    // ground behind him as well.
    EXPECT_EQ(Lord()->GetLoc(), kCityEntry);
}

TEST_F(City, AnNpcWithoutBusinessHasAWordForTheLord)
{
    ASSERT_TRUE(EnterCity());
    // The steward's welcome rises in the same place, and would take the word's.
    ASSERT_TRUE(WaitForText("初到洛阳，总管奉上薄礼一份"));
    ASSERT_TRUE(MeetNpc(server::Npc::BathKeeper));
    EXPECT_TRUE(WaitForText("澡堂掌柜：水还没烧热"));
}

TEST_F(City, AnNpcMayVanishUnderTheFinger)
{
    ASSERT_TRUE(EnterCity());
    // Kept in a variable because OnNpc needs the figure, which is gone by the time the finger
    // moves.
    const engine::Point point = OnNpc(m_steward);
    GetPlayer().Down(point);
    GetSession().SendAction(m_steward, ::Action::Destroy);
    Settle();
    ASSERT_FALSE(FigureOf(m_steward));

    ClearSent();
    // The touch began on a figure that no longer exists, so the rest of it must pass without
    // reaching for that figure.
    GetPlayer().Move(point + engine::Point{2, 2});
    GetPlayer().Up(point);
    Settle();
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(City, ResidentsComeWalkAndGo)
{
    ASSERT_TRUE(EnterCity());
    const server::Lord* resident = GetServer().FindLord("林婉儿"_gbk);
    ASSERT_THAT(server::GetResidents(GetServer()), Contains(resident));
    // Looks the figure up anew at each call, because the resident leaves and returns during the
    // test and a kept pointer would outlive its figure.
    const auto figure = [resident] { return FigureOf(resident->uid); };

    ASSERT_TRUE(figure());
    EXPECT_TRUE(Shows("林婉儿"));
    EXPECT_TRUE(WaitUntil([&] { return figure()->GetState() == MapItemState::Running; }));
    EXPECT_TRUE(WaitUntil([&] { return figure() == nullptr; }));
    EXPECT_TRUE(WaitUntil([&] { return figure() != nullptr; }));
}

TEST_F(City, ComingBackFindsEverybodyWhereTheyWere)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(GoTo({40, 15}));
    // While the server is muted, the test itself gives the start and the finish of the load that
    // leads to the area scene.
    MuteServer();
    GetSession().StartLoad(LoadKind::EntryArea);
    GetSession().FinishLoad(LoadKind::EntryArea);
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_AreaScene));
    EXPECT_FALSE(CurrentMap());
    EXPECT_FALSE(LordFigure());

    MuteServer(false);
    SendRequest(Request::BackToCity);
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_GameScene));
    // The scene is new, so this shows that the camera centres the lord again at {40, 15} without a
    // step being taken.
    EXPECT_EQ(InDesign(LordFigure()->toWorld({})), (engine::Point{512, 144}));
    EXPECT_TRUE(FigureOf(m_steward));
    EXPECT_TRUE(Shows("萧怀远"));
    EXPECT_EQ(Bar(CActorAttrWnd::kLevel), "LV:60");
    // The gift of the first visit has come in the meantime.
    EXPECT_EQ(Bar(CActorAttrWnd::kGold), std::to_string(GetLord().Prop(en_Creature_PropID_HoldGold)));
}

TEST_F(City, ALordsNameAndRankStandClearAboveItsFigure)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(WaitForText("萧怀远"));
    // Counted so that the loop cannot pass by finding nobody: the player's lord and at least one
    // other must have been checked.
    int lords = 0;
    for (const auto& child : CGameScene::Running()->childByTag(CGameScene::kMapTag)->children()) {
        if (!dynamic_cast<const CActorMapItem*>(child.get()))
            continue;
        ++lords;
        // The body comes first; however tall a hat or a raised weapon, it stays inside the body's frame.
        const auto* body = dynamic_cast<const engine::Sprite*>(child->children().front().get());
        ASSERT_TRUE(body);
        const engine::Rect frame = body->worldBoundingBox();
        for (const auto& part : child->children()) {
            const auto* label = dynamic_cast<const engine::TextNode*>(part.get());
            if (label && !label->text().empty()) {
                // The label's lower edge must not lie below the frame's upper one. For a frame
                // that starts at 100 and is 180 high, a label has to start at 280 or higher.
                EXPECT_GE(label->worldBoundingBox().origin.y, frame.origin.y + frame.size.height) << label->text();
            }
        }
    }
    EXPECT_GE(lords, 2);
}

TEST_F(City, TheMapMayChangeInMidWalkAndInMidLoad)
{
    ASSERT_TRUE(EnterCity());
    TapAt(ScreenPointOf({24, 16}));
    // Leaves a finger down on the steward while the lord walks, so that both a walk and a touch
    // are under way when the map goes.
    GetPlayer().Down(OnNpc(m_steward));
    ASSERT_EQ(LordFigure()->GetState(), MapItemState::Running);

    OrderChangeOfMap();
    ASSERT_TRUE(WaitUntil([this] { return SceneTag() == en_NodeIdentify_LoginLoadScene; }));
    GetPlayer().Up({500, 200});
    // Stops at a known point within the load: the buildings are in and the statuses are not. The
    // next check makes sure that the load has not run past it, or the second change would not come
    // in the middle.
    ASSERT_TRUE(WaitUntil([] { return Lord() && Lord()->IsLoadingTraits(LoadTrait::Buildings); }));
    ASSERT_FALSE(Lord()->IsLoadingTraits(LoadTrait::Statuses));
    ASSERT_TRUE(ChangeMap());

    // The figure must hang in the map of the new scene, not in the one that was left.
    EXPECT_EQ(LordFigure()->parent(), CGameScene::Running()->childByTag(CGameScene::kMapTag));
    // The lord stands at the target of the walk that was cut short, not at the tile his figure had
    // reached.
    EXPECT_EQ(Lord()->GetLoc(), (tagPOINTS{24, 16}));
    EXPECT_EQ(Bar(CActorAttrWnd::kLevel), "LV:60");
    // A few tiles off, clear of the menu's buttons on the right even where a narrower screen shows less street.
    TapAt(ScreenPointOf({28, 15}));
    ASSERT_TRUE(WaitUntilLordStands());
    EXPECT_EQ(Lord()->GetLoc(), (tagPOINTS{28, 15}));
}

TEST_F(City, WithoutItsMapTheCityIsNotEntered)
{
    AllowAssertBox();
    AllowMissingAssets();
    // The overlay must be in place before the login, because the map is read on the way in. The
    // text breaks off inside its first tag, so it cannot be parsed.
    OverlayAsset("map/city.tmx", "<map");
    ASSERT_TRUE(LogIn());
    // That something does not happen can only be seen by letting time pass, so this is a plain
    // wait and not one for a condition.
    Wait(10);
    EXPECT_EQ(SceneTag(), en_NodeIdentify_LoginLoadScene);
    EXPECT_THAT(GetPlayer().Dialogs(), Contains(Field(&host::Dialog::title, "Assert error")));
}

TEST_F(City, TheCagesShowTheFirstThreeOfTheArrested)
{
    // The field has 33 bytes, 32 for the name in GBK and one for the zero that ends it.
    const auto name = [](std::string_view text) { return SArrestedShowContext{FixedText<33>::Of(ToGbk(text))}; };
    ASSERT_TRUE(EnterCity());

    Push(MainId::Yamen, YamenMsg::ArrestedShow, name("张角"), name("董卓"), name("华雄"), name("李傕"));
    EXPECT_THAT(Prisoners(), ElementsAre("张角", "董卓", "华雄"));
    // One whole record and a single byte more: the length does not divide into records, so the
    // list is dropped as a whole and the four earlier names stay, where taking the good part would
    // leave 1.
    Push(MainId::Yamen, YamenMsg::ArrestedShow, name("袁术"), uint8_t{0});
    EXPECT_EQ(g_ArrestedShowMgr.GetCount(), 4) << "a ragged list is ignored";

    SArrestedShowContext unterminated;
    // Fills all 33 bytes and leaves no zero at the end; the reader must stop after 32.
    std::ranges::fill(unterminated.name.bytes, 'x');
    Push(MainId::Yamen, YamenMsg::ArrestedShow, unterminated, name("袁术"));
    // The new map builds its cages afresh, so the names must come from the list the manager keeps
    // and not just from the arrival of the message.
    ASSERT_TRUE(ChangeMap());
    EXPECT_THAT(Prisoners(), ElementsAre(std::string(32, 'x'), "袁术", "")) << "as its last byte ended it";
    EXPECT_EQ(ShownPrisoners(), 2) << "an empty cage shows no label";

    Push(MainId::Yamen, YamenMsg::ClearArrestedShow);
    EXPECT_THAT(Prisoners(), Each(""));
    EXPECT_EQ(ShownPrisoners(), 0);
    EXPECT_EQ(g_ArrestedShowMgr.GetContextByIndex(0), nullptr);
}

TEST_F(City, TheLordBarFollowsTheLord)
{
    ASSERT_TRUE(EnterCity());
    EXPECT_THAT(Texts(WndId::ActorAttr), UnorderedElementsAre("LV:60", "5000", "50.0万/200万", "80000", "40/50"));

    server::Lord& lord = GetLord();
    lord.SetProp(en_Creature_PropID_HoldGold, 12);
    lord.SetProp(en_Creature_PropID_HoldSilverMax, 600000);
    lord.SetProp(en_Creature_PropID_ArmyMerit, 7);
    lord.SetProp(en_Creature_PropID_ArmyOrder, 3);
    Settle();
    EXPECT_THAT(Texts(WndId::ActorAttr), UnorderedElementsAre("LV:60", "12", "50.0万/60.0万", "7", "3/50"));

    // Written straight into the context, which tells the client nothing until SendContext sends it
    // whole. SetProp above reports each property by itself.
    lord.context.holdSilver = 12345;
    lord.context.holdGold = 77;
    lord.SendContext();
    Settle();
    EXPECT_EQ(Bar(CActorAttrWnd::kSilver), "1.23万/60.0万") << "a whole new context";
    EXPECT_EQ(Bar(CActorAttrWnd::kGold), "77");

    const auto setLevel = [&](int heroIndex, int level) {
        lord.ActOn(LordPart<IHeroPart>()->GetHeroByIndex(heroIndex)->GetUID(), ::Action::BrushPropData,
                   SBrushProp{SBrushProp::kNumber, en_Creature_PropID_Level, level});
        Settle();
    };
    // The hero at index 0 is the lord's own. The change to 5 at index 1 must leave the bar at 61.
    setLevel(0, 61);
    setLevel(1, 5);
    EXPECT_EQ(Bar(CActorAttrWnd::kLevel), "LV:61") << "only the lord's own hero counts";

    const engine::Node* silver = Find({WndId::ActorAttr, CActorAttrWnd::kSilverFigure});
    Find<CActorAttrWnd>(WndId::ActorAttr)->RunScaleSliverAction();
    // The figure swells past 1.15 and must come back to exactly 1, or repeated runs would leave it
    // a little larger each time.
    EXPECT_TRUE(WaitUntil([&] { return silver->scale() > 1.15f; }, 0.3));
    EXPECT_TRUE(WaitUntil([&] { return silver->scale() == 1; }, 0.3));
}

// Digits are cut and not rounded, so the bar does not claim more silver than there is: 99999 is
// 9.9999 ten-thousands and reads 9.99万, not 10.0万. Below 10000, and for negative amounts, the
// plain number is shown.
TEST(SilverText, CutsOffAfterThreeDigitsOfTenThousands)
{
    const std::pair<int, const char*> cases[] = {
        {9999, "9999"},     {10000, "1.00万"},  {10500, "1.05万"},  {15000, "1.50万"},  {99999, "9.99万"},
        {123456, "12.3万"}, {999999, "99.9万"}, {1050000, "105万"}, {-20000, "-20000"},
    };
    for (const auto& [amount, text] : cases)
        EXPECT_EQ(ToUtf8(SilverText(amount)), text);
}

} // namespace

namespace {

/// Whether `count` answers more than 0 for any of the numbers from `first` to `last`.
bool AnyOf(int first, int last, const std::function<int(int)>& count)
{
    // Both ends are included, and the search stops at the first hit, so a wide range costs its
    // full length only when nothing is found.
    for (int n = first; n <= last; ++n)
        if (count(n) > 0)
            return true;
    return false;
}

// A missing part and a part without a container count as holding nothing, so callers need not
// check for either.
bool HoldsGoods(const IThing* thing, unsigned partId)
{
    const auto* holder = PartOf<IContainerHolder>(thing, partId);
    return holder && holder->GetContainer() && holder->GetContainer()->GetGoodsNumber() > 0;
}

TEST_F(City, TheReadyLordOwnsSomeOfEveryThingPartAndRecord)
{
    ASSERT_TRUE(EnterCity());

    std::set<unsigned> classes;
    std::set<std::string> goods;
    for (IThing* thing : g_GlobalClient.GetGameWorld()->GetThingList()) {
        classes.insert(thing->GetThingClass()->GetThingClass());
        // Goods share one entry in the list of classes, so the casts are what tells the kinds
        // apart.
        if (dynamic_cast<IEquipment*>(thing))
            goods.insert("equipment");
        if (dynamic_cast<IMagicWeapon*>(thing))
            goods.insert("magic weapon");
        if (dynamic_cast<IFragment*>(thing))
            goods.insert("fragment");
        if (dynamic_cast<IGoldSilverFruit*>(thing))
            goods.insert("fruit");
    }
    // A set is walked in ascending order, so these must be listed by the value of their ids, and
    // the names below by the alphabet.
    EXPECT_THAT(classes, ElementsAre(en_ThingActor, en_ThingHero, en_ThingBuilding, en_ThingTaskNpc, en_ThingGoods,
                                     en_ThingMoneyTree));
    EXPECT_THAT(goods, ElementsAre("equipment", "fragment", "fruit", "magic weapon"));

    for (unsigned id = PartId::First; id <= PartId::Last; ++id) {
        const bool heroPart = id == PartId::Skill || id == PartId::Equipment || id == PartId::MagicWeapon;
        const bool unused = id == 5 || id == 7 || id == 11 || id == 12;
        // Checks both directions: the parts that belong to heroes and the unused ids must give
        // null on the lord, and every other id in the range must give a part.
        EXPECT_EQ(Lord()->GetPart(id) != nullptr, !heroPart && !unused) << "part " << id;
    }

    EXPECT_GT(LordPart<IHeroPart>()->GetHeroNum(), 0);
    EXPECT_GT(LordPart<IBuildingPart>()->GetBuildingNum(), 0);
    EXPECT_GT(LordPart<ISciencePart>()->GetScienceNum(), 0);
    EXPECT_GT(LordPart<INineGirdPart>()->GetNineGirdNum(), 0);
    EXPECT_TRUE(AnyOf(0, 0xFFFF, [](int id) { return LordPart<IColdTimePart>()->GetColdInfo(id) ? 1 : 0; }));
    EXPECT_TRUE(AnyOf(WorldMapClass::First, WorldMapClass::Last,
                      [](int kind) { return LordPart<IWorldMapPart>()->GetWorldMapItemCount(kind); }));
    // The inner search gives a bool, which the outer one takes as a count of 1 or 0. One city with
    // toll gates in one mode is enough.
    EXPECT_TRUE(AnyOf(1000, 1100, [](int city) {
        return AnyOf(0, 3, [city](int mode) { return LordPart<ITollGatePart>()->GetTollGateCount(city, mode); });
    }));
    for (const int kind : kFriendKinds)
        EXPECT_GT(LordPart<IFriendPart>()->GetFriendNum(kind), 0) << "friends of kind " << kind;
    EXPECT_GT(LordPart<IMailPart>()->GetMailNum(), 0);
    EXPECT_GT(LordPart<ITaskPart>()->GetTaskNum(), 0);
    EXPECT_GT(LordPart<IMoneyTreePart>()->GetMoneyTreeNum(), 0);
    EXPECT_GT(LordPart<IStatusPart>()->GetStatusNum(), 0);
    std::vector<uint32_t> containers;
    const auto noteContainer = [&containers](const IThing* thing, unsigned partId) {
        const auto* holder = PartOf<IContainerHolder>(thing, partId);
        if (holder && holder->GetContainer())
            containers.push_back(holder->GetContainer()->GetID());
    };
    for (const unsigned bag : {PartId::Packet, PartId::VipPacket, PartId::SeedPacket}) {
        EXPECT_TRUE(HoldsGoods(Lord(), bag)) << "bag " << bag;
        noteContainer(Lord(), bag);
    }

    const IHeroPart* heroes = LordPart<IHeroPart>();
    bool armed = false;
    bool skilled = false;
    for (int i = 0; i < heroes->GetHeroNum(); ++i) {
        const IHero* hero = const_cast<IHeroPart*>(heroes)->GetHeroByIndex(i);
        noteContainer(hero, PartId::Equipment);
        noteContainer(hero, PartId::MagicWeapon);
        // Both kinds must be found on the same hero; one with equipment and another with a magic
        // weapon would not do.
        armed = armed || (HoldsGoods(hero, PartId::Equipment) && HoldsGoods(hero, PartId::MagicWeapon));
        skilled = skilled || PartOf<ISkillPart>(hero)->GetActiveSkillNum() > 0;
    }
    EXPECT_TRUE(armed) << "a hero wears equipment and a magic weapon";
    EXPECT_TRUE(skilled);
    // A set drops duplicates, so the sizes agree only if no id occurs twice.
    EXPECT_EQ(std::set(containers.begin(), containers.end()).size(), containers.size()) << "container ids differ";
    // Three bags of the lord and two holders for each hero: with 4 heroes that makes 11.
    // noteContainer skips a holder without a container, and such a gap shows here as a count that
    // is too low.
    EXPECT_EQ(containers.size(), 3 + 2 * static_cast<size_t>(heroes->GetHeroNum())) << "every holder has its own";
}

} // namespace
