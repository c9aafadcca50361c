/*
 * Checks the widgets that offer a choice: radios in a group, tabs in a bar and cells in a grid.
 * The tests build a widget in code or from markup, drive it through a UiStage or its own setters,
 * and read back the selection, the submit content, the captions or the positions. Radios are made
 * through the fixture's helpers, which fix the tags that the expected strings are made of. Heights
 * count upward, so the first row of a layout has the greatest y.
 */
#include "core/text/Gbk.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "tests/support/UiStage.h"
#include "ui/widgets/XRadios.h"
#include "ui/widgets/XTapMenu.h"
#include "ui/widgets/XViewBoxs.h"

#include <gmock/gmock.h>

#include <functional>

namespace {

class ChoiceTest : public testing::Test {
protected:
    /// A group of radios 100 × 50 each, in child order.
    XRadios* Group(int count, int least = 0, int most = 1)
    {
        const auto group = XRadios::Create();
        group->SetWndTraits(WndTraits::Enabled, true);
        group->SetMinMuiltChoiceNum(least);
        group->SetMaxMuiltChoiceNum(most);
        for (int i = 0; i < count; ++i) {
            const auto radio = XRadio::Create();
            radio->SetWndTraits(WndTraits::Enabled, true);
            radio->SetRadioState(RadioState::NotSelected);
            // Tags count from 1 in the order of adding, whereas the group's own indexes count from
            // 0 at the last child. In a group of three, tag 1 is index 2.
            group->addChild(radio, 0, i + 1);
        }
        // The window's hold on the group keeps it alive after the local reference ends, so callers
        // get a plain pointer that they do not own.
        stage.ShowControls("")->addChild(group);
        return group.get();
    }

    static XRadio* Child(const XRadios& group, int n) { return group.childByTag<XRadio>(n); }

    // Joins the tags without a separator, which stays readable only while they have one digit:
    // tags 3 and 1 give "31".
    static std::string Selected(const XRadios& group)
    {
        std::string tags;
        for (int n = 0; n < group.GetSelectedNum(); ++n)
            tags += std::to_string(group.GetSelectedByIndex(n)->tag());
        return tags;
    }

    UiStage stage;
};

TEST_F(ChoiceTest, AGroupKeepsItsLeastAndGreatestNumberOfChoices)
{
    // With at most 2, touching 1 and 2 fills the group, and touching 3 then pushes out 2, the
    // first in index order, leaving "31". Touching 3, 2, 1 pushes out 3 and leaves "21". A second
    // touch on the only choice turns it off when the least is 0, and does nothing when the least
    // is 1.
    const struct {
        int least, most;
        std::vector<int> touched; ///< Children, counted from 1.
        const char* selected;     ///< Tags in index order, the last child first.
    } cases[] = {
        {0, 1, {1, 2}, "2"}, {0, 2, {1, 2, 3}, "31"}, {0, 2, {3, 2, 1}, "21"},
        {1, 1, {1, 1}, "1"}, {0, 1, {1, 1}, ""},      {1, 3, {1, 2, 2}, "1"},
    };
    for (const auto& [least, most, touched, selected] : cases) {
        // Each case gets a new group, so no selection carries over from the case before.
        XRadios* group = Group(3, least, most);
        for (const int child : touched)
            group->OnSelected(Child(*group, child));
        EXPECT_EQ(Selected(*group), selected) << least << " " << most << " " << testing::PrintToString(touched);
    }

    // Limits bind the player's choices only.
    XRadios* group = Group(3, 0, 1);
    // Indexes 0 and 2 are tags 3 and 1. Both end up selected although the group allows the player
    // only one.
    group->SetRadioSelect(0, true);
    group->SetRadioSelect(2, true);
    EXPECT_EQ(Selected(*group), "31");
    // The other group's radio also has tag 1, so the group must go by the radio itself and not by
    // its tag.
    group->SetRadioSelect(Child(*Group(1), 1), true);
    EXPECT_EQ(Selected(*group), "31") << "a stranger's radio";
    group->ResetXRadiosState();
    EXPECT_EQ(Selected(*group), "");
}

TEST_F(ChoiceTest, AGroupSubmitsADigitForEachRadioTheFirstChildLeading)
{
    EXPECT_EQ(Group(0)->GetSubmitContent(), "");
    // A greatest number of 3 lets the touches below add up instead of replacing each other.
    XRadios* group = Group(3, 0, 3);
    // Leading zeros are left out: no choice gives "0" and not "000", the third radio alone gives
    // "1" and not "001", and the first and third give "101".
    EXPECT_EQ(group->GetSubmitContent(), "0");
    group->OnSelected(Child(*group, 3));
    EXPECT_EQ(group->GetSubmitContent(), "1");
    group->OnSelected(Child(*group, 1));
    EXPECT_EQ(group->GetSubmitContent(), "101");
}

TEST_F(ChoiceTest, AGroupFillsItsRowsFromTheTopLeft)
{
    XRadios* group = Group(7);
    group->SetColumn(3);
    // A column count of 0 is ignored and the 3 stays, so seven radios take three rows.
    group->SetColumn(0);
    group->UpdateLayout();
    // A step is 130 across and 65 up, which is a radio of 100 × 50 plus gaps of 30 and 15. The top
    // row of three therefore stands at 2 × 65 = 130.
    EXPECT_EQ(Child(*group, 1)->position(), (engine::Point{0, 130}));
    EXPECT_EQ(Child(*group, 3)->position(), (engine::Point{260, 130}));
    EXPECT_EQ(Child(*group, 4)->position(), (engine::Point{0, 65}));
    EXPECT_EQ(Child(*group, 7)->position(), (engine::Point{0, 0}));
    // No gap follows the last column or row: 2 × 130 + 100 = 360 and 2 × 65 + 50 = 180.
    EXPECT_EQ(group->contentSize(), (engine::Size{360, 180}));
}

TEST_F(ChoiceTest, ARadioPlacesItsCaptionBesideItsPicture)
{
    UiStage::AddPicture("box", {40, 30});
    const auto radio = XRadio::Create();
    radio->SetBitmapUnSelect(engine::Sprite::fromFrame("box").get());
    radio->SetString(ToGbk("甲乙"));
    const engine::Size caption = radio->GetLabel()->GetContentSize();
    // The picture is 40 × 30, the gap is 2, and a caption's position is its centre. After the
    // picture, the caption starts at 42; above it, at 32. Below, the caption lines up with the
    // left edge instead of the picture's middle. In both upright layouts the expected width is the
    // picture's 40, whatever the caption measures.
    const struct {
        int place;
        engine::Point captionAt;
        engine::Size size;
    } cases[] = {
        {CaptionPlace::After, {40 + 2 + caption.width / 2, 15}, {42 + caption.width, 30}},
        {CaptionPlace::InFront, {caption.width / 2, 15}, {42 + caption.width, 30}},
        {CaptionPlace::Above, {20, 32 + caption.height / 2}, {40, 32 + caption.height}},
        {CaptionPlace::Below, {caption.width / 2, caption.height / 2}, {40, 32 + caption.height}},
    };
    for (const auto& [place, captionAt, size] : cases) {
        radio->SetRelativePos(place);
        // 9 is none of the places, so the place set just before must survive it.
        radio->SetRelativePos(9);
        radio->UpdateLayout();
        EXPECT_EQ(radio->GetLabel()->position(), captionAt) << place;
        EXPECT_EQ(radio->contentSize(), size) << place;
    }
}

TEST_F(ChoiceTest, RadiosTabsAndCellsShowTheGbkTheyAreGivenEvenWhereItLooksLikeUtf8)
{
    using Show = std::function<std::string(const std::string& gbk)>;
    // Each entry takes the same text through a different setter, so a setter that guesses the
    // encoding is named in the failure message.
    const struct {
        const char* name;
        Show show; ///< Gives the widget the text and returns what it shows, in UTF-8.
    } cases[] = {
        {"radio's window text",
         [](const std::string& gbk) {
             const auto radio = XRadio::Create();
             radio->SetWindowText(gbk);
             // The window text comes back as the GBK bytes that were given; only the label holds
             // the UTF-8 form.
             EXPECT_EQ(radio->GetWindowText(), gbk);
             return radio->GetLabel()->getString();
         }},
        {"radio's string",
         [](const std::string& gbk) {
             const auto radio = XRadio::Create();
             radio->SetFontFile("font/title.fnt");
             radio->SetString(gbk);
             return radio->GetLabel()->getString();
         }},
        {"group's radio",
         [this](const std::string& gbk) {
             XRadios* group = Group(2);
             // Index 1 of two radios is the first child, hence the look at tag 1 in the next line.
             group->SetRadioText(1, gbk);
             return Child(*group, 1)->GetLabel()->getString();
         }},
        {"held tab",
         [](const std::string& gbk) {
             const auto tab = XTapMenuItem::Create();
             tab->SetHoldWndLabel(gbk);
             return tab->GetHoldWndLabel()->getString();
         }},
        {"tab that can be picked",
         [](const std::string& gbk) {
             const auto tab = XTapMenuItem::Create();
             tab->SetActiveWndLabel(gbk);
             return tab->GetActiveWndLabel()->getString();
         }},
        {"cell",
         [](const std::string& gbk) {
             const auto cell = XViewbox::Create();
             cell->SetString(gbk);
             return cell->GetLabel()->getString();
         }},
    };
    // The GBK bytes of the first are also valid UTF-8 of three-byte sequences, and those of the second of
    // two-byte ones.
    for (const std::string text : {"浒会不", "谢谢", "魏国大将"}) {
        for (const auto& [name, show] : cases)
            EXPECT_EQ(show(ToGbk(text)), text) << name;
    }
}

TEST_F(ChoiceTest, ATabBarReportsEachNewTabOnceAndTheHeldTabClicksNothing)
{
    XMainWnd* window = stage.ShowControls(R"(<tapmenu id="2" rect="0,0,300,50">
        <tapmenuitem id="1" rect="0,0,100,50"/><tapmenuitem id="2" rect="100,0,100,50"/></tapmenu>)");
    auto* bar = window->Find<XTapMenu>(2);
    EXPECT_EQ(bar->GetSubmitContent(), "-1");
    int clicks = 0;
    // The handlers hold the counter by reference, so the tabs may be clicked only while this test
    // body runs.
    for (const int tab : {1, 2})
        bar->childByTag<XTapMenuItem>(tab)->ClickHandler = [&](XWindow*) { ++clicks; };

    stage.Tap("1/2/2");
    EXPECT_EQ(clicks, 1);
    // DoTap hands out a newly held tab once, and then null until another tab is held.
    EXPECT_EQ(bar->DoTap(), bar->childByTag<XTapMenuItem>(2));
    EXPECT_EQ(bar->DoTap(), nullptr);
    stage.Step(Player::kFramesPerSecond);
    // The tab is already held by now, so this tap must not reach its click handler again.
    stage.Tap("1/2/2");
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(bar->GetHoldTapState());
    EXPECT_EQ(bar->GetSubmitContent(), "2");

    // Holding a tab from code releases the old one and is reported by DoTap just as a touch is.
    bar->SetHoldTapByTag(1);
    EXPECT_EQ(bar->childByTag<XTapMenuItem>(2)->GetTapMenuItemState(), TapState::NotHeld);
    EXPECT_EQ(bar->DoTap(), bar->childByTag<XTapMenuItem>(1));
}

TEST_F(ChoiceTest, ATabsCaptionAndBackgroundStandWhereTheyAreToldOrInTheMiddle)
{
    UiStage::AddPicture("tabbg", {60, 20});
    const auto tab = XTapMenuItem::Create();
    tab->SetHoldWndPos({0, 0, 100, 40});
    tab->SetHoldWndLabel(ToGbk("兵"));
    tab->SetHoldWndLabelBg(engine::Sprite::fromFrame("tabbg").get());
    XLabel* caption = tab->GetHoldWndLabel();
    // Searches the children anew at each call, so it sees later moves. Without a sprite it returns
    // (-1, -1), which matches none of the expected positions.
    const auto background = [&] {
        for (const auto& child : tab->GetHoldWnd()->children()) {
            if (dynamic_cast<const engine::Sprite*>(child.get()))
                return child->position();
        }
        return engine::Point{-1, -1};
    };
    EXPECT_EQ(caption->position(), (engine::Point{50, 20}));
    EXPECT_EQ(background(), (engine::Point{50, 20}));

    // A position other than (0, 0) replaces the middle of the 100 × 40 tab, which is (50, 20).
    tab->SetHoldWndLabelPosition({10, 5});
    tab->SetHoldWndLabelBgPosition({30, 15});
    EXPECT_EQ(caption->position(), (engine::Point{10, 5}));
    EXPECT_EQ(background(), (engine::Point{30, 15}));
    // Back at (0, 0), each is in the middle again.
    tab->SetHoldWndLabelPosition({});
    tab->SetHoldWndLabelBgPosition({});
    EXPECT_EQ(caption->position(), (engine::Point{50, 20}));
    EXPECT_EQ(background(), (engine::Point{50, 20}));
}

TEST_F(ChoiceTest, AGridFillsItsRowsFromTheTopLeftAndFitsItsPicturesInsideTheBorder)
{
    const auto grid = XViewBoxs::Create();
    // Cells of 80 with an interval of 10 stand 90 apart. Seven cells in three columns make three
    // rows, at heights 180, 90 and 0.
    grid->SetGeometry({.columns = 3, .cell = {80, 80}, .interval = {10, 10}, .border = 6});
    stage.ShowControls("")->addChild(grid);
    UiStage::AddPicture("big", {100, 100});
    for (int i = 0; i < 7; ++i) {
        const auto cell = XViewbox::Create(grid.get());
        grid->addView(cell);
        cell->SetContextPic(engine::Sprite::fromFrame("big").get());
    }
    grid->update();
    const auto& cells = grid->GetViewBoxsArray();
    EXPECT_EQ(cells[0]->position(), (engine::Point{0, 180}));
    EXPECT_EQ(cells[2]->position(), (engine::Point{180, 180}));
    EXPECT_EQ(cells[3]->position(), (engine::Point{0, 90}));
    EXPECT_EQ(cells[6]->position(), (engine::Point{0, 0}));
    // The picture of 100 × 100 is scaled down to 80 - 6 = 74 a side, so the border comes off each
    // side length once. The bounding box is read because it takes the scale into account.
    EXPECT_EQ(cells[0]->GetContextPic()->boundingBox().size, (engine::Size{74, 74}));
}

TEST_F(ChoiceTest, EveryTouchOnAGridClearsItsChoiceAndOnlyALiftOnACellMakesOne)
{
    XMainWnd* window = stage.ShowControls(R"(<viewboxs id="2" rect="0,0,300,100" viewcount="3" eachrownum="3"
        sizex="80" sizey="80" intervalx="10"/>)");
    auto* grid = window->Find<XViewBoxs>(2);
    // Stops here if the markup did not build the grid or its third cell, since both are used
    // below.
    ASSERT_TRUE(grid && stage.Find("1/2/2"));
    stage.Tap("1/2/2");
    ASSERT_NE(grid->GetSelected(), nullptr);
    // Cells count from 0, so the third cell submits "2", the same number that ends its path.
    EXPECT_EQ(grid->GetSubmitContent(), "2");

    // The touch begins in the middle of the first cell and lifts away from the cells. It must
    // clear the old choice without choosing the cell it began on.
    stage.Drag(stage.Find("1/2/0")->toWorld({40, 40}), {600, 400});
    EXPECT_EQ(grid->GetSelected(), nullptr);
    EXPECT_EQ(grid->GetSubmitContent(), "-1");

    const auto stranger = XViewbox::Create();
    // A cell that is not in the grid cannot become its choice.
    grid->SetSelected(stranger);
    EXPECT_EQ(grid->GetSelected(), nullptr);
}

TEST_F(ChoiceTest, AFormThatCannotBeSentRaisesNoOverlay)
{
    stage.ShowControls(R"(<linkbvbtn id="2" rect="0,0,100,50" endurl="15"/><edit id="3" rect="0,100,100,40"/>)");
    stage.Tap("1/2");
    // The overlay is looked for by its tag in the running scene, so the test needs no pointer to
    // it.
    EXPECT_EQ(engine::director().runningScene()->childByTag(2013), nullptr);
}

} // namespace
