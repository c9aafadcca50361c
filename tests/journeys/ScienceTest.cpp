/*
 * Walks through the science window: its tabs, its pages of cells, the details of the selected
 * science and the upgrade button. Touches change the window's selection, the details follow it,
 * and an upgrade names the selected science to the server, whose answer changes the lord's
 * sciences and then the text. Tests therefore wait for a text, a level or a selection before they
 * check what depends on it. Sciences 101 to 105 are attributes, 500 to 507 formations and 601 is
 * the skill.
 */
#include "wndevents/Science.h"
#include "ISciencePart.h"
#include "SoundId.h"
#include "server/Lord.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "ui/widgets/XViewbox.h"
#include "windows/city/MenuWnd.h"
#include "windows/hero/ScienceWnd.h"
#include "world/Lord.h"

using namespace ::testing;

namespace {

using Wnd = CScienceWnd;

// Tags of the tab buttons, not science types: touching tab 1 selects type 0, which stands for all.
constexpr int kAllTab = 1;
constexpr int kFormationTab = 3;
constexpr int kSkillTab = 4;

/// The science window over the city, against the practice server. The veteran knows five attribute sciences, a
/// science for each of its eight formations and one of skills.
class Sciences : public CityJourney {
protected:
    void OpenFromMenu()
    {
        Tap({WndId::Menu, CMenuWnd::kFold});
        Tap({WndId::Menu, CMenuWnd::kScience});
        ASSERT_TRUE(WaitUntil([] { return FindWnd<Wnd>(WndId::Science); }));
    }

    // The window must be open; where it may be missing, the tests ask FindWnd instead.
    static Wnd& Window() { return *FindWnd<Wnd>(WndId::Science); }
    // The level in the client's own copy, which changes only once the server's news has arrived.
    // The science must be known to the lord.
    static int Level(int id) { return LordPart<ISciencePart>()->GetScience(id)->GetPropNum(ScienceProp::Level); }

    std::string Detail(int child) const { return Text({WndId::Science, Wnd::kDetails, child}); }
    std::string NextLevel(int child) const { return Text({WndId::Science, Wnd::kDetails, Wnd::kNextLevel, child}); }
    // A missing label gives a default colour, so a wrong path fails the comparison instead of
    // crashing.
    engine::Color ColorOf(const TagPath& path) const
    {
        const auto* label = Find<XLabel>(path);
        return label && label->GetTrueTypeLabel() ? label->GetTrueTypeLabel()->color() : engine::Color{};
    }
};

TEST_F(Sciences, TheMenuOpensAllSciencesWithTheFirstOneShown)
{
    ASSERT_TRUE(EnterCity());
    OpenFromMenu();

    EXPECT_EQ(Window().SelectedType(), 0);
    EXPECT_EQ(Window().PageCount(), 2);
    // Fourteen sciences at seven to a page fill exactly the two pages counted above.
    EXPECT_THAT(Window().CellSciences(),
                ElementsAre(101, 102, 103, 104, 105, 500, 501, 502, 503, 504, 505, 506, 507, 601));
    EXPECT_EQ(Window().SelectedScience(), 101);
    EXPECT_EQ(Detail(Wnd::kName), "利刃");
    EXPECT_EQ(Detail(Wnd::kLevel), "20");
    EXPECT_EQ(Detail(Wnd::kEffectName), "攻击:");
    // This science gives 10 points a level: 200 at level 20, and 210 at the next.
    EXPECT_EQ(Detail(Wnd::kEffect), "200");
    EXPECT_EQ(Detail(Wnd::kDescription), "提高全部武将的攻击200点");
    EXPECT_EQ(Detail(Wnd::kNeedBuilding), "主城21级");
    EXPECT_EQ(ColorOf({WndId::Science, Wnd::kDetails, Wnd::kNeedBuilding}), (engine::Color{38, 250, 48}));
    ASSERT_TRUE(IsOpen({WndId::Science, Wnd::kDetails, Wnd::kNextLevel}));
    EXPECT_EQ(NextLevel(Wnd::kNextLevelNow), "20");
    EXPECT_EQ(NextLevel(Wnd::kNextLevelTo), "21");
    EXPECT_EQ(NextLevel(Wnd::kNextEffect), "210");
    EXPECT_EQ(NextLevel(Wnd::kNextMerit), "军功1100");
    EXPECT_EQ(Detail(Wnd::kHeroSlot), "");
    Look("science");
}

TEST_F(Sciences, AnUpgradeRaisesTheLevelShown)
{
    ASSERT_TRUE(EnterCity());
    OpenFromMenu();
    const int merit = LordProp(en_Creature_PropID_ArmyMerit);

    ClearSent();
    Tap({WndId::Science, Wnd::kUpgrade});
    // The last four bytes are the selected science, little-endian: 0x65 is 101.
    EXPECT_THAT(Sent(), ElementsAre(Hex("05 04 2c 10 65 00 00 00")));
    ASSERT_TRUE(WaitUntil([this] { return Detail(Wnd::kLevel) == "21"; }));
    EXPECT_EQ(Level(101), 21);
    EXPECT_EQ(Detail(Wnd::kEffect), "210");
    // The price has moved on to level 22, while the merit taken below is the 1100 that was shown
    // before the touch.
    EXPECT_EQ(NextLevel(Wnd::kNextMerit), "军功1150");
    // The merit is awaited by itself, as its change need not arrive together with the level.
    EXPECT_TRUE(WaitUntil([&] { return LordProp(en_Creature_PropID_ArmyMerit) == merit - 1100; }));
}

TEST_F(Sciences, TheFormationTabTurnsToItsSecondPage)
{
    ASSERT_TRUE(EnterCity());
    OpenFromMenu();

    Tap({WndId::Science, Wnd::kTabs, kFormationTab});
    EXPECT_EQ(Window().SelectedType(), ScienceType::Formation);
    EXPECT_EQ(Window().PageCount(), 2);
    EXPECT_EQ(Window().SelectedScience(), 500);
    EXPECT_EQ(Detail(Wnd::kHeroSlot), "");
    EXPECT_EQ(Detail(Wnd::kDescription), "鱼鳞阵中的武将防御提高20点");
    // The page holds seven cells; those after the eighth science take no touches.
    for (int cell = 1; cell < Wnd::kCellsPerPage; ++cell)
        EXPECT_FALSE(Find<XViewbox>({WndId::Science, Wnd::kPages, 1, Wnd::kPageGrid, cell})->IsEnabled()) << cell;

    Tap({WndId::Science, Wnd::kNext});
    // Eight formations leave one for the second page: 500 to 506 fill the first, and 507 stands
    // alone. Turning the page also moves the selection to the first cell of the new page, once the
    // slide has ended.
    ASSERT_TRUE(WaitUntil([] { return Window().SelectedScience() == 507; }));
    EXPECT_EQ(Window().Page(), 1);
    EXPECT_EQ(Detail(Wnd::kName), "雁行阵");
    // The last four formations count their effect in percent.
    EXPECT_EQ(Detail(Wnd::kEffect), "6%");
    EXPECT_EQ(Detail(Wnd::kHeroSlot), "下个武将位将于5级开启");
    EXPECT_EQ(Detail(Wnd::kNeedBuilding), "校场8级");
    Look("science-formations");

    // A drag to the right goes back a page, and the selection follows it just as it does with the
    // button.
    Drag(TagPath{WndId::Science, Wnd::kPages}, engine::Point{200, 0});
    ASSERT_TRUE(WaitUntil([] { return Window().Page() == 0 && Window().SelectedScience() == 500; }));
}

TEST_F(Sciences, ASkillScienceShowsItsSkillsAndATopLevelScienceTakesNoUpgrade)
{
    ASSERT_TRUE(EnterCity());
    OpenFromMenu();

    Tap({WndId::Science, Wnd::kTabs, kSkillTab});
    EXPECT_EQ(Window().SelectedScience(), 601);
    EXPECT_EQ(Detail(Wnd::kEffectName), "战法:");
    EXPECT_EQ(Detail(Wnd::kEffect), "一列0.9倍");
    EXPECT_EQ(NextLevel(Wnd::kNextEffect), "全体0.5倍");
    EXPECT_EQ(Detail(Wnd::kDescription), "穿刺：对一列敌人造成0.9倍伤害");

    Tap({WndId::Science, Wnd::kTabs, kAllTab});
    // Cells count from zero, so cell 4 of the first page is the fifth science, 105.
    Tap({WndId::Science, Wnd::kPages, 0, Wnd::kPageGrid, 4});
    ASSERT_EQ(Window().SelectedScience(), 105);
    EXPECT_EQ(Detail(Wnd::kLevel), "30(满级)");
    EXPECT_EQ(Detail(Wnd::kNeedBuilding), "无");
    EXPECT_FALSE(IsOpen({WndId::Science, Wnd::kDetails, Wnd::kNextLevel}));
    ClearSent();
    Tap({WndId::Science, Wnd::kUpgrade});
    // The refusal comes from the client itself: the message appears although nothing is sent.
    EXPECT_TRUE(WaitForText("该科技已达最高等级"));
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Sciences, AWindowEventPicksTheTypeAndAnotherSciencesNewsLeavesTheDetails)
{
    ASSERT_TRUE(EnterCity());
    OpenFromMenu();
    NotifyWnd(WndId::Science, ScienceEvent::ShowAttributeSciences);
    EXPECT_EQ(Window().SelectedType(), ScienceType::Attribute);
    // The five attribute sciences fit on one page.
    EXPECT_EQ(Window().PageCount(), 1);

    server::Lord& lord = GetLord();
    lord.sciences.at(102).level = 25;
    lord.Act(::Action::ScienceInfo, lord.sciences.at(102));
    // Without this wait the next check would pass simply because the news had not come yet. The
    // level 20 it expects belongs to 101, which is still selected.
    ASSERT_TRUE(WaitUntil([] { return Level(102) == 25; }));
    EXPECT_EQ(Detail(Wnd::kLevel), "20");

    Tap({WndId::Science, Wnd::kClose});
    EXPECT_TRUE(WaitUntil([] { return !FindWnd<Wnd>(WndId::Science); }));
}

TEST_F(Sciences, ATabWithoutSciencesHasNoPages)
{
    ASSERT_TRUE(EnterCity());
    OpenFromMenu();
    // Taken only from the client's copy, and before the touch, because the tab's cells are made
    // from what the lord knows at that moment.
    LordPart<ISciencePart>()->RemoveScience(601);

    Tap({WndId::Science, Wnd::kTabs, kSkillTab});
    EXPECT_EQ(Window().PageCount(), 0);
    EXPECT_FALSE(Find({WndId::Science, Wnd::kPages, 0}));
    // Zero stands for no selection, and the upgrade button must then send nothing.
    EXPECT_EQ(Window().SelectedScience(), 0);
    EXPECT_FALSE(IsOpen({WndId::Science, Wnd::kDetails, Wnd::kIcon}));
    ClearSent();
    Tap({WndId::Science, Wnd::kUpgrade});
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Sciences, AChangeOfMapWhileThePagesSlideBreaksNothing)
{
    ASSERT_TRUE(EnterCity());
    OpenFromMenu();
    Tap({WndId::Science, Wnd::kNext});
    // Ordered while the pages are still moving, so the window may be taken down in the middle of
    // its slide.
    OrderChangeOfMap();
    Step(3);
    ClearSent();
    // After three steps the window may or may not be there, and both are accepted.
    if (IsOpen({WndId::Science, Wnd::kUpgrade}))
        Tap({WndId::Science, Wnd::kUpgrade});
    ASSERT_TRUE(ChangeMap());
    // Only an upgrade of 101, the science selected before the page was turned, is ruled out.
    // Sent() need not be empty, since changing the map may send messages of its own.
    EXPECT_THAT(Sent(), Not(Contains(Hex("05 04 2c 10 65 00 00 00"))));
}

} // namespace
