/*
 * Drives controls through the panel that holds them: by id or path it sets text and pictures,
 * looks children up and binds choices. Each test builds its window from markup on a fresh stage,
 * acts through the panel, then reads the control itself, the stage's log or the list of reported
 * picks.
 */
#include "core/text/Gbk.h"
#include "engine/Sprite.h"
#include "tests/support/UiStage.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XTapMenu.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

TEST(PanelTest, SetsAndReadsTextOnEveryKindOfControl)
{
    UiStage stage;
    XMainWnd* window = stage.ShowControls(R"(<label id="1"/><edit id="2"/>
        <button id="3" rect="0,0,100,40" font="SimHei" fontscale="0.5" caption="x"/>)");
    for (const int id : {1, 2, 3}) {
        window->SetText(id, "谢谢"_gbk, engine::colors::kRed);
        EXPECT_EQ(window->GetText(id), "谢谢"_gbk) << id;
        // The colour is read through CaptionStyle, which label, edit and button all provide, so
        // one loop serves the three.
        EXPECT_EQ(window->Find<CaptionStyle>(id)->GetFontColor(), engine::colors::kRed) << id;
    }
    EXPECT_EQ(window->Find<XButton>(3)->GetLabel()->scale(), 0.5);

    // A count-down's label keeps none of its seconds for reuse.
    const engine::Label* label = window->Find<XLabel>(1)->GetTrueTypeLabel();
    EXPECT_FALSE(label->changesOften());
    window->SetCountingDown(1);
    EXPECT_TRUE(label->changesOften());
}

TEST(PanelTest, LogsTheWholePathOfAMissingOrMistakenControl)
{
    UiStage stage;
    XMainWnd* window = stage.ShowControls(R"(<container id="2"><label id="3"/></container>)");
    EXPECT_EQ(window->TryFind({7, 3}), nullptr);
    EXPECT_FALSE(stage.HasLogged("missing control"));

    // Control 3 is a label, so the call meant for a button changes nothing and is logged. Paths
    // start at the window's own id 1, even when the call is made on container 2 as in the next
    // line.
    window->SetButtonOn({2, 3}, false);
    window->Find<XPanel>(2)->SetNumber(4, 12);
    EXPECT_TRUE(window->Find({2, 3})->IsEnabled());
    EXPECT_TRUE(stage.HasLogged("missing control: 1/2/3"));
    EXPECT_TRUE(stage.HasLogged("missing control: 1/2/4"));
}

TEST(PanelTest, AHolderShowsOnePictureCentredAndFitted)
{
    UiStage stage;
    UiStage::AddPicture("wide", {200, 100});
    XMainWnd* window = stage.ShowControls(R"(<container id="2" rect="0,0,100,100"><label id="0"/></container>)");

    // The picture is 200 by 100 in a holder of 100 by 100. Unfitted it overhangs by 50 on either
    // side; shrunk by half it is 100 by 50 and leaves 25 above and below.
    EXPECT_EQ(window->SetPicture(2, "wide")->boundingBox(), (engine::Rect{-50, 0, 200, 100}));
    EXPECT_EQ(window->SetPicture(2, "wide", PictureFit::Shrink)->boundingBox(), (engine::Rect{0, 25, 100, 50}));
    EXPECT_EQ(window->SetPicture(2, "wide", PictureFit::Stretch)->boundingBox(), (engine::Rect{0, 0, 100, 100}));
    // One child is the label, which must survive, so three calls have left a single picture.
    EXPECT_EQ(window->Find(2)->children().size(), 2u);
    window->ClearPicture(2);
    EXPECT_EQ(window->Find(2)->children().size(), 1u);
}

TEST(PanelTest, ReportsOnlyThePlayersOwnChoicesOfTabsAndCells)
{
    UiStage stage;
    XMainWnd* window = stage.ShowControls(R"(
        <tapmenu id="2" rect="0,0,300,50">
            <tapmenuitem id="1" rect="0,0,100,50" tapstate="0"/><tapmenuitem id="2" rect="100,0,100,50"/>
        </tapmenu>
        <viewboxs id="3" rect="0,100,300,80" viewcount="2" eachrownum="2"/>)");
    std::vector<int> picks;
    window->BindTabs(2, [&](int tab) { picks.push_back(tab); });
    window->BindCells(3, [&](int cell) { picks.push_back(10 + cell); });

    // Tab 1 is already on, so its tap reports nothing; tab 2 reports once for two taps, and the
    // cell adds 11.
    for (const char* path : {"1/2/1", "1/2/2", "1/2/2", "1/3/1"})
        stage.Tap(path);
    stage.Tap(engine::Point{250, 150});
    // Choosing a tab from code is silent, and it makes the tap that follows a repeat of the held
    // tab.
    window->Find<XTapMenu>(2)->SetHoldTapByTag(1);
    stage.Tap("1/2/1");
    EXPECT_THAT(picks, ElementsAre(2, 11));
}

} // namespace
