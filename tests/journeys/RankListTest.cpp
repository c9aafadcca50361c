/*
 * Drives the ranking window from the city's menu, and feeds it crafted answers where the server
 * would not send the wanted case. Open() leaves the first class shown with a full list; the tests
 * then touch tabs, country buttons and rows, read the columns back through RowTexts, and count raw
 * requests with Asked. RowTexts and RowNode look in the scroll view of the class that the window
 * holds at that moment, so a test waits for a new class's panel before it reads rows. Places are
 * counted from zero in the messages and from one on the screen.
 */
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/Rankings.h"
#include "server/Lord.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XScrollView.h"
#include "windows/city/ChatFriendWnd.h"
#include "windows/city/MenuWnd.h"
#include "windows/city/RankListWnd.h"
#include "world/Lord.h"

#include <algorithm>

using namespace ::testing;

namespace {

using Wnd = CRankListWnd;
// A plain int, so that it can stand beside the int tags in the paths below.
constexpr int kWnd = WndId::RankList;

// Builds one row as the server would send it. The place counts from zero and the value falls as it
// grows: place 0 has the value 1000, place 29 has 971. The name is given in UTF-8 but travels as
// GBK. Country 2 is Shu.
SSortItemContext Row(int place, std::string_view utf8, int country = 2)
{
    SSortItemContext row{};
    row.place = place;
    row.name = ToGbk(utf8);
    row.level = 40;
    row.country = country;
    row.occupation = 2;
    row.value = 1000 - place;
    return row;
}

class RankList : public CityJourney {
protected:
    static Wnd* Window() { return FindWnd<Wnd>(kWnd); }

    // Failures come back as a Result instead of ending the helper with an assertion, so the
    // calling test decides to stop.
    Result Open()
    {
        if (auto entered = EnterCity(); !entered)
            return entered;
        // The steward's gift floats over the city for a while after the arrival.
        if (auto welcomed = WaitForWelcomeGift(); !welcomed)
            return welcomed;
        // Cleared before the touch and not after the list arrives, because Asked must still find
        // the requests that opening the window sends.
        ClearSent();
        Tap({WndId::Menu, CMenuWnd::kRankings});
        // Window() is tested first: until the window exists there is no class from which RowTexts
        // could find its list.
        auto shown = WaitUntil([this] { return Window() && RowTexts(Wnd::kName).size() == kMostRankRows; });
        // The second answer, and the list's slide to its top.
        Settle();
        // Rows must be at rest before a test touches one or reads the offset.
        Wait(0.3);
        return shown;
    }

    /// The scroll view of the shown class.
    XScrollView* List() const { return Find<XScrollView>({kWnd, Wnd::kFirstPanel + Window()->GetClass() - 1, 1}); }

    /// One column of the rows, from the top.
    std::vector<std::string> RowTexts(int tag) const
    {
        // An absent window or list gives an empty column, which lets this be polled while the
        // window is still opening. A row without a label under the tag is skipped, so the result
        // can be shorter than the list.
        std::vector<std::string> texts;
        const XScrollView* view = Window() ? List() : nullptr;
        if (!view)
            return texts;
        std::vector<engine::Node*> rows(view->getContainer()->children().begin(),
                                        view->getContainer()->children().end());
        // A row's tag is its index from the top; the order of the container's children is not
        // relied on.
        std::ranges::sort(rows, {}, &engine::Node::tag);
        for (const engine::Node* row : rows)
            if (const auto* label = dynamic_cast<const XLabel*>(row->childByTag(tag)))
                texts.push_back(label->getString());
        return texts;
    }

    // Needs an open window, unlike RowTexts. Gives null when no row has that index.
    engine::Node* RowNode(int index) const
    {
        for (engine::Node* row : List()->getContainer()->children())
            if (row->tag() == index)
                return row;
        return nullptr;
    }

    // Counts whole messages that equal these bytes. The last four are the country as a
    // little-endian number: 02 00 00 00 is 2, and ff ff ff ff is -1, for all countries.
    int Asked(std::string_view hex) const { return static_cast<int>(std::ranges::count(Sent(), Hex(hex))); }
};

TEST_F(RankList, TheMenuOpensThePowerRankingOfAllCountries)
{
    ASSERT_TRUE(Open());
    // Asked as the window is made, and once more by the menu.
    EXPECT_EQ(Asked("11 14  ff ff ff ff"), 2);
    const std::vector<std::string> names = RowTexts(Wnd::kName);
    EXPECT_THAT(RowTexts(Wnd::kPlace), ElementsAre("1", "2", "3", _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _, _,
                                                   _, _, _, _, _, _, _, _, "30"));
    const std::string own = ToUtf8(Lord()->GetName());
    const auto at = std::ranges::find(names, own);
    ASSERT_NE(at, names.end()) << "the server ranks the player's lord among its own";
    // The own place comes in the answer's head, apart from the rows, so this checks that both
    // agree: a lord found at index 4 must read "第5名".
    EXPECT_EQ(Text({kWnd, Wnd::kOwnPlace}), Format("第%d名", static_cast<int>(at - names.begin()) + 1));
    EXPECT_TRUE(IsOpen({kWnd, Wnd::kFirstPanel}));
    EXPECT_FALSE(IsOpen({kWnd, Wnd::kFirstPanel + 1}));
    EXPECT_EQ(Window()->GetSelection(), -1) << "a new list starts with nobody chosen";
    Look("ranklist");
}

TEST_F(RankList, ACountryIsAskedForOnceAndThenShownFromWhatWasKept)
{
    ASSERT_TRUE(Open());
    ClearSent();
    Tap({kWnd, Wnd::kCountryButtons + 2});
    EXPECT_EQ(Asked("11 14  02 00 00 00"), 1);
    // The answer is awaited in the store, under class 1 and country 2, since until then the rows
    // still belong to all countries.
    EXPECT_TRUE(WaitUntil([] { return Window()->Cached(1, 2) != nullptr; }));
    const std::vector<std::string> shu = RowTexts(Wnd::kCountry);
    ASSERT_FALSE(shu.empty());
    EXPECT_THAT(shu, Each(Eq("蜀国")));

    ClearSent();
    Tap({kWnd, Wnd::kCountryButtons});
    EXPECT_THAT(Sent(), IsEmpty()) << "the list of all countries was kept";
    EXPECT_EQ(RowTexts(Wnd::kName).size(), kMostRankRows);
    // What was sent is not cleared again, so the check below covers both returns to a kept list.
    Tap({kWnd, Wnd::kCountryButtons + 2});
    EXPECT_THAT(Sent(), IsEmpty()) << "and so was Shu's";
    EXPECT_THAT(RowTexts(Wnd::kCountry), Each(Eq("蜀国")));

    // A tab always asks, for the country held.
    Tap({kWnd, Wnd::kClasses, 3});
    // The country chosen under the first class carries over to the third, whose panel is
    // kFirstPanel + 2.
    EXPECT_EQ(Asked("11 28  02 00 00 00"), 1);
    EXPECT_TRUE(WaitUntil([this] { return IsOpen({kWnd, Wnd::kFirstPanel + 2}); }));
    EXPECT_FALSE(IsOpen({kWnd, Wnd::kFirstPanel}));
    Tap({kWnd, Wnd::kCountryButtons});
    EXPECT_EQ(Asked("11 28  ff ff ff ff"), 1);
    // The list slides to its top.
    Wait(0.5);
    // The least offset shows the top of the list, because y grows upwards in the container.
    EXPECT_FLOAT_EQ(List()->getContentOffset().y, List()->minContainerOffset().y);
    Look("ranklist-reputation");
}

TEST_F(RankList, GoldSpentRanksTheLordByWhatItHasPaid)
{
    ASSERT_TRUE(Open());
    server::Lord& lord = GetLord();
    lord.SetProp(en_Creature_PropID_HoldGold, 100000);
    // Of 100000 gold 99000 is paid and 1000 remains, so the value of 99000 below can only be what
    // was spent, not what is held.
    ASSERT_TRUE(lord.Pay(en_Creature_PropID_HoldGold, 99000));
    Settle();
    ClearSent();
    Tap({kWnd, Wnd::kClasses, 4});
    EXPECT_EQ(Asked("11 24  ff ff ff ff"), 1);
    EXPECT_TRUE(WaitUntil([this] { return IsOpen({kWnd, Wnd::kFirstPanel + 3}); }));
    EXPECT_EQ(RowTexts(Wnd::kName).front(), ToUtf8(lord.Name()));
    EXPECT_EQ(RowTexts(Wnd::kValue).front(), "99000");
    EXPECT_EQ(Text({kWnd, Wnd::kOwnPlace}), "第1名");
    // The greatest place that a server may name is shown as it is.
    Push(MainId::Sort, SortMsg::Power, SRankListHead{kAllCountries, INT32_MAX}, Row(INT32_MAX, "末"));
    EXPECT_EQ(Text({kWnd, Wnd::kOwnPlace}), "第2147483648名");
    EXPECT_THAT(RowTexts(Wnd::kPlace), ElementsAre("2147483648"));
}

TEST_F(RankList, TwoTouchesOnARowOpenThePopUpWithItsName)
{
    ASSERT_TRUE(Open());
    const std::vector<std::string> names = RowTexts(Wnd::kName);
    const std::string own = ToUtf8(Lord()->GetName());
    // The own row never opens the pop-up, so the second row is taken when the lord leads the list.
    const int other = names[0] == own ? 1 : 0;
    Tap(RowNode(other));
    EXPECT_EQ(Window()->GetSelection(), other);
    EXPECT_FALSE(FindWnd<CChatFriendWnd>(WndId::ChatFriend));
    Tap(RowNode(other));
    ASSERT_TRUE(FindWnd<CChatFriendWnd>(WndId::ChatFriend));
    EXPECT_EQ(FindWnd<CChatFriendWnd>(WndId::ChatFriend)->GetName(), ToGbk(names[other]));
    // Closed here so that the last check of the test cannot find this pop-up still open.
    CloseWnd(WndId::ChatFriend);
    Settle();

    // The own row opens nothing.
    const auto at = std::ranges::find(names, own);
    ASSERT_NE(at, names.end());
    List()->setContentOffset({0, 0});
    // A list of the own row alone puts it at index 0, wherever the server had ranked it. A new
    // list also drops the selection, so two touches are needed again.
    Push(MainId::Sort, SortMsg::Power, SRankListHead{kAllCountries, 0}, Row(0, own, 1));
    Tap(RowNode(0));
    Tap(RowNode(0));
    EXPECT_FALSE(FindWnd<CChatFriendWnd>(WndId::ChatFriend));
}

TEST_F(RankList, MalformedAnswersAreDropped)
{
    ASSERT_TRUE(Open());
    const std::vector<std::string> before = RowTexts(Wnd::kName);

    // Rows that are not whole: only the own place is kept, and nothing is redrawn.
    Push(Pack(SMessageHead{MainId::Sort, SortMsg::Power}, SRankListHead{kAllCountries, 4}, Row(0, "甲"), Row(1, "乙"),
              uint8_t{0}));
    EXPECT_EQ(RowTexts(Wnd::kName), before);
    EXPECT_EQ(Window()->OwnPlace(1), 4);
    // An answer for another country than the one held, and one too short for its head.
    Push(MainId::Sort, SortMsg::Power, SRankListHead{3, 0}, Row(0, "丙"));
    Push(Hex("11 15  ff ff"));
    EXPECT_EQ(RowTexts(Wnd::kName), before);

    // Thirty-one rows show thirty; an unranked lord reads "无".
    std::vector<SSortItemContext> rows;
    // Places 0 to 30 make one row too many. The last one shown must be "第29人", and "第30人" is cut
    // off.
    for (int place = 0; place < 31; ++place)
        rows.push_back(Row(place, Format("第%d人", place)));
    // The longest name that a lord may take is drawn smaller, to end before the country.
    rows[0].name = "司马长风东方不败独孤"_gbk;
    // An own place of -1 means unranked; 0 would already be the first place.
    Push(MainId::Sort, SortMsg::Power, SRankListHead{kAllCountries, -1}, rows);
    // Measures the drawn text in world coordinates, so that any scaling counts and two columns can
    // be compared.
    const auto box = [this](int tag) {
        const auto* label = dynamic_cast<const XLabel*>(RowNode(0)->childByTag(tag));
        return label ? label->GetTrueTypeLabel()->worldBoundingBox() : engine::Rect{};
    };
    EXPECT_LT(box(Wnd::kName).maxX(), box(Wnd::kCountry).minX());
    Wait(0.5);
    Look("ranklist-long-name");
    EXPECT_EQ(RowTexts(Wnd::kName).size(), 30u);
    EXPECT_EQ(RowTexts(Wnd::kName).back(), "第29人");
    EXPECT_EQ(Text({kWnd, Wnd::kOwnPlace}), "无");
    // A head without rows is a valid answer, not a malformed one: it empties the list and still
    // sets the own place.
    Push(MainId::Sort, SortMsg::Power, SRankListHead{kAllCountries, 0});
    EXPECT_THAT(RowTexts(Wnd::kName), IsEmpty());
    EXPECT_EQ(Text({kWnd, Wnd::kOwnPlace}), "第1名");
    // The greatest place that a server may name is shown as it is.
    Push(MainId::Sort, SortMsg::Power, SRankListHead{kAllCountries, INT32_MAX}, Row(INT32_MAX, "末"));
    EXPECT_EQ(Text({kWnd, Wnd::kOwnPlace}), "第2147483648名");
    EXPECT_THAT(RowTexts(Wnd::kPlace), ElementsAre("2147483648"));
}

} // namespace
