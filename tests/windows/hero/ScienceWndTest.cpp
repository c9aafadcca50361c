/*
 * Checks the hint that names the level of the next hero slot, and the effect a science shows per
 * level.
 */
#include "windows/hero/ScienceWnd.h"
#include "core/text/Gbk.h"

#include <gtest/gtest.h>

namespace {

TEST(ScienceWnd, TellsAtWhichLevelTheNextHeroSlotOpens)
{
    // Science 501 already opens a slot at level 2, the others shown wait for 5; from level 10 on
    // the text is empty.
    const struct {
        int science;
        int level;
        const char* text;
    } cases[] = {
        {500, 1, "下个武将位将于5级开启"},
        {501, 1, "下个武将位将于2级开启"},
        {502, 1, "下个武将位将于5级开启"},
        {503, 2, "下个武将位将于5级开启"},
        {507, 9, "下个武将位将于10级开启"},
        {500, 10, ""},
        {504, 12, ""},
        {101, 1, ""},
        {508, 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToUtf8(HeroSlotText(c.science, c.level)), c.text) << c.science << " at " << c.level;
}

TEST(ScienceWnd, TheLastFourFormationsShareTheirEffectOverFortyEightLevels)
{
    // 480 / 48 is 10, and 47 / 48 drops to 0 in whole numbers.
    EXPECT_EQ(EffectPerLevel(505, 480), 10);
    EXPECT_EQ(EffectPerLevel(504, 47), 0);
    EXPECT_EQ(EffectPerLevel(503, 480), 480);
    EXPECT_EQ(EffectPerLevel(101, 10), 10);
}

} // namespace
