#include "protocol/Vassals.h"
#include "protocol/ColdTime.h"
#include "protocol/Properties.h"
#include "server/Lord.h"
#include "server/lord/Vassals.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "ui/widgets/XButton.h"
#include "windows/city/FailmanWnd.h"
#include "windows/city/MainCityWnd.h"
#include "windows/city/MasterWnd.h"
#include "windows/city/MenuWnd.h"
#include "windows/common/PromptWnd.h"
#include "wndevents/City.h"
#include "world/Lord.h"

using namespace ::testing;

namespace {

constexpr int kMaster = WndId::Master;
constexpr int kFailman = WndId::Failman;
const TagPath kConfirm{WndId::Prompt, CPromptWnd::kConfirm};
const TagPath kQuestion{WndId::Prompt, CPromptWnd::kText};

TagPath General(int control)
{
    return {kFailman, CFailmanWnd::kGeneral, control};
}

/// The prison of the main city opens these windows: its master button while the lord serves a master, a cell's
/// button for the general held there. The journeys go there from the menu, as a player does.
class Vassals : public CityJourney {
protected:
    static CMasterWnd* Master() { return FindWnd<CMasterWnd>(kMaster); }
    static CFailmanWnd* Failman() { return FindWnd<CFailmanWnd>(kFailman); }
    static CMainCityWnd* MainCity() { return FindWnd<CMainCityWnd>(WndId::MainCity); }

    Result OpenMainCity(CMainCityWnd::PrisonMode mode)
    {
        if (!MainCity())
            Tap({WndId::Menu, CMenuWnd::kCityWall});
        return WaitUntil([mode] { return MainCity() && MainCity()->GetPrisonMode() == mode; })
               << " (the main city with its prison)";
    }

    Result OpenMaster()
    {
        server::VassalageOf(GetLord(), true);
        if (auto city = OpenMainCity(CMainCityWnd::PrisonMode::Master); !city)
            return city;
        ClearSent();
        Tap({WndId::MainCity, CMainCityWnd::kMaster});
        return WaitUntil([this] { return Text({kMaster, CMasterWnd::kName}) == "萧怀远"; }) << " (the master)";
    }

    /// Taps the cell (0 to 2) that shows the name and waits for the general's window to show that name.
    Result OpenFailman(int cell, std::string_view name)
    {
        if (auto city = OpenMainCity(CMainCityWnd::PrisonMode::Vassals); !city)
            return city;
        const TagPath button{WndId::MainCity, CMainCityWnd::kFirstCell + cell};
        const TagPath caption{WndId::MainCity, CMainCityWnd::kFirstCell + cell, CMainCityWnd::kPrisonCaption};
        if (auto named = WaitUntil([&] { return Text(caption) == name; }); !named)
            return named << " (the cell's caption)";
        ClearSent();
        Tap(button);
        return WaitUntil([this, name] { return Failman() && Text(General(CFailmanWnd::kName)) == name; })
               << " (the general)";
    }

    size_t Figures(const TagPath& holder) const { return Find(holder)->children().size(); }
};

TEST_F(Vassals, AVassalSeesItsMasterAppealsAndBuysItselfFree)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(OpenMaster());
    EXPECT_THAT(Requests(), ElementsAre("83"));
    EXPECT_EQ(Text({kMaster, CMasterWnd::kValue}), "62");
    EXPECT_EQ(Text({kMaster, CMasterWnd::kTitle}), "太守");
    EXPECT_EQ(Text({kMaster, CMasterWnd::kSecondValue}), "1200");
    EXPECT_EQ(Text({kMaster, CMasterWnd::kCollected}), "(300已收取)");
    EXPECT_TRUE(Find({kMaster, CMasterWnd::kFigure}) && !Find({kMaster, CMasterWnd::kFigure})->children().empty());
    Wait(2.5);
    EXPECT_THAT(Text({kMaster, CMasterWnd::kTimeLeft}), MatchesRegex("05:59:5[0-9]"));
    Look("master");

    // The appeal floats its message at once; the cool-down that follows holds the button with its time.
    ClearSent();
    Tap({kMaster, CMasterWnd::kAppeal});
    EXPECT_THAT(Requests(), ElementsAre("124"));
    EXPECT_TRUE(Shows("求救信已发出"));
    ASSERT_TRUE(WaitUntil([] { return LordPart<IColdTimePart>()->GetColdInfo(en_ColdID_AppealToMaster); }));
    Wait(1.5);
    EXPECT_THAT(Text({kMaster, CMasterWnd::kAppeal}), MatchesRegex("09:5[0-9]"));
    EXPECT_FALSE(Find<XButton>({kMaster, CMasterWnd::kAppeal})->IsEnabled());
    Master()->OnStart(en_ColdID_AppealToMaster, 0);
    EXPECT_EQ(Text({kMaster, CMasterWnd::kAppeal}), "求助");
    EXPECT_TRUE(Find<XButton>({kMaster, CMasterWnd::kAppeal})->IsEnabled());

    // Buying off asks over the window, with the master's id given aside; the confirmation closes the window.
    const int gold = LordProp(en_Creature_PropID_HoldGold);
    Tap({kMaster, CMasterWnd::kBuyOff});
    ASSERT_TRUE(IsOpen(WndId::Prompt));
    EXPECT_EQ(Text(kQuestion), "是否花费100元宝解除败将关系？");
    EXPECT_FALSE(IsOpen({WndId::Prompt, CPromptWnd::kBackdrop}));
    ClearSent();
    Tap(kConfirm);
    EXPECT_THAT(Requests(), ElementsAre("86?1=9001"));
    ASSERT_TRUE(WaitForText("已解除败将关系"));
    EXPECT_FALSE(IsOpen(kMaster));
    EXPECT_TRUE(WaitUntil([gold] { return LordProp(en_Creature_PropID_HoldGold) == gold - 100; }));

    // Freed, the lord has no master and the prison offers no master button; opened by its id, the window shows the
    // empty record and buying off does nothing.
    ASSERT_TRUE(WaitUntil([this] { return !IsOpen({WndId::MainCity, CMainCityWnd::kMaster}); }));
    ClearSent();
    ASSERT_TRUE(OpenWnd(kMaster));
    ASSERT_TRUE(WaitUntil([this] { return Text({kMaster, CMasterWnd::kCollected}) == "(暂未收取)"; }));
    EXPECT_EQ(Master()->Master().masterId, 0);
    Tap({kMaster, CMasterWnd::kBuyOff});
    EXPECT_FALSE(IsOpen(WndId::Prompt));
    Tap({kMaster, CMasterWnd::kRevolt});
    EXPECT_THAT(Requests(), ElementsAre("83", "123"));
    EXPECT_TRUE(WaitForText("主公并无主人"));

    // A change of map frees the lord and its cool-downs while the window still counts down.
    ASSERT_TRUE(ChangeMap());
    EXPECT_FALSE(IsOpen(kMaster));
}

TEST_F(Vassals, OddMasterRecordsAreIgnoredAndAFigureReplacesTheLast)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(OpenMaster());
    CMasterWnd& window = *Master();
    // Without the lord's cool-down the appeal button stays as it is.
    window.OnStart(en_ColdID_AppealToMaster, 5000);
    EXPECT_TRUE(Find<XButton>({kMaster, CMasterWnd::kAppeal})->IsEnabled());
    for (const size_t length : {64u, 66u}) {
        window.OnEvent(MasterEvent::Master, WndArg(Bytes(Buffer(length, 1))));
        EXPECT_EQ(ToUtf8(window.Master().name.View()), "萧怀远") << length;
    }
    SMasterSenceContext other = window.Master();
    other.figureId = 3004;
    window.OnEvent(MasterEvent::Master, WndArg(AsBytes(other)));
    window.OnEvent(MasterEvent::Master, WndArg(Bytes()));
    EXPECT_EQ(Find({kMaster, CMasterWnd::kFigure})->children().size(), 1u);
    window.OnEvent(MasterEvent::Close, {});
    Settle();
    EXPECT_FALSE(IsOpen(kMaster));
}

TEST_F(Vassals, AMasterCollectsFromAndReleasesTheGeneralOfACell)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(OpenFailman(1, "苏子瑜"));
    EXPECT_THAT(Requests(), ElementsAre("83"));
    EXPECT_EQ(Failman()->Cell(), 1);
    EXPECT_FALSE(IsOpen({kFailman, CFailmanWnd::kOther}));
    const size_t figures = Figures(General(CFailmanWnd::kFigure));
    EXPECT_EQ(Text(General(CFailmanWnd::kValue)), "48");
    EXPECT_EQ(Text(General(CFailmanWnd::kTitle)), "县令");
    EXPECT_EQ(Text(General(CFailmanWnd::kSilver)), "650");
    Wait(2.5);
    EXPECT_THAT(Text(General(CFailmanWnd::kTimeLeft)), MatchesRegex("03:29:5[0-9]"));
    Look("failman");
    // The general, drawn at half size, stands in the middle of the window's height rather than at its foot.
    const engine::Node* figure = Find(General(CFailmanWnd::kFigure))->children().back().get();
    const engine::Rect drawn = figure->worldBoundingBox();
    const engine::Rect window = Find(kFailman)->worldBoundingBox();
    EXPECT_NEAR(drawn.origin.y + drawn.size.height / 2, window.origin.y + window.size.height / 2, 40);

    // Collecting floats the silver with the request.
    const int silver = LordProp(en_Creature_PropID_HoldSilver);
    ClearSent();
    Tap(General(CFailmanWnd::kCollect));
    EXPECT_THAT(Requests(), ElementsAre("85?1=9003"));
    EXPECT_TRUE(Shows("收缴成功，获得650银币！"));
    EXPECT_TRUE(WaitUntil([silver] { return LordProp(en_Creature_PropID_HoldSilver) == silver + 650; }));
    // The server's new record is drawn over the last: one figure still.
    ASSERT_TRUE(WaitUntil([] { return Failman()->General().silver == 0; }));
    EXPECT_EQ(Figures(General(CFailmanWnd::kFigure)), figures);

    Tap(General(CFailmanWnd::kRelease));
    ASSERT_TRUE(IsOpen(WndId::Prompt));
    EXPECT_EQ(Text(kQuestion), "是否确定释放败将？");
    ClearSent();
    Tap(kConfirm);
    EXPECT_THAT(Requests(), ElementsAre("84?1=9003"));
    EXPECT_FALSE(IsOpen(kFailman));
    ASSERT_TRUE(WaitForText("苏子瑜已被释放"));
}

TEST_F(Vassals, ACellOpensTheGeneralItNamesWhenAnEarlierCellIsEmpty)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(OpenFailman(0, "林婉儿"));
    EXPECT_EQ(Failman()->Cell(), 0);
    Tap(General(CFailmanWnd::kRelease));
    ASSERT_TRUE(IsOpen(WndId::Prompt));
    Tap(kConfirm);
    ASSERT_TRUE(WaitForText("林婉儿已被释放"));
    EXPECT_FALSE(IsOpen(kFailman));

    // The first record of the report is empty now: the first cell names the general of the second, and opens it.
    ASSERT_TRUE(OpenFailman(0, "苏子瑜"));
    EXPECT_EQ(Failman()->Cell(), 1);
    EXPECT_EQ(Failman()->General().generalId, 9003);
    Look("failman-second");

    ASSERT_TRUE(ChangeMap());
    EXPECT_FALSE(IsOpen(kFailman));
}

TEST_F(Vassals, ACellWhoseRecordIsMissingShowsTheEmptyRecordAndClosesAtTheFirstTick)
{
    ASSERT_TRUE(EnterCity());
    MuteServer();
    ASSERT_TRUE(OpenWnd<CFailmanWnd>(kFailman));
    Failman()->SetWndTag(2);
    SSubordinateSenceContext general{};
    general.generalId = 5;
    general.secondsLeft = 100;
    const Buffer two = Pack(general, general);
    Failman()->OnEvent(VassalEvent::Vassals, WndArg(Bytes(two)));
    EXPECT_EQ(Failman()->General().generalId, 0);
    EXPECT_TRUE(IsOpen({kFailman, CFailmanWnd::kGeneral}));
    // Four records are too many for the record, but the panel shows.
    Failman()->SetWndTag(0);
    const Buffer four = Pack(general, general, general, general);
    Failman()->OnEvent(VassalEvent::Vassals, WndArg(Bytes(four)));
    EXPECT_EQ(Failman()->General().generalId, 0);
    Wait(1.1);
    EXPECT_FALSE(IsOpen(kFailman));
}

} // namespace
