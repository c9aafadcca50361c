#include "WndId.h"
#include "protocol/Properties.h"
#include "server/Lord.h"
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

    // The news runs twice, and then the strip goes.
    EXPECT_TRUE(WaitUntil([this] { return !IsOpen({WndId::RollMsg}); }));
}

} // namespace
