/*
 * Reads rank list answers written as hex, whole and cut at several points, to show that the head
 * and the rows are judged apart. Numbers are little-endian, so 02010000 is 0x0102.
 */
#include "windows/city/RankListAnswer.h"
#include "tests/support/Hex.h"

#include <gmock/gmock.h>

namespace {

/// A row of place 0, lord 0x0102 "ab", level 9, head 3, country 2, warrior, VIP 1, value 0x1000.
std::string Row()
{
    // The name fills 33 bytes: two letters and 31 zeros.
    return "00000000 02010000 6162" + std::string(size_t{31} * 2, '0')
           + " 09000000 03000000 02000000 01000000 01000000 00100000";
}

TEST(RankListAnswer, TheHeadCountsEvenWhenItsRowsAreCutShort)
{
    const auto answer = ReadRankListAnswer(Hex("02000000 04000000" + Row() + Row()));
    EXPECT_EQ(answer.country, 2);
    EXPECT_EQ(answer.ownPlace, 4);
    ASSERT_TRUE(answer.rows);
    ASSERT_EQ(answer.rows->size(), 2u);
    const SSortItemContext& row = answer.rows->front();
    EXPECT_EQ(int32_t{row.actorId}, 0x0102);
    EXPECT_EQ(row.name.Text(), "ab");
    EXPECT_EQ(int32_t{row.country}, 2);
    EXPECT_EQ(int32_t{row.value}, 0x1000);

    struct Case {
        std::string bytes;
        int32_t country;
        int32_t ownPlace;
        bool rows;
    };
    // One byte after two whole rows spoils the rows but not the head. A number that is cut short
    // reads as 0, as "0500" does for the own place. A head with nothing behind it is a list
    // without rows, not a failure.
    const Case cases[] = {
        {"ffffffff ffffffff" + Row() + Row() + "00", -1, -1, false}, // the own place still counts
        {"ffffffff 0500", -1, 0, false},
        {"030000", 0, 0, false},
        {"01000000 00000000", 1, 0, true},
    };
    for (const Case& each : cases) {
        const auto cut = ReadRankListAnswer(Hex(each.bytes));
        EXPECT_EQ(cut.country, each.country) << each.bytes;
        EXPECT_EQ(cut.ownPlace, each.ownPlace) << each.bytes;
        EXPECT_EQ(cut.rows.has_value(), each.rows) << each.bytes;
    }
}

} // namespace
