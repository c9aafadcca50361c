#include "SceneTag.h"
#include "core/text/Gbk.h"
#include "protocol/Properties.h"
#include "protocol/WndId.h"
#include "server/Lord.h"
#include "tests/support/Hex.h"
#include "tests/support/Journey.h"
#include "windows/city/MenuWnd.h"

#include <algorithm>

namespace {

/// The window's place in its desktop's drawing order: a later window is drawn over an earlier one.
std::ptrdiff_t DrawingPlace(const engine::Node* window)
{
    const auto& windows = window->parent()->children();
    return std::ranges::find(windows, window, &engine::Ref<engine::Node>::get) - windows.begin();
}

class News : public Journey {};

TEST_F(News, TheCityRunsTheNewsAndGreetsAFirstVisitWithAGiftThatFloatsUp)
{
    ASSERT_TRUE(EnterCity());
    const int silver = GetLord().Prop(en_Creature_PropID_HoldSilver);

    EXPECT_TRUE(WaitForText("已入城，城中百姓夹道相迎！"));
    EXPECT_TRUE(Shows({WndId::RollMsg}, "【捷报】"));
    EXPECT_TRUE(WaitForText("初到洛阳，总管奉上薄礼一份"));
    for (const char* award : {"X2000", "X50", "青铜长戈"})
        EXPECT_TRUE(WaitForText(award)) << award;
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_HoldSilver), silver + 2000);

    // The news runs once, and then the strip goes.
    EXPECT_TRUE(WaitUntil([this] { return !IsOpen({WndId::RollMsg}); }));
}

TEST_F(News, TheNewsRunsOnUnderTheWindowsThatOpenOverTheCity)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(WaitUntil([this] { return Shows({WndId::RollMsg}, "【捷报】"); }));
    Tap({WndId::Menu, CMenuWnd::kHero});
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::HeroAttr); }));
    Look("news-under-hero");

    const engine::Node* news = Find(WndId::RollMsg);
    ASSERT_TRUE(news && IsOpen(WndId::RollMsg)) << "the news still runs";
    for (const int window : {WndId::Menu, WndId::HeroAttr, WndId::ActorAttr})
        EXPECT_LT(DrawingPlace(news), DrawingPlace(Find(window))) << "window " << window;
}

TEST_F(News, TheNewsRunsUnderTheExpeditionMap)
{
    ASSERT_TRUE(EnterCity());
    Tap({WndId::Menu, CMenuWnd::kExpedition});
    ASSERT_TRUE(
        WaitUntil([this] { return SceneTag() == en_NodeIdentify_ExpedtionScene && IsOpen(WndId::ExpeditionMap); }));
    // Action 0x1033 on the roll line's channel, run once.
    Push(Pack(Bytes(Hex("05 05")), GetLord().uid, Bytes(Hex("33 10  01 00 00 00  03 00 00 00  08 00 00 00")),
              TextBytes(ToGbk("远征捷报"))));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(WndId::RollMsg); }));
    EXPECT_LT(DrawingPlace(Find(WndId::RollMsg)), DrawingPlace(Find(WndId::ExpeditionMap)));
}

TEST_F(News, ASystemMessageFloatsAsItsChannelSays)
{
    ASSERT_TRUE(EnterCity());
    const auto system = [this](std::string_view head, std::string_view text) {
        Push(Pack(Bytes(Hex("05 05")), GetLord().uid, Bytes(Hex(head)), TextBytes(ToGbk(text))));
    };
    // Action 0x1033: a count, the channel and the text's length, then the text.
    system("33 10  00 00 00 00  02 00 00 00  16 00 00 00", R"(<A type="8" num="77"/>)");
    EXPECT_TRUE(WaitForText("X77"));
    system("33 10  00 00 00 00  01 00 00 00  04 00 00 00", "军令");
    EXPECT_TRUE(WaitForText("军令"));
    // A length beyond the message reads to its end; an unknown channel shows nothing.
    system("33 10  00 00 00 00  01 00 00 00  ff 00 00 00", "粮草");
    EXPECT_TRUE(WaitForText("粮草"));
    system("33 10  00 00 00 00  09 00 00 00  04 00 00 00", "兵器");
    Wait(1);
    EXPECT_FALSE(Shows("兵器"));
}

} // namespace
