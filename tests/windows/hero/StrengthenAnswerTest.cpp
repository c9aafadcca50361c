/*
 * Decodes strengthen answers from raw bytes and checks how much of each is accepted.
 */
#include "windows/hero/StrengthenAnswer.h"
#include "tests/support/Hex.h"

#include <gmock/gmock.h>

namespace {

TEST(StrengthenAnswer, ADoneAnswerBringsItsWholeRecordAndAnErrorOnlyItsCode)
{
    // Kind 01, code 1 in two bytes, an eight-byte uid with its low byte first, then the outcome.
    // The ff behind it does not spoil the reading.
    const auto done = ReadStrengthenAnswer(Hex("01 0100 0807060504030201 01 ff"));
    ASSERT_TRUE(done && done->result);
    EXPECT_EQ(done->code, StrengthenCode::Done);
    EXPECT_EQ(Uid{done->result->goodsUid}, 0x0102030405060708u);
    EXPECT_EQ(done->result->outcome, StrengthenOutcome::Rose);

    // 1 + 2 + 8 bytes: the outcome is absent, so the code stands without a result.
    const auto cut = ReadStrengthenAnswer(Hex("01 0100 0807060504030201"));
    ASSERT_TRUE(cut) << "eleven bytes: the code is read";
    EXPECT_FALSE(cut->result) << "but the record is not whole";

    const auto refused = ReadStrengthenAnswer(Hex("01 0700"));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->code, StrengthenCode::CoolingDown);
    EXPECT_FALSE(refused->result);

    EXPECT_FALSE(ReadStrengthenAnswer(Hex("01 01"))) << "too short for the code";
    EXPECT_FALSE(ReadStrengthenAnswer(Hex("03 0100 0807060504030201 01"))) << "a magic weapon's answer";
}

} // namespace
