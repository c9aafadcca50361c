/*
 * Feeds reports on a lord's master and prisoners to three readers, which differ in how they treat
 * records that are cut short or too many. The records are built as hex with little-endian numbers,
 * so 2c010000 is 300.
 */
#include "windows/city/VassalReports.h"
#include "tests/support/Hex.h"

#include <gmock/gmock.h>

namespace {

// Pads the hex digits with zeros to a field of 33 bytes. The hex must hold no spaces, since its
// length is counted in digits.
std::string Name(std::string_view hex)
{
    return std::string(hex) + std::string(std::size_t{33} * 2 - hex.size(), '0');
}

/// General `id` (below 10) "g", figure 5, value 6, title 7, 300 silver, 60 seconds left.
std::string General(int id)
{
    return "0" + std::to_string(id) + "000000 05000000 06000000 07000000 " + Name("67") + " 2c010000 3c000000";
}

TEST(VassalReports, AMasterReportIsWholeRecordsOfWhichTheFirstCounts)
{
    const std::string master =
        "09000000 " + Name("6d") + " 0b000000 0c000000 0d000000 0e000000 0f000000 10000000 11000000";
    const auto report = ReadMasterReport(Hex(master + master));
    ASSERT_TRUE(report && report->master);
    EXPECT_EQ(int32_t{report->master->masterId}, 9);
    EXPECT_EQ(report->master->name.Text(), "m");
    EXPECT_EQ(int32_t{report->master->figureId}, 11);
    EXPECT_EQ(int32_t{report->master->buyOffGold}, 17);

    // An empty report is valid and means no master, unlike one that does not divide into records,
    // which gives no report.
    const auto empty = ReadMasterReport({});
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->master);
    EXPECT_FALSE(ReadMasterReport(Hex(master + "00")));
    const Buffer whole = Hex(master);
    // A record is 4 + 33 + 7 * 4 = 65 bytes, so this is one short.
    EXPECT_FALSE(ReadMasterReport(Bytes(whole).first(64)));
}

TEST(VassalReports, TheMainCityTakesWholeRecordsForItsCells)
{
    const auto cells = ReadPrisonCells(Hex(General(1) + General(2) + General(3) + General(4)));
    ASSERT_TRUE(cells);
    // The fourth record is left out, not refused.
    ASSERT_EQ(cells->size(), 3u) << "one record for each cell";
    EXPECT_EQ(int32_t{(*cells)[2].generalId}, 3);
    EXPECT_EQ((*cells)[2].name.Text(), "g");
    EXPECT_EQ(int32_t{(*cells)[2].silver}, 300);
    EXPECT_EQ(int32_t{(*cells)[2].secondsLeft}, 60);
    EXPECT_FALSE(ReadPrisonCells(Hex(General(1) + "00")));
}

TEST(VassalReports, ACellsWindowTakesItsOwnRecordWhenTheReportHoldsIt)
{
    const Buffer two = Hex(General(1) + General(2) + "0000");
    // Cell numbers start at 0, so cell 1 takes the second general. The two odd bytes at the end
    // are tolerated here, though ReadPrisonCells refuses a report for one.
    EXPECT_EQ(int32_t{ReadGeneralOfCell(two, 1)->generalId}, 2) << "what follows the last whole record is not read";
    EXPECT_FALSE(ReadGeneralOfCell(two, 2)) << "the report holds no record of that cell";
    EXPECT_FALSE(ReadGeneralOfCell(two, -1));
    EXPECT_FALSE(ReadGeneralOfCell(Hex(General(1) + General(2) + General(3) + General(4)), 0))
        << "more records than cells";
}

} // namespace
