/*
 * Checks the star count of a fight's grade and the places of its prize cells.
 */
#include "windows/hero/FightResultWnd.h"

#include <gtest/gtest.h>

namespace {

TEST(FightResultWnd, TheBestGradeHasFiveStarsAndOnlyWinsHaveAny)
{
    const std::pair<int, int> cases[] = {{1, 5}, {2, 4}, {5, 1}, {0, 0}, {-1, 0}, {6, 0}, {9, 0}};
    for (const auto& [grade, stars] : cases)
        EXPECT_EQ(CFightResultWnd::StarsOf(grade), stars) << grade;
}

TEST(FightResultWnd, PrizeGoodsStandCentredOnTheWindow)
{
    // Cells stand 205 apart around 476: two lie 102.5 to either side, at 373.5 and 578.5.
    const std::pair<int, std::vector<float>> cases[] = {
        {0, {}}, {1, {476}}, {2, {373.5f, 578.5f}}, {4, {168.5f, 373.5f, 578.5f, 783.5f}}};
    for (const auto& [count, xs] : cases)
        EXPECT_EQ(CFightResultWnd::GoodsCellXs(count), xs) << count;
}

} // namespace
