/*
 * Checks how lists of fixed-size records are decoded from raw bytes, above all where the input is
 * cut short or runs on. The decoders differ in strictness: headed rows need a whole number of
 * records, counted and leading rows keep those that are whole, and a tagged record must fill its
 * input exactly.
 */
#include "protocol/Wire.h"
#include "tests/support/Hex.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

#pragma pack(push, 1)
// Three bytes on the wire; without the packing, `value` would be aligned and the size would be 4.
// The comparison is there for the matchers.
struct SPair {
    uint8_t kind;
    uint16_t value;
    friend bool operator==(const SPair&, const SPair&) = default;
};
#pragma pack(pop)
static_assert(sizeof(SPair) == 3);

TEST(WireLists, AHeadKeepsItsRecordsOnlyWhenAWholeNumberFollows)
{
    const auto list = DecodeHeadedRows<int32_t, SPair>(Hex("feffffff 010200 030400"));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->head, -2);
    EXPECT_THAT(*list->rows, ElementsAre(SPair{1, 2}, SPair{3, 4}));

    // Four bytes follow the head, one record and a third of the next. The result still stands with
    // its head, and only `rows` is empty.
    const auto cut = DecodeHeadedRows<int32_t, SPair>(Hex("05000000 010200 03"));
    ASSERT_TRUE(cut) << "the head is whole";
    EXPECT_EQ(cut->head, 5);
    EXPECT_FALSE(cut->rows) << "a record cut short";

    // Nothing after the head is a whole number of records, zero, so `rows` is present and holds
    // none.
    const auto bare = DecodeHeadedRows<int32_t, SPair>(Hex("05000000"));
    ASSERT_TRUE(bare && bare->rows);
    EXPECT_THAT(*bare->rows, testing::IsEmpty());

    EXPECT_FALSE((DecodeHeadedRows<int32_t, SPair>(Hex("050000"))));
}

TEST(WireLists, ACountByteNamesAtMostTheRecordsThatAreWhole)
{
    struct Case {
        const char* bytes;
        uint8_t count;
        std::vector<SPair> rows;
    };
    const Case cases[] = {
        {"02 010200 030400 050600", 2, {{1, 2}, {3, 4}}}, // what lies past the count is not read
        {"03 010200 0304", 3, {{1, 2}}},                  // nor a record cut short
        {"00 010200", 0, {}},
        {"ff", 255, {}},
    };
    for (const Case& each : cases) {
        const auto list = DecodeCountedRows<SPair>(Hex(each.bytes));
        ASSERT_TRUE(list) << each.bytes;
        // `count` is the byte as sent, even when fewer records follow: ff gives 255 with no rows.
        EXPECT_EQ(list->count, each.count) << each.bytes;
        EXPECT_EQ(list->rows, each.rows) << each.bytes;
    }
    EXPECT_FALSE(DecodeCountedRows<SPair>({})) << "no count byte";
}

TEST(WireLists, LeadingRecordsStopAtTheLastWholeOne)
{
    // Ten bytes hold two numbers of four; the two left over are ignored.
    EXPECT_THAT(DecodeLeadingRows<int32_t>(Hex("01000000 ffffffff 0200")), ElementsAre(1, -1));
    EXPECT_THAT(DecodeLeadingRows<int32_t>(Hex("010203")), testing::IsEmpty());
}

TEST(WireLists, ATaggedRecordIsTakenOnlyWithItsTagAndAlone)
{
    // The value's bytes 08 09 are read low byte first, as 0x0908.
    EXPECT_EQ(DecodeTagged<SPair>(Hex("03 070809"), 3), (SPair{7, 0x0908}));
    EXPECT_FALSE(DecodeTagged<SPair>(Hex("01 070809"), 3)) << "another tag";
    EXPECT_FALSE(DecodeTagged<SPair>(Hex("03 0708"), 3)) << "cut short";
    EXPECT_FALSE(DecodeTagged<SPair>(Hex("03 070809 00"), 3)) << "with more after it";
    EXPECT_FALSE(DecodeTagged<SPair>({}, 3));
}

} // namespace
