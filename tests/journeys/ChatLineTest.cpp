/*
 * Feeds chat markup straight to a line view and checks the children it builds. Show opens a bare
 * window and hangs the view in it; Run then picks one child for the checks. Touches go through
 * that window, so a link's request turns up among what the client has sent.
 */
#include "core/text/Gbk.h"
#include "server/Lord.h"
#include "server/Session.h"
#include "tests/support/Journey.h"
#include "ui/widgets/XLabelView.h"
#include "ui/widgets/XLineItem.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::Not;

namespace {

constexpr int kBoard = 150;

class ChatLine : public Journey {
protected:
    /// Lays the line out on a window of its own, along the bottom of the screen.
    XLabelView* Show(const std::string& utf8Markup)
    {
        GetSession().ShowWindow(R"(<b id="150" r="0,0,1024,640"/>)");
        EXPECT_TRUE(WaitUntil([this] { return IsOpen({kBoard}); }));
        const auto view = XLabelView::Create();
        view->SetWndTraits(WndTraits::Enabled, true);
        view->parserText(ToGbk(utf8Markup));
        view->setPosition({100, 100});
        Find({kBoard})->addChild(view, 0, 1);
        return view.get();
    }

    // Counts children from 0, and n must be below their number. A child that is no line item comes
    // back as null.
    static const XLineItem* Run(const XLabelView* view, int n)
    {
        return dynamic_cast<const XLineItem*>(view->children()[static_cast<size_t>(n)].get());
    }
};

TEST_F(ChatLine, TheLordReadsItselfAsMeWithoutAVipMark)
{
    ASSERT_TRUE(EnterCity());
    const XLabelView* view = Show("<msg><ch>世界</ch><S vip='5'>" + ToUtf8(GetLord().Name()) + "</S><t>出征</t></msg>");
    ASSERT_EQ(view->children().size(), 3u);
    EXPECT_EQ(Run(view, 1)->GetLabel()->getString(), "我");
    EXPECT_EQ(Run(view, 1)->children().size(), 1u) << "a mark beside the name's own label";
}

TEST_F(ChatLine, ALinkSendsItsRequestOnlyForATouchThatDidNotSlide)
{
    ASSERT_TRUE(EnterCity());
    const XLabelView* view = Show("<msg><ch>世界</ch><lk url='37?1=5'>点此报名</lk></msg>");
    const engine::Point link = Run(view, 1)->toWorld(Run(view, 1)->contentSize().center());
    // The slide starts at the very point tapped afterwards, so only the movement of 30 tells the
    // two touches apart.
    ClearSent();
    Drag(link, link + engine::Point{30, 0});
    EXPECT_THAT(Requests(), Not(Contains("37?1=5")));
    TapAt(link);
    EXPECT_THAT(Requests(), Contains("37?1=5"));
}

} // namespace
