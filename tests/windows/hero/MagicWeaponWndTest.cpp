#include "windows/hero/MagicWeaponWnd.h"
#include "core/text/Gbk.h"

#include <gtest/gtest.h>

namespace {

TEST(MagicWeaponWnd, LevelsOneToFiveHaveNumeralsAndOthersShowAsDigits)
{
    const std::pair<int, const char*> cases[] = {{1, "一"}, {3, "三"}, {5, "五"}, {0, "0"}, {6, "6"}, {-2, "-2"}};
    for (const auto& [level, shown] : cases)
        EXPECT_EQ(ToUtf8(CMagicWeaponWnd::LevelNumeral(level)), shown) << level;
}

} // namespace
