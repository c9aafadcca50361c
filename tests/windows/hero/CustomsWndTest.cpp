#include "windows/hero/CustomsWnd.h"

#include <gtest/gtest.h>

namespace {

TEST(CustomsWnd, TheLastDigitOfAGateIdGivesItsPageAndSlot)
{
    const struct {
        int gate;
        int page;
        int slot;
    } cases[] = {{3901, 0, 1}, {3905, 0, 5}, {3906, 1, 1}, {3909, 1, 4}, {3910, 1, 5}, {1131, 0, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(CCustomsWnd::SlotOf(c.gate), std::pair(c.page, c.slot)) << c.gate;
}

TEST(CustomsWnd, ARatingOfOneIsFiveStarsAndAnythingOutsideOneToFiveIsNone)
{
    const std::pair<int, int> cases[] = {{1, 5}, {2, 4}, {5, 1}, {0, 0}, {6, 0}, {-1, 0}, {255, 0}};
    for (const auto& [rating, stars] : cases)
        EXPECT_EQ(CCustomsWnd::StarsOf(rating), stars) << rating;
}

} // namespace
