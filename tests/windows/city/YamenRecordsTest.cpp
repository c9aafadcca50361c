/*
 * Decodes the yamen's wanted pages and arrested list from packed records and checks how much of a
 * short or broken message is still used. In both, the head is read apart from the records, so its
 * numbers can count while the records are missing.
 */
#include "windows/city/YamenRecords.h"

#include <gmock/gmock.h>

namespace {

SWantedContext Wanted(int playerId)
{
    SWantedContext wanted{};
    wanted.playerId = playerId;
    wanted.name = FixedText<33>::Of("x");
    return wanted;
}

TEST(YamenRecords, APageTakesWhatItsMessageHolds)
{
    EXPECT_FALSE(yamen::DecodeWantedPage(Pack(uint16_t{1}))) << "too short for the page number";

    const auto bare = yamen::DecodeWantedPage(Pack(int32_t{3}));
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->page, 3);
    // Pages are counted from 0, so page 3 as the last makes four pages.
    EXPECT_EQ(bare->pageCount, 4) << "without a count the page is the last";
    EXPECT_FALSE(bare->records);

    const auto whole = yamen::DecodeWantedPage(Pack(SWantedPageHead{1, 5}, Wanted(7), Wanted(9)));
    ASSERT_TRUE(whole && whole->records);
    EXPECT_EQ(whole->page, 1);
    EXPECT_EQ(whole->pageCount, 5);
    ASSERT_EQ(whole->records->size(), 2u);
    EXPECT_EQ(int{(*whole->records)[1].playerId}, 9);

    // The single byte after the first record could only begin another one, so the whole list is
    // refused, the complete record included.
    const auto broken = yamen::DecodeWantedPage(Pack(SWantedPageHead{2, 5}, Wanted(7), uint8_t{0}));
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->pageCount, 5) << "the head still counts";
    EXPECT_FALSE(broken->records) << "a record cut short shows none";
}

TEST(YamenRecords, TheArrestedListNeverCountsTimeBelowNothing)
{
    const auto empty = yamen::DecodeArrested({});
    EXPECT_EQ(empty.killValue, 0);
    EXPECT_EQ(empty.secondsLeft, 0);
    EXPECT_FALSE(empty.records);

    // The message ends after the first number of the head; that number is used and the time stays
    // 0.
    const auto killOnly = yamen::DecodeArrested(Pack(int32_t{12}));
    EXPECT_EQ(killOnly.killValue, 12);
    EXPECT_FALSE(killOnly.records);

    SArrestedContext arrested{};
    arrested.level = 30;
    const auto list = yamen::DecodeArrested(Pack(SArrestedHead{8, -5}, arrested));
    EXPECT_EQ(list.killValue, 8);
    // The head says -5 seconds, which is raised to 0, while its other number and the record are
    // taken as sent.
    EXPECT_EQ(list.secondsLeft, 0);
    ASSERT_TRUE(list.records);
    ASSERT_EQ(list.records->size(), 1u);
    EXPECT_EQ(int{list.records->front().level}, 30);
}

} // namespace
