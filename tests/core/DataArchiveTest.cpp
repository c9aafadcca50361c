/*
 * Checks that the archive and the byte reader refuse steps and counts beyond their bytes and stay
 * where they were.
 */
#include "core/DataArchive.h"

#include <gtest/gtest.h>

namespace {

TEST(DataArchive, WhatWouldPassAnEndIsRefusedAndChangesNothing)
{
    uint8_t bytes[10] = {};
    CDataArchive archive(std::span<uint8_t>{bytes});
    ASSERT_EQ(archive.SeekTo(6), 0);
    // From 6 of 10, these would land on 11, on -1 and past the range of int32.
    EXPECT_EQ(archive.Seek(5), -1);
    EXPECT_EQ(archive.Seek(-7), -1);
    EXPECT_EQ(archive.Seek(INT32_MAX), -1);
    EXPECT_FALSE(archive.Read(bytes, -1));
    EXPECT_TRUE(archive.Write(uint32_t{0x04030201}));
    EXPECT_FALSE(archive.Write(uint8_t{5}));
    // Seek returns the place it left: the write ended at 10, and the read then starts at 8.
    EXPECT_EQ(archive.Seek(-2), 10);
    EXPECT_EQ(archive.Read<uint16_t>(), 0x0403);
    EXPECT_FALSE(CDataArchive(Bytes(bytes)).Write(uint8_t{1}));
}

TEST(ByteReader, ACountFromTheWireCannotOverrunOrOverflow)
{
    const Buffer message = Pack(uint8_t{2}, std::vector<int16_t>{7, -8});
    EXPECT_EQ(message, (Buffer{2, 7, 0, 0xF8, 0xFF}));

    ByteReader reader(message);
    ASSERT_EQ(reader.Read<uint8_t>(), 2);
    // Four bytes are left, so three int16 do not fit; the largest count would overflow when
    // doubled to bytes.
    for (const int64_t count : {int64_t{-1}, int64_t{3}, INT64_MAX})
        EXPECT_FALSE(reader.ReadArray<int16_t>(count));
    EXPECT_EQ(reader.ReadArray<int16_t>(2), (std::vector<int16_t>{7, -8}));
    EXPECT_TRUE(reader.AtEnd());
}

} // namespace
