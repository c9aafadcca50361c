#include "core/text/Gbk.h"
#include "server/Session.h"
#include "tests/support/Journey.h"
#include "ui/scene/LoadLayer.h"

#include <gmock/gmock.h>

using namespace ::testing;

namespace {

constexpr int kWindow = 7;
enum Control { kTitle = 1, kSignUp = 2, kRules = 3, kPrize = 4, kNotice = 5 };

class ServerWindow : public Journey {
protected:
    /// The server sends a window description, written here in UTF-8.
    void Receive(std::string_view xml)
    {
        GetSession().ShowWindow(ToGbk(xml));
        Settle();
    }

    static bool Waiting() { return CTransitionLayer::Running(CShamLoadLayer::kShamTag) != nullptr; }
};

TEST_F(ServerWindow, ShowsWhatItDescribesAndItsLinksAskTheServer)
{
    ASSERT_TRUE(EnterCity());
    Receive("<b id='7' r='205,173,614,294' s='9001'>"
            "<h id='1' r='307,250,0,0' c='校场比武' fs='28' fc='90,30,20'/>"
            "<af id='2' r='200,120,0,0' c='报名' fs='24' eu='555?1=3'/>"
            "<af id='3' r='400,120,0,0' c='规则' fs='24'/>"
            "<an id='4' r='40,150,68,68' s='4001'/>"
            "<af id='5' r='400,60,0,0' c='须知' fs='24' bu='556' cu='557'/></b>");
    ASSERT_TRUE(IsOpen({kWindow}));
    EXPECT_TRUE(Shows({kWindow, kTitle}, "校场比武"));
    EXPECT_EQ(Picture({kWindow}), "common/wnd_bg_614.png");
    EXPECT_EQ(Picture({kWindow, kPrize}), "goods/weapon1.png");

    // A link without a message for the end of a touch asks nothing, and nothing waits for an answer.
    ClearSent();
    Tap({kWindow, kRules});
    EXPECT_THAT(Requests(), IsEmpty());
    EXPECT_FALSE(Waiting());

    // The practice server knows no such request: it says so, and that ends the wait.
    Tap({kWindow, kSignUp});
    EXPECT_THAT(Requests(), ElementsAre("555?1=3"));
    ASSERT_TRUE(WaitForText("未知的请求 555?1=3"));
    ASSERT_TRUE(WaitUntil([] { return !Waiting(); }));

    // A finger that comes down on a link asks at once, and asks again when it slides off.
    ClearSent();
    Drag(TagPath{kWindow, kNotice}, engine::Point{0, 200});
    EXPECT_THAT(Requests(), ElementsAre("556", "557"));
    ASSERT_TRUE(WaitUntil([] { return !Waiting(); }));

    // A window with the same id takes the place of the first.
    Receive("<b id='7' r='300,200,400,200' s='9001'><h id='1' r='200,100,0,0' c='比武已结束' fs='26'/></b>");
    Step(2);
    EXPECT_TRUE(Shows({kWindow, kTitle}, "比武已结束"));
    EXPECT_FALSE(Shows("校场比武"));
}

TEST_F(ServerWindow, BrokenOrOverdeepDescriptionsShowNothingAndHarmNothing)
{
    ASSERT_TRUE(EnterCity());
    std::string deep = "<b id='9'>";
    for (int level = 0; level < 5000; ++level)
        deep += "<y>";
    for (const std::string& broken : {std::string("<b id='8'><h c='半"), std::string("\x81\x82<<>>"), deep}) {
        Receive(broken);
        EXPECT_FALSE(IsOpen({8}));
        EXPECT_FALSE(IsOpen({9}));
    }

    // The link still works, and so does the builder.
    Receive("<b id='9' r='0,0,300,100'><h id='1' r='150,50,0,0' c='仍然无恙'/></b>");
    EXPECT_TRUE(Shows({9, 1}, "仍然无恙"));
}

} // namespace
