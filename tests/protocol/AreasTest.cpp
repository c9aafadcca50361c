/*
 * Checks the layout of the area records against bytes written by hand: each record is packed in
 * wire order, decoded, and compared field by field. Numbers stand low byte first, and names fill
 * fields of fixed width made by Name.
 */
#include "protocol/Areas.h"
#include "tests/support/Hex.h"

#include <gtest/gtest.h>

namespace {

// A name field is 33 bytes, the rest of it zeros: "Cao" is three letters and thirty zeros. The
// text must not be longer than the field, as the copy does not check.
Buffer Name(std::string_view text)
{
    Buffer field(33, 0);
    std::copy(text.begin(), text.end(), field.begin());
    return field;
}

TEST(AreaRecords, AnAreaAndAMoveInResultDecodeFieldByFieldAtTheirExactLength)
{
    // area 7, "Luoyang", city level 50, 2000, 15%, rich, 150%
    const Buffer info = Pack(Hex("07000000"), Name("Luoyang"), Hex("32000000 d0070000 0f000000 03000000 96000000"));
    const auto area = Decode<SAreaInfoContext>(info);
    ASSERT_TRUE(area);
    // The unary plus passes a copy of the field's value to the macro, which would otherwise bind a
    // reference to the field itself.
    EXPECT_EQ(+area->areaId, 7);
    EXPECT_EQ(area->name.View(), "Luoyang");
    EXPECT_EQ(+area->cityLevel, 50);
    EXPECT_EQ(+area->figureA, 2000);
    EXPECT_EQ(+area->percentB, 15);
    EXPECT_EQ(+area->landKind, AreaLand::Rich);
    EXPECT_EQ(+area->percentC, 150);
    // The record is 4 + 33 + 20 = 57 bytes, so 56 are one too few.
    EXPECT_FALSE(Decode<SAreaInfoContext>(Bytes(info).first(56)));

    const auto result = Decode<SMoveInAreaResult>(Hex("05000000 0b000000 ffffffff"));
    ASSERT_TRUE(result);
    EXPECT_EQ(+result->code, 5);
    EXPECT_EQ(+result->areaId, 11);
    EXPECT_EQ(+result->extra, -1);
}

TEST(AreaRecords, AnOreLocationFreeOrHeldDecodesWithItsCells)
{
    const auto free = Decode<SAreaOreLocDetail>(Pack(Hex("02"), Name("Mine"), Hex("2c010000")));
    ASSERT_TRUE(free);
    EXPECT_EQ(+free->kind, OreKind::Silver);
    EXPECT_EQ(free->info.name.View(), "Mine");
    EXPECT_EQ(+free->info.outputPerHour, 300);

    Buffer cells;
    for (uint8_t cell = 0; cell < 9; ++cell) {
        // A cell is 43 bytes: two flags, a four-byte image id and 37 bytes of filler that no check
        // reads.
        const Buffer one = Pack(uint8_t{1}, uint8_t(cell % 2), int32_t{100 + cell}, Buffer(37, 0xee));
        cells.insert(cells.end(), one.begin(), one.end());
    }
    // gold, holder 42 "Cao", 9, Wu, 3600 s, 500/h, 8, online, 7, "Second"
    const Buffer held =
        Pack(Hex("03 2a000000"), Name("Cao"), Hex("09000000 03000000 100e0000 f4010000 08000000 01000000 07000000"),
             Name("Second"), cells);
    // 99 bytes come before the cells, and nine cells of 43 make 387.
    ASSERT_EQ(held.size(), 486u);
    const auto ore = Decode<SAreaOreLocOccupant>(held);
    ASSERT_TRUE(ore);
    EXPECT_EQ(+ore->kind, OreKind::Gold);
    EXPECT_EQ(+ore->holderId, 42);
    EXPECT_EQ(ore->holderName.View(), "Cao");
    EXPECT_EQ(+ore->figureA, 9);
    EXPECT_EQ(+ore->country, 3);
    EXPECT_EQ(+ore->secondsLeft, 3600);
    EXPECT_EQ(+ore->outputPerHour, 500);
    EXPECT_EQ(+ore->figureB, 8);
    EXPECT_EQ(+ore->online, 1);
    EXPECT_EQ(+ore->figureC, 7);
    EXPECT_EQ(ore->secondName.View(), "Second");
    EXPECT_EQ(+ore->cells[0].released, 1);
    EXPECT_EQ(+ore->cells[1].unlocked, 1);
    // Cell 8 was given 100 + 8; finding it there shows that the eight cells before it have the
    // right size.
    EXPECT_EQ(+ore->cells[8].imageId, 108);
}

} // namespace
