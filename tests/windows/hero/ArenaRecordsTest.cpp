/*
 * Packs arena records and compares them with the exact bytes expected on the wire.
 */
#include "protocol/Arena.h"
#include "tests/support/Hex.h"

#include <gmock/gmock.h>

namespace {

TEST(ArenaRecords, EachFieldHasItsPlaceOnTheWire)
{
    // Every byte of the numbers differs, so swapped fields or a wrong byte order would show. The
    // award below has no padding after its first byte.
    SArenaAttackList opponent{0x04030201, 0x08070605, 0x0c0b0a09, FixedText<33>::Of("ab"), 0x11, 2};
    EXPECT_EQ(Pack(opponent),
              Hex("01020304 05060708 090a0b0c 6162" + std::string(size_t{31} * 2, '0') + " 11000000 02000000"));

    EXPECT_EQ(Pack(SArenaAwardInfo{2, 0x0605, 0x11223344}), Hex("02 0506 44332211"));

    SArenaHeroEntry hero{0x0807060504030201, 0x0d0c0b0a, FixedText<33>::Of("z"), 0x1e, 0x01020304};
    EXPECT_EQ(Pack(hero),
              Hex("0102030405060708 0a0b0c0d 7a" + std::string(size_t{32} * 2, '0') + " 1e000000 04030201"));
}

} // namespace
