/*
 * Checks the price pair the shop asks for a kind of soul and the jar that a random number picks.
 */
#include "windows/hero/GhostShopWnd.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(GhostShopWnd, PricesFollowTheKindAndTheBigJarsFactor)
{
    // Blue pays 100 and 20, purple 150 and 30; the last number, 10, multiplies both prices for a
    // big jar.
    constexpr SGhostTreasuryInit kCosts{100, 150, 20, 30, 10};
    const struct {
        int kind;
        bool bigJar;
        std::pair<int, int> prices;
    } cases[] = {
        {SoulKind::Blue, false, {100, 20}},    {SoulKind::Purple, false, {150, 30}},
        {SoulKind::Purple, true, {1500, 300}}, {SoulKind::Blue, true, {1000, 200}},
        {SoulKind::None, true, {0, 0}},        {3, false, {0, 0}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(CGhostShopWnd::PricesOf(kCosts, each.kind, each.bigJar), each.prices) << each.kind << each.bigJar;

    // A factor past reason asks for the most there is, not for a price that wrapped round.
    constexpr int kMost = std::numeric_limits<int32_t>::max();
    EXPECT_EQ(CGhostShopWnd::PricesOf({kMost, 1, kMost, 1, 3}, SoulKind::Blue, true), std::pair(kMost, kMost));
}

TEST(GhostShopWnd, TheHammerPicksAJarFromTheWholeRangeOfChance)
{
    // One twenty-fifth of the 2^31 possible numbers, rounded down from 85899345.92. The lost
    // fraction grows to 6.44 at seven parts, so the rows add 10 to land surely past a border.
    constexpr long kFifth = (1L << 31) / 25;
    const std::pair<long, int> cases[] = {
        {0, 0}, {kFifth - 1, 0}, {kFifth + 10, 1}, {7 * kFifth + 10, 2}, {(1L << 31) - 1, 4},
    };
    for (const auto& [random, jar] : cases)
        EXPECT_EQ(CGhostShopWnd::RandomJarOf(random), jar) << random;
}

} // namespace
