#include "core/text/Gbk.h"
#include "protocol/Properties.h"
#include "protocol/WndId.h"
#include "server/Lord.h"
#include "tests/support/Hex.h"
#include "tests/support/Journey.h"

namespace {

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
