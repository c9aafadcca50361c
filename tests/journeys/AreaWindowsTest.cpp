#include "FloatMsgId.h"
#include "core/text/Gbk.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "protocol/Areas.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "server/Lord.h"
#include "tests/support/CityJourney.h"
#include "tests/support/Hex.h"
#include "ui/Windows.h"
#include "ui/widgets/XContainer.h"
#include "ui/widgets/XViewbox.h"
#include "windows/city/AreaDevelopWnd.h"
#include "windows/city/AreaOreLocHaveOccupantWnd.h"
#include "windows/city/AreaOreLocWnd.h"
#include "windows/city/MenuWnd.h"
#include "windows/city/SeeAboutAreaWnd.h"
#include "wndevents/Area.h"
#include "world/Lord.h"
#include "world/maps/AreaLocWnd.h"
#include "world/maps/AreaMapWnd.h"
#include "world/maps/AreaPageMgr.h"
#include "world/maps/WorldMapWnd.h"

using namespace ::testing;

namespace {

using Develop = CAreaDevelopWnd;
using FreeOre = CAreaOreLocWnd;
using HeldOre = CAreaOreLocHaveOccupantWnd;

SAreaOreLocOccupant HeldBy(int32_t holder)
{
    SAreaOreLocOccupant ore{};
    ore.kind = OreKind::Silver;
    ore.holderId = holder;
    ore.holderName.Assign(ToGbk("曹仁"));
    ore.figureA = 42;
    ore.country = 1;
    ore.secondsLeft = 3600;
    ore.outputPerHour = 800;
    ore.online = 1;
    ore.secondName.Assign(ToGbk("虎豹骑"));
    for (SFormationGirdInfo& cell : ore.cells)
        cell = {1, 1, 0, {}};
    ore.cells[6].imageId = 1001; // shown by view box 0
    ore.cells[0].unlocked = 0;   // view box 2
    ore.cells[8].released = 0;   // view box 6
    return ore;
}

/// The steward's window, as the practice server sends it, and its errand of developing.
constexpr int kStewardWnd = 60;
constexpr int kDevelopErrand = 12;

class AreaWindows : public CityJourney {
protected:
    /// Opens a location window hidden and tells it its place, as the area map does.
    template <class T>
    T* OpenLocation(unsigned id, int area, int location)
    {
        auto* window = OpenWnd<T>(id);
        if (window) {
            window->setVisible(false);
            window->OnEvent(AreaLocationEvent::SetLocation, WndArg::Numbers(area, location));
        }
        return window;
    }

    /// Whether anything in or below the node can still be seen.
    static bool Shining(const engine::Node* node)
    {
        if (!node || !node->isVisible())
            return false;
        if (dynamic_cast<const engine::Sprite*>(node) && node->opacity() > 0)
            return true;
        if (const auto* wipe = dynamic_cast<const engine::ProgressTimer*>(node); wipe && wipe->percentage() > 0)
            return true;
        return std::ranges::any_of(node->children(), [](const auto& child) { return Shining(child.get()); });
    }

    static CAreaMapWnd* AreaMap() { return FindWnd<CAreaMapWnd>(WndId::AreaMap); }
    /// A location button of the page shown.
    static TagPath Spot(int spot) { return {WndId::AreaMap, AreaMap()->CurrentPage()->tag(), spot}; }

    /// Goes from the city menu to the world map and taps the city of that area.
    Result AskAboutArea(int area)
    {
        if (!IsOpen(WndId::WorldMap)) {
            Tap({WndId::Menu, CMenuWnd::kWorld});
            if (auto map = WaitUntil([this] { return IsOpen(WndId::WorldMap); }); !map)
                return map;
        }
        Tap({WndId::WorldMap, CWorldMapWnd::kMap, area});
        return WaitUntil([this, area] {
            const auto* about = FindWnd<CSeeAboutAreaWnd>(WndId::SeeAboutArea);
            return about && about->ShownArea() == area && IsOpen(WndId::SeeAboutArea);
        });
    }

    /// Taps a location of the page shown and waits for its window to show.
    Result OpenSpot(int spot, int window)
    {
        Tap(Spot(spot));
        return WaitUntil([this, window] { return IsOpen(window); });
    }
};

// The lord moves its city into area 4 and looks at the area's map. On the first page of an area the player finds a
// held city at spot 0, a free copper ore at 2 and ores held by others at 6; in the lord's own area the last ore, at
// 8, is the lord's.
TEST_F(AreaWindows, FromTheWorldMapTheLordMovesInAndLooksAtAHeldCityAFreeOreAndHeldOres)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(WaitForWelcomeGift());
    GetLord().SetProp(en_Creature_PropID_AreaID, 1);
    ASSERT_TRUE(WaitUntil([] { return LordProp(en_Creature_PropID_AreaID) == 1; }));
    ASSERT_TRUE(AskAboutArea(4));
    ASSERT_EQ(Text({WndId::SeeAboutArea, CSeeAboutAreaWnd::kMoveIn}), "迁入");
    EXPECT_THAT(Pictures(WndId::SeeAboutArea), Contains("windows/worldmap/worldmap_shu_city.png"));
    Tap({WndId::SeeAboutArea, CSeeAboutAreaWnd::kMoveIn});
    ASSERT_TRUE(WaitUntil([] { return LordProp(en_Creature_PropID_AreaID) == 4; }));
    EXPECT_FALSE(FindWnd(WndId::SeeAboutArea));
    EXPECT_THAT(Pictures(WndId::Animation), Contains("windows/animation/move_success1.png"));
    ASSERT_TRUE(WaitUntil([] { return Shining(FindWnd(WndId::Animation)); }));
    ASSERT_TRUE(WaitUntil([] { return !Shining(FindWnd(WndId::Animation)); })) << "the animation ends";

    // Now the own area: moving in gives way to developing, which this window does not do.
    ASSERT_TRUE(AskAboutArea(4));
    EXPECT_EQ(Text({WndId::SeeAboutArea, CSeeAboutAreaWnd::kMoveIn}), "开发");
    Look("seeaboutarea-own");
    ClearSent();
    Tap({WndId::SeeAboutArea, CSeeAboutAreaWnd::kMoveIn});
    EXPECT_THAT(Sent(), IsEmpty());
    Tap({WndId::SeeAboutArea, CSeeAboutAreaWnd::kLookAt});
    EXPECT_THAT(Sent(), Contains(Hex("0f0e 04000000")));
    ASSERT_TRUE(WaitUntil([] { return AreaMap() && AreaMap()->GetAreaId() == 4 && g_AreaPageMgr.GetPage(0); }));
    EXPECT_FALSE(FindWnd(WndId::SeeAboutArea));

    ClearSent();
    ASSERT_TRUE(OpenSpot(0, WndId::AreaLoc));
    EXPECT_THAT(Sent(), Contains(Hex("0f14 04000000 01000000")));
    EXPECT_TRUE(Shows({WndId::AreaLoc, CAreaLocWnd::kOwner}, "洛阳书生"));
    Tap({WndId::AreaLoc, CAreaLocWnd::kClose});
    ASSERT_TRUE(WaitUntil([] { return !FindWnd(WndId::AreaLoc); }));

    // A free ore: a 38-byte answer.
    ClearSent();
    ASSERT_TRUE(OpenSpot(2, WndId::AreaOreLoc));
    EXPECT_THAT(Sent(), Contains(Hex("0f14 04000000 03000000")));
    EXPECT_FALSE(FindWnd(WndId::AreaOreLocHaveOccupant));
    EXPECT_EQ(Text({WndId::AreaOreLoc, FreeOre::kName}), "铜矿");
    EXPECT_EQ(Text({WndId::AreaOreLoc, FreeOre::kOutput}), "200/小时");
    EXPECT_THAT(Pictures({WndId::AreaOreLoc, FreeOre::kPicture}), ElementsAre("windows/areamap/area_copperore.png"));
    Look("areaoreloc");
    Tap({WndId::AreaOreLoc, FreeOre::kClose});
    ASSERT_TRUE(WaitUntil([] { return !FindWnd(WndId::AreaOreLoc); }));

    // The lord's own ore offers no pillage.
    const int wnd = WndId::AreaOreLocHaveOccupant;
    ASSERT_TRUE(OpenSpot(8, wnd));
    EXPECT_EQ(Text({wnd, HeldOre::kKind}), "金矿");
    EXPECT_EQ(Text({wnd, HeldOre::kHolder}), ToUtf8(GetLord().Name()));
    EXPECT_FALSE(IsOpen({wnd, HeldOre::kPillage}));
    Tap({wnd, HeldOre::kClose});
    ASSERT_TRUE(WaitUntil([] { return !FindWnd(wnd); }));

    // A silver ore held by another: a 486-byte answer, with the holder's formation.
    ClearSent();
    ASSERT_TRUE(OpenSpot(6, wnd));
    EXPECT_THAT(Sent(), Contains(Hex("0f14 04000000 07000000")));
    EXPECT_FALSE(FindWnd(WndId::AreaOreLoc));
    EXPECT_EQ(Text({wnd, HeldOre::kKind}), "银矿");
    EXPECT_EQ(Text({wnd, HeldOre::kHolder}), "江东小霸王");
    EXPECT_EQ(Text({wnd, HeldOre::kCountry}), "吴");
    EXPECT_EQ(Text({wnd, HeldOre::kFigureA}), "55");
    EXPECT_EQ(Text({wnd, HeldOre::kOutput}), "500/小时");
    EXPECT_EQ(Text({wnd, HeldOre::kOnline}), "在线");
    EXPECT_EQ(Text({wnd, HeldOre::kSecondName}), "孙伯符");
    EXPECT_THAT(Text({wnd, HeldOre::kTimeLeft}), StartsWith("02:"));
    EXPECT_TRUE(IsOpen({wnd, HeldOre::kPillage}));
    // The server's formation fills cells 0 to 4 and closes the bottom row; view box 0 shows cell 6, box 2 cell 0.
    EXPECT_EQ(Picture({wnd, HeldOre::kGrid, 0}), "windows/formation/formation_banrelease_bg.png");
    EXPECT_FALSE(IsOpen({wnd, HeldOre::kGrid, 0, HeldOre::kHeroTag}));
    EXPECT_TRUE(IsOpen({wnd, HeldOre::kGrid, 2, HeldOre::kHeroTag}));
    EXPECT_TRUE(IsOpen({wnd, HeldOre::kGrid, 1, HeldOre::kHeroTag}));
    EXPECT_THAT(Pictures({wnd, HeldOre::kGrid, 7}), Contains("common/box_lock.png"));
    EXPECT_FALSE(IsOpen({wnd, HeldOre::kGrid, 7, HeldOre::kHeroTag}));
    Look("areaoccupant");
    // The pillage itself is the battle's; here the request is enough.
    ClearSent();
    MuteServer();
    Tap({wnd, HeldOre::kPillage});
    EXPECT_THAT(Requests(), ElementsAre("52?1=4&2=7"));
}

TEST_F(AreaWindows, AnOreShownAgainKeepsNothingOfTheHolderBeforeAndOneWithoutAHolderClosesTheWindow)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(OpenLocation<HeldOre>(WndId::AreaOreLocHaveOccupant, 3, 5));
    Push(MainId::Area, AreaMsg::Location, HeldBy(LordProp(en_Creature_PropID_ActorID)));
    ASSERT_TRUE(IsOpen(WndId::AreaOreLocHaveOccupant));
    EXPECT_FALSE(IsOpen({WndId::AreaOreLocHaveOccupant, HeldOre::kPillage}));
    ASSERT_TRUE(IsOpen({WndId::AreaOreLocHaveOccupant, HeldOre::kGrid, 0, HeldOre::kHeroTag}));

    // Another holder whose cell 6 is not released: the hero and the lock of the one before are gone.
    SAreaOreLocOccupant other = HeldBy(78);
    other.cells[6].released = 0;
    other.cells[0].released = 0;
    Push(MainId::Area, AreaMsg::Location, other);
    EXPECT_TRUE(IsOpen({WndId::AreaOreLocHaveOccupant, HeldOre::kPillage}));
    EXPECT_FALSE(Find({WndId::AreaOreLocHaveOccupant, HeldOre::kGrid, 0, HeldOre::kHeroTag}));
    EXPECT_THAT(Pictures({WndId::AreaOreLocHaveOccupant, HeldOre::kGrid, 2}), Not(Contains("common/box_lock.png")));

    Push(MainId::Area, AreaMsg::Location, HeldBy(0));
    EXPECT_FALSE(FindWnd(WndId::AreaOreLocHaveOccupant));
    ASSERT_TRUE(OpenLocation<HeldOre>(WndId::AreaOreLocHaveOccupant, 3, 5));
    Push(MainId::Area, AreaMsg::Location, Hex("02 4d000000"));
    EXPECT_FALSE(FindWnd(WndId::AreaOreLocHaveOccupant));
}

TEST_F(AreaWindows, AFreeOreShowsOneOrePictureAtATimeAndAWrongLengthClosesIt)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(WaitForWelcomeGift());
    ASSERT_TRUE(OpenLocation<FreeOre>(WndId::AreaOreLoc, 2, 9));
    SAreaOreLocDetail ore{OreKind::Gold, {}};
    ore.info.name.Assign(ToGbk("金石岭"));
    ore.info.outputPerHour = 300;
    Push(MainId::Area, AreaMsg::Location, ore);
    ore.kind = OreKind::Copper;
    Push(MainId::Area, AreaMsg::Location, ore);
    ASSERT_TRUE(IsOpen(WndId::AreaOreLoc));
    EXPECT_THAT(Pictures({WndId::AreaOreLoc, FreeOre::kPicture}), ElementsAre("windows/areamap/area_copperore.png"));
    EXPECT_EQ(Text({WndId::AreaOreLoc, FreeOre::kName}), "金石岭");
    EXPECT_EQ(Text({WndId::AreaOreLoc, FreeOre::kOutput}), "300/小时");

    ClearSent();
    MuteServer();
    Tap({WndId::AreaOreLoc, FreeOre::kPillage});
    EXPECT_THAT(Requests(), ElementsAre("52?1=2&2=9"));
    Push(MainId::Area, AreaMsg::Location, Hex("01"));
    EXPECT_FALSE(FindWnd(WndId::AreaOreLoc));
}

TEST_F(AreaWindows, TheStewardOpensDevelopingWhichPutsInTheLargestSumAndSendsOnlyAPositiveAmount)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(WaitForWelcomeGift());
    GetLord().SetProp(en_Creature_PropID_HoldSilver, 50000);
    GetLord().SetProp(en_Creature_PropID_Level, 3);
    GetLord().SetProp(en_Creature_PropID_AreaID, 6);
    ASSERT_TRUE(WaitUntil([] { return LordProp(en_Creature_PropID_AreaID) == 6; }));
    ASSERT_TRUE(MeetNpc(server::Npc::Steward));
    ASSERT_TRUE(IsOpen(kStewardWnd));
    EXPECT_TRUE(Shows({kStewardWnd}, "开发地区"));
    Look("steward");
    Tap({kStewardWnd, kDevelopErrand});
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::AreaDevelop); }));
    Tap({WndId::AreaDevelop, Develop::kMaximum});
    EXPECT_EQ(Text({WndId::AreaDevelop, Develop::kAmount}), "30000");
    Look("areadevelop");

    ClearSent();
    Tap({WndId::AreaDevelop, Develop::kConfirm});
    EXPECT_THAT(Sent(), Contains(Hex("0f 12 06000000 30750000")));
    ASSERT_TRUE(WaitUntil([] { return LordProp(en_Creature_PropID_HoldSilver) == 20000; }));
    EXPECT_TRUE(Shows("投资成功"));
    EXPECT_TRUE(IsOpen(WndId::AreaDevelop));

    // The steward is still there for a second visit, with an empty box. As a word on the wire "-5" would be
    // 4294967291: it does not go out.
    Tap({WndId::AreaDevelop, Develop::kCancel});
    EXPECT_FALSE(FindWnd(WndId::AreaDevelop));
    Tap({kStewardWnd, kDevelopErrand});
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::AreaDevelop); }));
    ClearSent();
    Type({WndId::AreaDevelop, Develop::kAmount}, "-5");
    ASSERT_EQ(Text({WndId::AreaDevelop, Develop::kAmount}), "-5");
    Tap({WndId::AreaDevelop, Develop::kConfirm});
    EXPECT_THAT(Sent(), IsEmpty());
    Tap({WndId::AreaDevelop, Develop::kClose});
    EXPECT_FALSE(FindWnd(WndId::AreaDevelop));
}

TEST(AreaDevelopWnd, TheLargestSumAndTheAmountAndTheResultReadAsTheWindowShowsThem)
{
    EXPECT_EQ(CAreaDevelopWnd::MaximumAmount(50000, 3), 30000);
    EXPECT_EQ(CAreaDevelopWnd::MaximumAmount(20000, 3), 20000);
    const struct {
        const char* typed;
        std::optional<uint32_t> sent;
    } amounts[] = {
        {"30000", 30000},   {"12abc", 12}, {"abc", std::nullopt},     {"0", std::nullopt}, {"-5", std::nullopt},
        {"", std::nullopt}, {" +7", 7},    {"99999999999", INT32_MAX}};
    for (const auto& amount : amounts)
        EXPECT_EQ(CAreaDevelopWnd::AmountToSend(amount.typed), amount.sent) << amount.typed;
    EXPECT_EQ(CAreaDevelopWnd::ResultFloatMsg(Hex("06000000")), FloatMsgId::DevelopDone);
    EXPECT_EQ(CAreaDevelopWnd::ResultFloatMsg(Hex("06000000 02000000")), FloatMsgId::DevelopOverLimit);
    EXPECT_EQ(CAreaDevelopWnd::ResultFloatMsg(Hex("06000000 07000000 00000000")), FloatMsgId::DevelopFailed);
}

} // namespace
