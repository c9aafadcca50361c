#include "SceneTag.h"
#include "core/net/Send.h"
#include "core/text/Gbk.h"
#include "protocol/Area.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "server/Lord.h"
#include "tests/support/CityJourney.h"
#include "tests/support/Hex.h"
#include "ui/Windows.h"
#include "ui/widgets/XContainer.h"
#include "windows/city/MenuWnd.h"
#include "windows/city/SeeAboutAreaWnd.h"
#include "windows/hero/FightResultWnd.h"
#include "windows/hero/PowerPromoteWnd.h"
#include "world/Lord.h"
#include "world/maps/AreaLocWnd.h"
#include "world/maps/AreaMapWnd.h"
#include "world/maps/AreaPageMgr.h"
#include "world/maps/WorldMapWnd.h"

using namespace ::testing;

namespace {

using Map = CAreaMapWnd;
using About = CSeeAboutAreaWnd;
constexpr int kMap = WndId::AreaMap;
constexpr int kSite = WndId::AreaLoc;
constexpr int kArea = 3;
constexpr int kPages = 12;
/// A whole battle, played at its own pace.
constexpr double kBattlePatience = 240;

class AreaMap : public CityJourney {
protected:
    static Map* Window() { return FindWnd<Map>(kMap); }

    /// The player leaves the city for the world by the menu, taps the city of the area and looks at it: the server
    /// takes the player to the areas' scene, which asks for the area that was looked at.
    Result OpenArea()
    {
        if (auto welcomed = WaitForWelcomeGift(); !welcomed)
            return welcomed;
        GetLord().SetProp(en_Creature_PropID_AreaID, kArea);
        Tap({WndId::Menu, CMenuWnd::kWorld});
        if (auto world = WaitUntil([this] { return IsOpen({WndId::WorldMap, CWorldMapWnd::kMap, kArea}); }); !world)
            return world << " (the world map)";
        Tap({WndId::WorldMap, CWorldMapWnd::kMap, kArea});
        if (auto about = WaitUntil([this] { return IsOpen({WndId::SeeAboutArea, About::kLookAt}); }); !about)
            return about << " (the area's window)";
        ClearSent();
        Tap({WndId::SeeAboutArea, About::kLookAt});
        if (auto entered = WaitForScene(en_NodeIdentify_AreaScene); !entered)
            return entered;
        return WaitUntil([] { return Window() && Window()->GetAreaId() == kArea; });
    }

    int CurrentTag() const { return Window()->CurrentPage()->tag(); }

    Result TurnTo(Map::Control button, int page)
    {
        Tap({kMap, button});
        if (auto turned = WaitUntil([page] { return Window()->GetCurPage() == page && !Window()->IsMoving(); });
            !turned)
            return turned << " (page " << page << ")";
        return WaitUntil([page] { return g_AreaPageMgr.GetPage(page) != nullptr; });
    }
};

TEST_F(AreaMap, TheAreaPagesItsSitesAndASiteShowsItsHolder)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(OpenArea());
    // The look at the area, then the scene's question for it, then the four pages after the first.
    EXPECT_THAT(Sent(), Contains(Hex("0f0e 03000000")));
    EXPECT_THAT(Sent(), Contains(Hex("0f16 03000000 00000000")));
    ASSERT_TRUE(WaitUntil([] { return g_AreaPageMgr.GetPageNum() == 5; }));
    EXPECT_THAT(Sent(), Contains(Hex("0f10 03000000 04000000")));
    EXPECT_EQ(Window()->GetPageCount(), kPages);
    EXPECT_TRUE(IsOpen(WndId::WorldMap)) << "the world lies under the area";
    EXPECT_FALSE(IsOpen({kMap, Map::kPrevious}));
    EXPECT_TRUE(IsOpen({kMap, Map::kNext}));
    EXPECT_TRUE(Shows({kMap, CurrentTag(), 1}, "卧龙先生"));
    EXPECT_TRUE(Shows({kMap, CurrentTag(), 4}, ToUtf8(GetLord().Name()))) << "the lord's own city";
    EXPECT_EQ(Picture({kMap, CurrentTag(), 0}), "windows/areamap/area_space_bg.png");
    EXPECT_EQ(Picture({kMap, CurrentTag(), 3}), "windows/areamap/area_copperore.png");
    Look("areamap-page");

    ASSERT_TRUE(TurnTo(Map::kNext, 1));
    EXPECT_TRUE(IsOpen({kMap, Map::kPrevious}));
    EXPECT_EQ(Picture({kMap, CurrentTag(), 2}), "windows/areamap/area_copperore.png");
    EXPECT_TRUE(Shows({kMap, CurrentTag(), 0}, "洛阳书生"));
    ASSERT_TRUE(TurnTo(Map::kPrevious, 0));

    // A swipe to the left turns to the next page, one to the right back; a short one does nothing.
    Drag(engine::Point{700, 560}, engine::Point{560, 560});
    ASSERT_TRUE(WaitUntil([] { return Window()->GetCurPage() == 1 && !Window()->IsMoving(); }));
    Drag(engine::Point{500, 560}, engine::Point{580, 560});
    Wait(Map::kSlideSeconds + 0.1);
    EXPECT_EQ(Window()->GetCurPage(), 1);
    Drag(engine::Point{400, 560}, engine::Point{560, 560});
    ASSERT_TRUE(WaitUntil([] { return Window()->GetCurPage() == 0 && !Window()->IsMoving(); }));
    Drag(engine::Point{400, 560}, engine::Point{560, 560});
    Wait(Map::kSlideSeconds + 0.1);
    EXPECT_EQ(Window()->GetCurPage(), 0) << "there is no page before the first";

    // A held city opens its site window, which shows when the details come.
    ClearSent();
    Tap({kMap, CurrentTag(), 1});
    ASSERT_TRUE(WaitUntil([this] { return IsOpen({kSite}); }));
    EXPECT_THAT(Sent(), Contains(Hex("0f14 03000000 02000000")));
    EXPECT_TRUE(Shows({kSite, CAreaLocWnd::kOwner}, "卧龙先生"));
    EXPECT_TRUE(Shows({kSite, CAreaLocWnd::kCountry}, "蜀国"));
    EXPECT_TRUE(Shows({kSite, CAreaLocWnd::kOnline}, "在线"));
    EXPECT_TRUE(IsOpen({kSite, CAreaLocWnd::kPillage}));
    Look("areamap-site");
    Tap({kSite, CAreaLocWnd::kClose});
    ASSERT_TRUE(WaitUntil([] { return !FindWnd(kSite); }));

    // The lord's own city offers a look at the main city in place of a pillage.
    Tap({kMap, CurrentTag(), 4});
    ASSERT_TRUE(WaitUntil([this] { return IsOpen({kSite, CAreaLocWnd::kOwnCity}); }));
    EXPECT_FALSE(IsOpen({kSite, CAreaLocWnd::kPillage}));
    Tap({kSite, CAreaLocWnd::kClose});
    ASSERT_TRUE(WaitUntil([] { return !FindWnd(kSite); }));

    Tap({kMap, Map::kClose});
    ASSERT_TRUE(WaitUntil([] { return !Window(); }));
    EXPECT_EQ(g_AreaPageMgr.GetPageNum(), 0);
    EXPECT_TRUE(IsOpen(WndId::WorldMap));
    Look("areamap-world");

    // The world under the area looks at another area without leaving the scene.
    Tap({WndId::WorldMap, CWorldMapWnd::kMap, 5});
    ASSERT_TRUE(WaitUntil([this] { return IsOpen({WndId::SeeAboutArea, About::kLookAt}); }));
    ClearSent();
    Tap({WndId::SeeAboutArea, About::kLookAt});
    ASSERT_TRUE(WaitUntil([] { return Window() && Window()->GetAreaId() == 5; }));
    EXPECT_THAT(Sent(), Contains(Hex("0f0e 05000000")));
    EXPECT_EQ(SceneTag(), en_NodeIdentify_AreaScene);
    EXPECT_EQ(Window()->GetCurPage(), 0);
}

TEST_F(AreaMap, PagingToTheLastPageKeepsTheCacheToTenAndDropsThePagesBehind)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(OpenArea());
    for (int page = 1; page < kPages; ++page) {
        ASSERT_TRUE(TurnTo(Map::kNext, page));
        ASSERT_TRUE(WaitUntil([page] { return g_AreaPageMgr.GetPage(std::min(page + 4, kPages - 1)) != nullptr; }));
        EXPECT_LT(g_AreaPageMgr.GetPageNum(), CAreaPageMgr::kMostPages) << page;
    }
    EXPECT_FALSE(IsOpen({kMap, Map::kNext}));
    EXPECT_FALSE(g_AreaPageMgr.GetPage(0)) << "the first pages went";
    for (int page = kPages - 5; page < kPages; ++page)
        EXPECT_TRUE(g_AreaPageMgr.GetPage(page)) << page;
    EXPECT_TRUE(Shows({kMap, CurrentTag(), 0}, "江东小霸王"));
}

TEST_F(AreaMap, APillageIsFoughtAndThePlayerComesBackToTheSamePage)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(OpenArea());
    ASSERT_TRUE(TurnTo(Map::kNext, 1));
    ASSERT_TRUE(TurnTo(Map::kNext, 2));
    // On the third page of area 3 the fifth spot is the city of 凉州铁骑, location 2 x 9 + 4 + 1.
    ASSERT_TRUE(Shows({kMap, CurrentTag(), 4}, "凉州铁骑"));
    Tap({kMap, CurrentTag(), 4});
    ASSERT_TRUE(WaitUntil([this] { return IsOpen({kSite, CAreaLocWnd::kPillage}); }));
    EXPECT_EQ(Text({kSite, CAreaLocWnd::kOwner}), "凉州铁骑");
    const int64_t silver = LordProp(en_Creature_PropID_HoldSilver);
    const int64_t killValue = LordProp(en_Creature_PropID_KillValue);

    ClearSent();
    Tap({kSite, CAreaLocWnd::kPillage});
    EXPECT_THAT(Requests(), ElementsAre("52?1=3&2=23"));
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_AreaFightScene));
    Wait(4);
    Look("areamap-pillage-battle");
    ASSERT_TRUE(
        WaitUntil([this] { return IsOpen(WndId::FightResult) || IsOpen(WndId::PowerPromote); }, kBattlePatience));
    const bool won = IsOpen(WndId::FightResult);
    Look("areamap-pillage-result");
    ClearSent();
    Tap(won ? TagPath{WndId::FightResult, CFightResultWnd::kConfirm}
            : TagPath{WndId::PowerPromote, CPowerPromoteWnd::kConfirm});
    EXPECT_THAT(Requests(), Contains("64?1=1"));

    // Back in the areas' scene, the map asks for the page that was left and shows it.
    ASSERT_TRUE(WaitForScene(en_NodeIdentify_AreaScene));
    ASSERT_TRUE(WaitUntil([] { return Window() && Window()->GetAreaId() == kArea; }));
    EXPECT_THAT(Sent(), Contains(Hex("0f16 03000000 02000000")));
    EXPECT_EQ(Window()->GetCurPage(), 2);
    EXPECT_TRUE(IsOpen({kMap, Map::kPrevious}));
    EXPECT_TRUE(Shows({kMap, CurrentTag(), 4}, "凉州铁骑"));
    if (won) {
        // The holder's share of the 40 000 silver that a level-40 city keeps, and the kill value that the site names.
        EXPECT_TRUE(WaitUntil([=] { return LordProp(en_Creature_PropID_HoldSilver) == silver + 5600; }));
        EXPECT_EQ(LordProp(en_Creature_PropID_KillValue), killValue + 3);
    } else {
        EXPECT_EQ(LordProp(en_Creature_PropID_HoldSilver), silver);
    }
    Look("areamap-after-pillage");

    // A free site and the lord's own city are not pillaged; the refusal says so and no fight begins.
    ClearSent();
    SendRequest(Request::Pillage, kArea, 1);
    SendRequest(Request::Pillage, kArea, 5);
    ASSERT_TRUE(WaitForText("这里没有可掠夺的对象"));
    Wait(0.5);
    EXPECT_EQ(SceneTag(), en_NodeIdentify_AreaScene);
}

} // namespace
