/*
 * Plays through the secretary window, where daily activity cards and liveness prizes are filled
 * from one server report. The tests enter the city, open the window by the main menu, then turn
 * pages, claim a prize or follow a card to another board. Two of them close the filled window and
 * open a fresh one, because a window takes just one report; they then hand it reports of their own
 * making. The path helpers count pages, places and prizes from 1, while the window's current page
 * and page marks count from 0.
 */
#include "protocol/Secretary.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "server/Lord.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XProgressbar.h"
#include "windows/city/GrantTaskWnd.h"
#include "windows/city/MenuWnd.h"
#include "windows/city/SecretaryWnd.h"
#include "wndevents/Task.h"

using namespace ::testing;

namespace {

using Wnd = CSecretaryWnd;
constexpr int kWnd = WndId::Secretary;

// Pages and places are the child tags, both counted from 1, so Card(2, 4, part) is the fourth card
// of the second page, the page that CurrentPage() calls 1.
TagPath Card(int page, int place, int part)
{
    return {kWnd, Wnd::kStrip, page, place, part};
}

// Prize boxes carry consecutive tags starting at kFirstBox, so Box(3) is kFirstBox + 2. Without a
// part, the path names the box itself, which is what gets tapped and tested for being enabled.
TagPath Box(int prize, int part = -1)
{
    if (part < 0)
        return {kWnd, Wnd::kFirstBox + prize - 1};
    return {kWnd, Wnd::kFirstBox + prize - 1, part};
}

// The mark counts from 0. A mark that is missing or has no picture gives an empty name, but the
// window itself must be open, as its pointer is used unchecked.
std::string MarkPicture(size_t mark)
{
    const auto& marks = FindWnd<Wnd>(kWnd)->PageMarks();
    const engine::Sprite* picture = mark < marks.size() ? marks[mark]->GetBackGroundBitmap() : nullptr;
    return picture && picture->frame() ? picture->frame()->name : "";
}

// The cast yields null for a null node or one that is no XWindow, so both count as disabled. An
// EXPECT_FALSE built on this would therefore also pass for a control that is not there.
bool Enabled(const engine::Node* node)
{
    const auto* window = dynamic_cast<const XWindow*>(node);
    return window && window->IsEnabled();
}

class Secretary : public CityJourney {
protected:
    static Wnd* Window() { return FindWnd<Wnd>(kWnd); }

    /// Opens the secretary from the main menu and waits until the server's report has filled it.
    Result Open()
    {
        if (auto entered = EnterCity(); !entered)
            return entered;
        if (auto welcomed = WaitForWelcomeGift(); !welcomed)
            return welcomed;
        // Dropping what was sent on the way into the city leaves the messages caused by the tap
        // below and by what follows it.
        ClearSent();
        Tap({WndId::Menu, CMenuWnd::kDaily, CMenuWnd::kSecretary});
        // The null test comes first because the predicate runs from the moment of the tap, when
        // the window may not exist yet.
        return WaitUntil([] { return Window() && Window()->IsFilled() && Window()->isVisible(); });
    }

    Result WaitForPage(int page)
    {
        // Both conditions matter: the tests read exact page positions and button states
        // afterwards, and these count only once the pages have come to rest. The page counts from
        // 0, and the window must already be open.
        return WaitUntil([page] { return Window()->CurrentPage() == page && !Window()->IsPageMoving(); });
    }

    bool IsOn(const TagPath& path) const { return Enabled(Find(path)); }

    int Prop(int id) { return GetLord().Prop(id); }
};

TEST_F(Secretary, TheMenuOpensTheDaysCardsAndPrizesFromTheReport)
{
    ASSERT_TRUE(Open());
    // "119" asks for the day.
    EXPECT_THAT(Sent(), Contains(Hex("06 01  01 00  31 31 39 00")));
    Look("secretary");

    // Thirteen cards, six to a page: three pages, the first of them shown.
    EXPECT_EQ(Window()->PageCount(), 3);
    EXPECT_EQ(Window()->CurrentPage(), 0);
    ASSERT_EQ(Window()->PageMarks().size(), 3u);
    EXPECT_EQ(MarkPicture(0), "secretary_pagenumber_checked.png");
    EXPECT_EQ(MarkPicture(1), "secretary_pagenumber_unchecked.png");
    EXPECT_FALSE(IsOn({kWnd, Wnd::kPreviousPage}));
    EXPECT_TRUE(IsOn({kWnd, Wnd::kNextPage}));
    // Thirteen cards fill the pages as 6 + 6 + 1, so the third page holds a single card.
    EXPECT_EQ(Window()->Page(1)->children().size(), 6u);
    EXPECT_EQ(Window()->Page(3)->children().size(), 1u);
    // Cards stand 150 apart: place 1 is at 3.5, place 2 at 153.5 and place 6 at 753.5.
    for (int place = 1; place <= 6; ++place)
        EXPECT_EQ(Window()->Page(1)->childByTag(place)->position().x, 150.0f * static_cast<float>(place) - 146.5f);
    // Pages lie side by side, 897 apart. With the first shown, the second waits at 897; once that
    // one is shown, the first lies at -897.
    EXPECT_EQ(Window()->Page(2)->position().x, 897);

    // The expedition: done twice of five, five liveness each; the money tree counts the lord's real shakes.
    EXPECT_EQ(Picture(Card(1, 1, Wnd::kCardPicture)), "common/expedition_icon.png");
    EXPECT_EQ(Text(Card(1, 1, Wnd::kTimes)), "2/5");
    EXPECT_EQ(Text(Card(1, 1, Wnd::kPoints)), "+5");
    EXPECT_EQ(Text(Card(1, 4, Wnd::kTimes)), "0/5");
    EXPECT_EQ(Text(Card(1, 1, Wnd::kGo)), "前  往");

    // 45 of 150 liveness: the first two prizes can be claimed, the others not yet.
    const auto* bar = Find<XProgressbar>({kWnd, Wnd::kLiveness});
    EXPECT_EQ(bar->GetMaxValue(), 150);
    EXPECT_EQ(bar->GetCurValue(), 45);
    EXPECT_TRUE(IsOn(Box(1)));
    EXPECT_TRUE(IsOn(Box(2)));
    EXPECT_FALSE(IsOn(Box(3)));
    // Glows are numbered like the boxes, so kFirstGlow belongs to prize 1 and kFirstGlow + 2 to
    // prize 3. A glow shows just where a prize can be claimed.
    EXPECT_TRUE(IsOpen({kWnd, Wnd::kFirstGlow}));
    EXPECT_FALSE(IsOpen({kWnd, Wnd::kFirstGlow + 2}));
    EXPECT_EQ(Picture(Box(1)), "secretary_lightbox.png");
    EXPECT_EQ(Picture(Box(3)), "secretary_darkbox.png");
    EXPECT_EQ(Text(Box(1, Wnd::kNeeded)), "20活跃度");
    EXPECT_EQ(Text(Box(1, Wnd::kSilver)), "5000");
    EXPECT_EQ(Text(Box(1, Wnd::kMerit)), "100");
    EXPECT_TRUE(IsOpen(Box(1, Wnd::kSilverIcon)));
    EXPECT_FALSE(IsOpen(Box(1, Wnd::kSoulIcon))) << "prize 1 holds no souls";
    EXPECT_EQ(Picture(Box(4, Wnd::kSoulIcon)), "common/purplesoul_icon.png");
    EXPECT_EQ(Text(Box(6, Wnd::kArmyOrders)), "20");
    // The veteran's VIP level opens every privilege.
    EXPECT_THAT(Pictures(kWnd), Contains("vip_all_open.png"));
}

TEST_F(Secretary, PagesTurnByTheirButtonsAndBySwipesOverTheStrip)
{
    ASSERT_TRUE(Open());
    Tap({kWnd, Wnd::kNextPage});
    // This is read straight after the tap, with no wait, so that the next tap is known to fall
    // within the movement.
    EXPECT_TRUE(Window()->IsPageMoving());
    // A second touch while the pages move turns nothing more.
    Tap({kWnd, Wnd::kNextPage});
    ASSERT_TRUE(WaitForPage(1));
    EXPECT_EQ(Window()->Page(1)->position().x, -897);
    EXPECT_EQ(MarkPicture(1), "secretary_pagenumber_checked.png");
    EXPECT_EQ(MarkPicture(0), "secretary_pagenumber_unchecked.png");
    EXPECT_TRUE(IsOn({kWnd, Wnd::kPreviousPage}));
    EXPECT_EQ(Picture(Card(2, 1, Wnd::kCardPicture)), "common/hunter_icon.png");
    Look("secretary-page2");

    // A swipe to the left shows the last page, whose next button turns off.
    Drag(TagPath{kWnd, Wnd::kStrip}, engine::Point{-150, 0});
    ASSERT_TRUE(WaitForPage(2));
    EXPECT_FALSE(IsOn({kWnd, Wnd::kNextPage}));
    Drag(TagPath{kWnd, Wnd::kStrip}, engine::Point{-150, 0});
    // Nothing is expected to change, so there is no condition to wait for. The fixed steps give a
    // wrong turn time to begin before the page is read.
    Step(30);
    EXPECT_EQ(Window()->CurrentPage(), 2) << "there is no page after the last";

    // Exactly 100 units is no swipe; a swipe that ends below the strip turns nothing either.
    Drag(TagPath{kWnd, Wnd::kStrip}, engine::Point{100, 0});
    // A drag to the right turns back, and from the last page there is a page to go back to.
    // Staying on 2 thus shows that 100 is too short, while the 150 at the end of the test is
    // enough.
    Step(30);
    EXPECT_EQ(Window()->CurrentPage(), 2);
    const engine::Point middle = CenterOf({kWnd, Wnd::kStrip});
    // The 200 units sideways would be plenty for a swipe, so the end point below the strip is the
    // sole reason that nothing turns.
    Drag(middle, {middle.x + 200, 150});
    Step(30);
    EXPECT_EQ(Window()->CurrentPage(), 2);
    Drag(TagPath{kWnd, Wnd::kStrip}, engine::Point{150, 0});
    ASSERT_TRUE(WaitForPage(1));
}

TEST_F(Secretary, AClaimedPrizeTurnsGreyAndIsMarkedReceived)
{
    ASSERT_TRUE(Open());
    // The silver is read before the claim, so the later check measures the prize's 5000 alone and
    // not the lord's total.
    const int silver = Prop(en_Creature_PropID_HoldSilver);
    ClearSent();
    Tap(Box(1));
    // ElementsAre demands exactly one message. In it, 31 32 30 00 is the text "120" with its
    // closing zero, and 31 00 31 00 is the text "1" twice.
    EXPECT_THAT(Sent(), ElementsAre(Hex("06 01  01 00  31 32 30 00  01  31 00 31 00")));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(Box(1, Wnd::kReceived)); }));
    EXPECT_EQ(Prop(en_Creature_PropID_HoldSilver), silver + 5000);
    EXPECT_FALSE(IsOn(Box(1)));
    EXPECT_EQ(Picture(Box(1)), "secretary_darkbox.png");
    EXPECT_FALSE(IsOpen({kWnd, Wnd::kFirstGlow}));
    // Claiming the first prize must not touch the second, which 45 liveness still opens.
    EXPECT_TRUE(IsOn(Box(2)));
    Look("secretary-claimed");

    // A box that is not open yet sends nothing.
    ClearSent();
    Tap(Box(5));
    EXPECT_THAT(Sent(), IsEmpty());
}

TEST_F(Secretary, TheGrantCardLeadsToTheGrantTaskBoard)
{
    ASSERT_TRUE(Open());
    Tap({kWnd, Wnd::kNextPage});
    ASSERT_TRUE(WaitForPage(1));
    // The grant tasks are activity 10: the fourth card of the second page.
    EXPECT_EQ(Picture(Card(2, 4, Wnd::kCardPicture)), "common/grant_icon.png");
    ClearSent();
    Tap(Card(2, 4, Wnd::kGo));
    EXPECT_THAT(Requests(), ElementsAre("14?1=20"));
    // The board can be open before its rows have arrived, so the wait also asks for text in it.
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::GrantTask) && !Text({WndId::GrantTask, 2, 1}).empty(); }));
    EXPECT_FALSE(IsOpen(kWnd));
}

TEST_F(Secretary, LivenessAboveTheMaximumCountsAsTheMaximumForTheBoxes)
{
    ASSERT_TRUE(Open());
    // The window from Open() is already filled and would ignore the report pushed below, so it is
    // replaced by a fresh one.
    CloseWnd(kWnd);
    ASSERT_NE(OpenWnd<Wnd>(kWnd), nullptr);
    SLivenessReport report{};
    report.liveness = 200;
    report.maxLiveness = 150;
    // Needs of 1000 keep the other boxes out of reach. Of the two set below, 160 lies under the
    // raw liveness of 200 but over the cap of 150, so box 1 stays shut; 150 equals the cap, so box
    // 2 opens.
    for (SLivenessPrize& prize : report.prizes)
        prize.needed = 1000;
    report.prizes[0].needed = 160;
    report.prizes[1].needed = 150;
    Push(MainId::Report, ReportMsg::Liveness, report);
    ASSERT_TRUE(WaitUntil([] { return Window() && Window()->IsFilled(); }));
    EXPECT_FALSE(IsOn(Box(1))) << "160 is past the maximum of 150";
    EXPECT_EQ(Picture(Box(1)), "secretary_darkbox.png");
    EXPECT_TRUE(IsOn(Box(2)));
    EXPECT_TRUE(IsOpen({kWnd, Wnd::kFirstGlow + 1}));
}

TEST_F(Secretary, AWrongOrASecondReportChangesNothing)
{
    ASSERT_TRUE(Open());
    SLivenessReport report{};
    report.liveness = 120;
    report.maxLiveness = 150;
    const Buffer whole = Pack(report);
    // OnEvent answers 0 for a report it refuses and 1 for one it takes. Had this one been taken,
    // the bar would show 120 and not 45.
    EXPECT_EQ(Window()->OnEvent(SecretaryEvent::Liveness, WndArg(Bytes(whole))), 0) << "a second report";
    EXPECT_EQ(Find<XProgressbar>({kWnd, Wnd::kLiveness})->GetCurValue(), 45);

    CloseWnd(kWnd);
    auto* fresh = OpenWnd<Wnd>(kWnd);
    ASSERT_NE(fresh, nullptr);
    // The sizes cover an empty report, one cut off early and one that lacks its last byte.
    // Together with the longer one below, they show that the length must match exactly.
    for (const size_t size : {size_t{0}, size_t{8}, sizeof(report) - 1})
        EXPECT_EQ(fresh->OnEvent(SecretaryEvent::Liveness, WndArg(Bytes(whole).first(size))), 0);
    Buffer longer = whole;
    longer.push_back(0);
    EXPECT_EQ(fresh->OnEvent(SecretaryEvent::Liveness, WndArg(Bytes(longer))), 0);
    EXPECT_FALSE(fresh->IsFilled());
    // Taking the whole report now shows that the refused ones did not use up the window's single
    // fill.
    EXPECT_EQ(fresh->OnEvent(SecretaryEvent::Liveness, WndArg(Bytes(whole))), 1);
    EXPECT_TRUE(fresh->IsFilled());
}

} // namespace
