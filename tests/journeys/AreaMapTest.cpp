#include "SceneTag.h"
#include "protocol/Area.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "server/Lord.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "ui/widgets/XContainer.h"
#include "world/maps/AreaLocWnd.h"
#include "world/maps/AreaMapWnd.h"
#include "world/maps/AreaPageMgr.h"

using namespace ::testing;

namespace {

using Map = CAreaMapWnd;
constexpr int kMap = WndId::AreaMap;
constexpr int kSite = WndId::AreaLoc;
constexpr int kArea = 3;

class AreaMap : public CityJourney {
protected:
    static Map* Window() { return FindWnd<Map>(kMap); }

    /// The lord's city stands in the area; the server takes the player to the areas' scene, as it does when the
    /// player leaves the city for the world, and the scene asks for the lord's own area.
    Result OpenArea()
    {
        ClearSent();
        GetLord().SetProp(en_Creature_PropID_AreaID, kArea);
        GetSession().StartLoad(LoadKind::EntryArea);
        GetSession().FinishLoad(LoadKind::EntryArea);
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
    // The area, then the four pages after the first, as the map asks for them.
    EXPECT_THAT(Sent(), Contains(Hex("0f0e 03000000")));
    ASSERT_TRUE(WaitUntil([] { return g_AreaPageMgr.GetPageNum() == 5; }));
    EXPECT_THAT(Sent(), Contains(Hex("0f10 03000000 04000000")));
    EXPECT_EQ(Window()->GetPageCount(), 5);
    EXPECT_FALSE(IsOpen({kMap, Map::kPrevious}));
    EXPECT_TRUE(IsOpen({kMap, Map::kNext}));
    EXPECT_TRUE(Shows({kMap, CurrentTag(), 1}, "卧龙先生"));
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

    Tap({kMap, Map::kClose});
    ASSERT_TRUE(WaitUntil([] { return !Window(); }));
    EXPECT_EQ(g_AreaPageMgr.GetPageNum(), 0);
}

} // namespace
