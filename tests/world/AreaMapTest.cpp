#include "world/maps/AreaMapWnd.h"

#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "core/net/Message.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "protocol/Area.h"
#include "server/Query.h"
#include "tests/support/CityWorld.h"
#include "tests/support/Hex.h"
#include "ui/Windows.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XContainer.h"
#include "ui/widgets/XLabel.h"
#include "wndevents/Area.h"
#include "world/maps/AreaLocWnd.h"
#include "world/maps/AreaPageMgr.h"
#include "world/maps/MapState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kArea = 7;

SAreaLocInfo Loc(int id, int kind = AreaLocKind::CitySite, int occupant = 0, int level = 1, int seventh = 0)
{
    SAreaLocInfo loc{};
    loc.locId = id;
    loc.kind = kind;
    loc.occupant = occupant;
    loc.name = Format("城%d"_gbk, id);
    loc.cityLevel = level;
    loc.seventhLevelLook = seventh;
    return loc;
}

std::vector<SAreaLocInfo> Locs(int count, int firstId = 100)
{
    std::vector<SAreaLocInfo> locs;
    for (int i = 0; i < count; ++i)
        locs.push_back(Loc(firstId + i, AreaLocKind::CitySite, 1));
    return locs;
}

TEST(AreaWire, RecordsKeepTheirLayout)
{
    SAreaLocInfo loc{};
    loc.locId = -1;
    loc.kind = AreaLocKind::GoldOre;
    loc.occupant = 2;
    loc.name = "AB";
    loc.cityLevel = 50;
    loc.seventhLevelLook = 1;
    EXPECT_EQ(Buffer(AsBytes(loc).begin(), AsBytes(loc).end()),
              Hex("ffffffff 03000000 02000000 4142" + std::string(size_t{31} * 2, '0') + " 32000000 01000000"));
    EXPECT_EQ(Pack(SMessageHead{MainId::Area, AreaMsg::AskPage}, SAreaAsk{7, 3}), Hex("0f10 07000000 03000000"));

    // A name that fills its field is read up to the field's end, not into the level after it.
    Buffer bytes(AsBytes(loc).begin(), AsBytes(loc).end());
    std::fill(bytes.begin() + 12, bytes.begin() + 45, 'x');
    const auto full = Decode<SAreaLocInfo>(bytes);
    ASSERT_TRUE(full);
    EXPECT_LE(full->name.View().size(), 33u);
    EXPECT_EQ(full->name.View().find('2'), std::string_view::npos);
}

TEST(AreaPageCache, PagesAreKeptByIdAndTheEndsCanBeDropped)
{
    CAreaPageMgr pages;
    pages.RemovePageMinID();
    pages.RemovePageMaxID();
    for (int id : {4, 2, 9})
        pages.AddPage(id, CAreaPage::FromLocs(Locs(1, id)));
    pages.AddPage(2, CAreaPage::FromLocs(Locs(2, 20)));
    EXPECT_EQ(pages.GetPageNum(), 3);
    EXPECT_EQ(pages.GetPage(2)->GetLocNum(), 2) << "replaced";
    pages.RemovePageMinID();
    pages.RemovePageMaxID();
    EXPECT_EQ(pages.GetPageNum(), 1);
    EXPECT_TRUE(pages.GetPage(4));
}

TEST(AreaPageCache, APageHoldsAtMostNineLocationsInIdOrderAndAnEmptyOneAnEmptyLocation)
{
    auto locs = Locs(11);
    std::swap(locs[0], locs[3]);
    locs[4].locId = locs[1].locId; // the later record wins
    auto page = CAreaPage::FromLocs(locs);
    EXPECT_EQ(page->GetLocNum(), 8);
    EXPECT_EQ(page->GetLocByIndex(0)->locId, 100);
    EXPECT_EQ(page->GetLocByIndex(1)->name.View(), locs[4].name.View());
    EXPECT_FALSE(page->GetLocByIndex(8));
    EXPECT_FALSE(page->GetLocByIndex(-1));

    auto empty = CAreaPage::FromLocs({});
    ASSERT_EQ(empty->GetLocNum(), 1);
    EXPECT_EQ(empty->GetLocByIndex(0)->locId, 0);
}

class AreaMapTest : public testing::Test {
protected:
    AreaMapTest()
    {
        g_AreaDate = {};
        g_AreaPageMgr.RemoveAll();
        world.AddOwnLord();
    }
    ~AreaMapTest() override { g_AreaPageMgr.RemoveAll(); }

    CAreaMapWnd& Open()
    {
        auto* map = dynamic_cast<CAreaMapWnd*>(g_GlobalClient.GetWndMgr()->CreateWnd(WndId::AreaMap, RunningDesktop()));
        EXPECT_TRUE(map);
        world.RunFor(0.1f);
        return *map;
    }

    void ReceiveArea(int pageCount, int page, const std::vector<SAreaLocInfo>& locs, Buffer extra = {})
    {
        Buffer message = Pack(SMessageHead{MainId::Area, AreaMsg::Entered}, SAreaHead{kArea, pageCount, page}, locs);
        message.insert(message.end(), extra.begin(), extra.end());
        world.Dispatch(message);
    }

    void ReceivePage(int page, const std::vector<SAreaLocInfo>& locs)
    {
        world.Receive(MainId::Area, AreaMsg::Page, SAreaPageHead{0, page}, locs);
    }

    static XButton& Site(CAreaMapWnd& map, int index)
    {
        return *dynamic_cast<XButton*>(map.CurrentPage()->FindWindowByID(index));
    }

    static int Shown(CAreaMapWnd& map)
    {
        int shown = 0;
        for (int i = 0; i < kAreaPageLocs; ++i)
            shown += Site(map, i).IsEnabled();
        return shown;
    }

    static std::string PictureOf(CAreaMapWnd& map, int index) { return Site(map, index).GetBitmapUp()->pictureName(); }

    /// The pages asked for since the last call.
    std::vector<int> AskedPages()
    {
        std::vector<int> pages;
        for (const Buffer& sent : world.TakeSent())
            if (sent.size() == 10 && sent[0] == MainId::Area && sent[1] == AreaMsg::AskPage)
                pages.push_back(Decode<SAreaAsk>(Bytes(sent).subspan(2))->id);
        return pages;
    }

    CityWorld world;
};

TEST_F(AreaMapTest, TheAreaShowsTheLocationsThatCameAndAsksForThePagesAround)
{
    CAreaMapWnd& map = Open();
    ReceiveArea(3, 0, Locs(4), Buffer{1});
    EXPECT_EQ(map.GetAreaId(), -1) << "a broken record is ignored";
    EXPECT_THAT(AskedPages(), IsEmpty());

    ReceiveArea(3, 0, Locs(4));
    EXPECT_EQ(map.GetAreaId(), kArea);
    EXPECT_EQ(g_AreaDate.areaId, kArea);
    EXPECT_EQ(Shown(map), 4);
    EXPECT_EQ(PictureOf(map, 5), "windows/areamap/area_space_bg.png");
    EXPECT_THAT(AskedPages(), ElementsAre(1, 2));
    EXPECT_FALSE(map.Find(CAreaMapWnd::kPrevious)->isVisible());
    EXPECT_TRUE(map.Find(CAreaMapWnd::kNext)->isVisible());

    ReceiveArea(1, 0, Locs(9));
    EXPECT_EQ(Shown(map), 9);
    EXPECT_FALSE(map.Find(CAreaMapWnd::kNext)->isVisible());
    map.TurnPage(PageTurn::Next);
    EXPECT_EQ(map.GetCurPage(), 0) << "a single page does not turn";
}

TEST_F(AreaMapTest, EachKindOfLocationHasItsPicture)
{
    CAreaMapWnd& map = Open();
    ReceiveArea(1, 0,
                {Loc(1), Loc(2, AreaLocKind::CitySite, 5, 49), Loc(3, AreaLocKind::CitySite, 5, 50),
                 Loc(4, AreaLocKind::CitySite, 5, 10, 1), Loc(5, AreaLocKind::CopperOre),
                 Loc(6, AreaLocKind::SilverOre, 3), Loc(7, AreaLocKind::GoldOre)});
    const char* pictures[] = {"area_space_bg",  "area_citylv1_bg", "area_citylv2_bg", "area_citylv7_bg",
                              "area_copperore", "area_silverore",  "area_goldore"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(PictureOf(map, i), Format("windows/areamap/%s.png", pictures[i])) << i;
    EXPECT_FALSE(Site(map, 0).IsEnabled()) << "an empty site";
    EXPECT_TRUE(Site(map, 4).IsEnabled());
    EXPECT_EQ(Site(map, 4).contentSize(), (engine::Size{143, 117}));
}

TEST_F(AreaMapTest, APageTurnSlidesForHalfASecondAndShowsThePageOnceItHasCome)
{
    CAreaMapWnd& map = Open();
    ReceiveArea(6, 0, Locs(9));
    EXPECT_THAT(AskedPages(), ElementsAre(1, 2, 3, 4));
    map.TurnPage(PageTurn::Next);
    EXPECT_TRUE(map.IsMoving());
    EXPECT_EQ(map.GetCurPage(), 1);
    EXPECT_EQ(g_AreaDate.pageId, 1);
    EXPECT_THAT(AskedPages(), ElementsAre(2, 3, 4, 5)) << "none has come yet";
    map.TurnPage(PageTurn::Next);
    EXPECT_EQ(map.GetCurPage(), 1) << "ignored while moving";
    EXPECT_EQ(Shown(map), 0);
    world.RunFor(0.6f);
    EXPECT_FALSE(map.IsMoving());
    EXPECT_EQ(map.CurrentPage()->position().x, 0);

    ReceivePage(1, Locs(3));
    EXPECT_EQ(Shown(map), 0) << "a page that comes is not shown by itself";
    ReceivePage(2, Locs(5));
    map.TurnPage(PageTurn::Next);
    world.RunFor(0.6f);
    EXPECT_EQ(Shown(map), 5);
    map.TurnPage(PageTurn::Previous);
    world.RunFor(0.6f);
    EXPECT_EQ(Shown(map), 3);
    EXPECT_TRUE(map.Find(CAreaMapWnd::kPrevious)->isVisible());
}

TEST_F(AreaMapTest, ClosingInMidSlideLeavesNothingThatALatePageCouldReach)
{
    CAreaMapWnd& map = Open();
    ReceiveArea(3, 0, Locs(9));
    map.TurnPage(PageTurn::Next);
    world.RunFor(0.2f);
    ASSERT_TRUE(map.IsMoving());
    map.Find(CAreaMapWnd::kClose)->ClickHandler(map.Find(CAreaMapWnd::kClose));
    world.RunFor(0.6f);
    EXPECT_FALSE(FindWnd(WndId::AreaMap));
    world.TakeSent();
    ReceivePage(2, Locs(4));
    world.RunFor(0.1f);
    EXPECT_THAT(AskedPages(), IsEmpty());
    EXPECT_EQ(g_AreaPageMgr.GetPageNum(), 0) << "no window took the page";
}

TEST_F(AreaMapTest, PagingOnWithTenPagesCachedDropsThePageFarthestBehind)
{
    CAreaMapWnd& map = Open();
    ReceiveArea(20, 5, Locs(9));
    for (int page : {1, 2, 3, 4, 6, 7, 8, 9})
        ReceivePage(page, Locs(1, page * 10));
    ASSERT_EQ(g_AreaPageMgr.GetPageNum(), 9);
    map.TurnPage(PageTurn::Next);
    world.RunFor(0.6f);
    ReceivePage(10, Locs(1));
    EXPECT_EQ(g_AreaPageMgr.GetPageNum(), 9);
    EXPECT_FALSE(g_AreaPageMgr.GetPage(1));
    EXPECT_TRUE(g_AreaPageMgr.GetPage(10)) << "the page just fetched ahead stays";

    map.TurnPage(PageTurn::Previous);
    world.RunFor(0.6f);
    ReceivePage(1, Locs(1));
    EXPECT_TRUE(g_AreaPageMgr.GetPage(1));
    EXPECT_FALSE(g_AreaPageMgr.GetPage(10));
}

TEST_F(AreaMapTest, ALocationOpensItsWindowAndAsksForItsDetails)
{
    CAreaMapWnd& map = Open();
    auto locs = Locs(3);
    locs[1].locId = -1;
    ReceiveArea(1, 0, locs);
    world.TakeSent();
    Site(map, 0).ClickHandler(&Site(map, 0));
    EXPECT_THAT(world.TakeSent(), IsEmpty()) << "location id -1";
    EXPECT_FALSE(FindWnd(WndId::AreaLoc));

    Site(map, 1).ClickHandler(&Site(map, 1));
    EXPECT_THAT(world.TakeSent(), ElementsAre(Hex("0f14 07000000 64000000")));
    auto* site = dynamic_cast<CAreaLocWnd*>(FindWnd(WndId::AreaLoc));
    ASSERT_TRUE(site);
    EXPECT_FALSE(site->isVisible());
    EXPECT_EQ(site->GetLocId(), 100);

    map.Find(CAreaMapWnd::kClose)->ClickHandler(map.Find(CAreaMapWnd::kClose));
    EXPECT_EQ(g_AreaDate.areaId, 0);
    EXPECT_EQ(g_AreaPageMgr.GetPageNum(), 0);
}

SAreaSiteInfo SiteOf(int actorId)
{
    SAreaSiteInfo site{};
    site.owner.state = 1;
    site.owner.actorId = actorId;
    site.owner.name = "张角"_gbk;
    site.owner.level = 30;
    site.owner.country = 2;
    site.owner.online = 0;
    site.owner.silverShare = 12;
    site.owner.killValue = 3;
    site.owner.hasMaster = 1;
    site.owner.masterName = "曹操"_gbk;
    site.rank = 4;
    site.cells[6] = {1, 0, 0, {}};
    site.cells[3] = {1, 1, 0, {}};
    return site;
}

TEST_F(AreaMapTest, ACitySiteShowsItsHolderAndClosesOnAReplyOfTheWrongLength)
{
    auto* site = dynamic_cast<CAreaLocWnd*>(OpenWnd(WndId::AreaLoc));
    ASSERT_TRUE(site);
    site->OnEvent(AreaLocationEvent::SetLocation, WndArg::Numbers(kArea, 100));
    site->setVisible(false);
    world.Receive(MainId::Area, AreaMsg::Location, SiteOf(2));
    EXPECT_TRUE(site->isVisible());
    const auto text = [&](int label) { return site->Find<XLabel>(label)->GetWindowText(); };
    EXPECT_EQ(text(CAreaLocWnd::kOwner), "张角"_gbk);
    EXPECT_EQ(text(CAreaLocWnd::kCountry), "蜀国"_gbk);
    EXPECT_EQ(text(CAreaLocWnd::kOnline), "离线"_gbk);
    EXPECT_EQ(text(CAreaLocWnd::kSilverShare), "12%银币持有量"_gbk);
    EXPECT_EQ(text(CAreaLocWnd::kKillValue), "杀戮值+3"_gbk);
    EXPECT_EQ(text(CAreaLocWnd::kMaster), "主人：曹操"_gbk);
    EXPECT_EQ(site->Find<XButton>(CAreaLocWnd::kPillage)->GetLabel()->GetWindowText(), "追捕"_gbk);
    EXPECT_TRUE(site->Find(CAreaLocWnd::kPillage)->isVisible());
    EXPECT_FALSE(site->Find(CAreaLocWnd::kOwnCity)->isVisible());

    world.TakeSent();
    site->Find(CAreaLocWnd::kPillage)->ClickHandler(site->Find(CAreaLocWnd::kPillage));
    std::vector<std::string> urls;
    for (const Buffer& message : world.TakeSent())
        if (const auto query = server::Query::Parse(SplitMessage(message).payload))
            urls.push_back(query->GetUrl());
    EXPECT_THAT(urls, ElementsAre("52?1=7&2=100"));

    world.Receive(MainId::Area, AreaMsg::Location, SiteOf(CityWorld::kLordActorId));
    EXPECT_FALSE(site->Find(CAreaLocWnd::kPillage)->isVisible());
    EXPECT_TRUE(site->Find(CAreaLocWnd::kOwnCity)->isVisible());

    const SAreaSiteInfo whole = SiteOf(2);
    world.Dispatch(Pack(SMessageHead{MainId::Area, AreaMsg::Location}, AsBytes(whole).first(530)));
    world.RunFor(0.1f);
    EXPECT_FALSE(FindWnd(WndId::AreaLoc));
}

} // namespace
