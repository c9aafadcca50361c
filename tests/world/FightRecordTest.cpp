/*
 * Builds fight records from hex text and checks what CFightParser makes of them. Record joins a
 * fixed lead, two sides, a packet count, the packets and a result, and the tests change some of
 * these parts or the length while the rest stays valid. The first test drives the parser and a
 * CFightRecorder directly; later ones go through DecodeFight and inspect the SDecodedFight it
 * returns. Numbers such as 2c01 for 300 stand low byte first.
 */
#include "world/battle/FightRecord.h"
#include "core/text/Gbk.h"
#include "tests/support/DecodedFight.h"
#include "tests/support/Hex.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Pads the text with zeros to a 32-byte field. The text must not exceed 32 bytes, since the copy
// does not check its length.
Buffer Name(std::string_view text)
{
    Buffer field(32, 0);
    std::copy(text.begin(), text.end(), field.begin());
    return field;
}

// The count is written as given and not derived from the creatures, so a caller must keep the two
// in step. Level 10 and head 300 are the same for every side.
Buffer Side(uint8_t camp, std::string_view name, std::string_view creatures, uint8_t count = 1)
{
    return Pack(camp, Name(name), Hex("0a 2c01"), count, Hex(creatures));
}

// location 4, name "Zhao", near, hero 11, picture 101, 1000 of 900 hp, anger 50, skills 201 and none
const std::string kZhao = "04 00 5a68616f00000000000000000000000000000000000000000000000000000000 00 01 0b00 6500 "
                          "e8030000 84030000 3200 c900 ffff";
// location 9, far
const std::string kMa = "09 00 4d61000000000000000000000000000000000000000000000000000000000000 00 02 0c00 6600 "
                        "20030000 20030000 0000 ffff ffff";
// bout 1, camp 1 at 4, skill 201 with portrait, one victim: camp 2 at 9, kind 3, 300 lost, value 7, anger 25;
// anger of camp 1 at 4 set to 0; no statuses in camp 1, two at location 9 of camp 2
const std::string kPacket = "01 01 04 c900 01 0000 01  02 09 03 2c010000 0700 1900  01 04 0000  01 00  02 01 09 02 "
                            "0005 0007";
// won, 10000 silver, 5 gold, 3 orders, 2 flags, 10 repute, bonus 20, one goods id with its top bit set
const std::string kResult = "00 00000000 00000000 0000 10270000 0500 03 0200 0a00 1400 0180";

// The packet count is hex text of its own, which lets a test state a count that does not match the
// packets.
Buffer Record(const Buffer& first, const Buffer& second, std::string_view count, std::string_view packets,
              std::string_view result = kResult)
{
    return Pack(Hex("0000 05 06"), first, second, Hex(count), Hex(packets), Hex(result));
}

Buffer WholeRecord()
{
    return Record(Side(1, "Wei", kZhao), Side(2, "Shu", kMa), "0100", kPacket);
}

TEST(FightRecord, ALiteralRecordDecodesFieldByField)
{
    Buffer bytes = WholeRecord();
    // No count precedes the goods ids, so they run to the end of the record. One byte is too short
    // for a two-byte id and must neither add an entry nor fail the parse.
    bytes.push_back(0xee); // a lone byte after the last goods id
    SDecodedFight target;
    CFightRecorder recorder(target);
    // The parser is built here, not inside DecodeFight, because the two head bytes are read back
    // from the parser itself.
    CFightParser parser(bytes);
    ASSERT_TRUE(parser.Parser(recorder));
    EXPECT_EQ(parser.GetHeadA(), 5);
    EXPECT_EQ(parser.GetHeadB(), 6);

    ASSERT_EQ(target.left.size(), 1u);
    const CFightMatrix& wei = *target.left[0];
    EXPECT_EQ(wei.GetCamp(), 1);
    EXPECT_EQ(wei.GetName(), "Wei");
    EXPECT_EQ(wei.GetLV(), 10);
    EXPECT_EQ(wei.GetHeadID(), 300);
    ASSERT_EQ(wei.Creatures().size(), 1u);
    const CFightCreature& zhao = *wei.Creatures()[0];
    EXPECT_EQ(zhao.name, "Zhao");
    EXPECT_EQ(zhao.GetLocation(), (engine::Point{2, 2}));
    EXPECT_EQ(zhao.attackKind, 1);
    EXPECT_EQ(zhao.heroId, 11);
    EXPECT_EQ(zhao.imageId, 101);
    // The maximum comes first in the bytes: e8030000 is 1000, then 84030000 is 900.
    EXPECT_EQ(zhao.hpMax, 1000);
    EXPECT_EQ(zhao.hp, 900);
    EXPECT_EQ(zhao.anger, 50);
    EXPECT_EQ(zhao.skill1, 201);
    // An empty skill slot holds ffff, which reads as -1 in a signed 16-bit number.
    EXPECT_EQ(zhao.skill2, -1);
    ASSERT_EQ(target.right.size(), 1u);
    // Location 9 lies off the grid, yet the creature is kept and its cell is 0, 0.
    EXPECT_EQ(target.right[0]->Creatures()[0]->GetLocation(), (engine::Point{0, 0}));

    ASSERT_EQ(target.packets.size(), 1u);
    const CFightPaket& packet = *target.packets[0];
    EXPECT_EQ(packet.bout, 1);
    EXPECT_EQ(packet.camp, 1);
    EXPECT_EQ(packet.location, 4);
    EXPECT_EQ(packet.attackCode, 201);
    EXPECT_EQ(packet.portrait, 1);
    ASSERT_EQ(packet.victims.size(), 1u);
    const SVictimContext& victim = packet.victims[0];
    EXPECT_EQ(std::tie(victim.camp, victim.location, victim.hurtKind, victim.hpLost, victim.hurtValue, victim.anger),
              std::make_tuple(2, 9, 3, 300, 7, 25));
    EXPECT_EQ(std::tie(packet.angerCamp, packet.angerLocation, packet.anger), std::make_tuple(1, 4, 0));
    EXPECT_EQ(packet.campStates[0].camp, 1);
    EXPECT_THAT(packet.campStates[0].creatures, IsEmpty());
    ASSERT_EQ(packet.campStates[1].creatures.size(), 1u);
    const SCreatureState& marked = packet.campStates[1].creatures[0];
    EXPECT_EQ(marked.location, 9);
    ASSERT_EQ(marked.statuses.size(), 2u);
    // The id is the second byte of each pair: 00 05 gives 5, where a number with its low byte
    // first would give 1280.
    EXPECT_EQ(marked.statuses[0].statusId, 5);
    EXPECT_EQ(marked.statuses[1].statusId, 7);

    ASSERT_EQ(target.results.size(), 1u);
    const SFightResult& result = target.results[0];
    EXPECT_TRUE(result.IsWon());
    EXPECT_EQ(std::tie(result.silver, result.gold, result.armyOrders, result.flags, result.repute, result.bonus),
              std::make_tuple(10000, 5, 3, 2, 10, 20));
    // Goods ids are signed: 01 80 is 0x8001, or 32769 - 65536 = -32767.
    EXPECT_THAT(result.goods, ElementsAre(-32767));
}

TEST(FightRecord, ACutRecordIsRefusedAtEveryLengthAndHandsOverNothing)
{
    const Buffer whole = WholeRecord();
    // Less the goods id, the result's fixed part is the last thing a record needs.
    const size_t needed = whole.size() - 2;
    for (size_t length = 0; length < needed; ++length) {
        SDecodedFight target = DecodeFight(Bytes(whole).first(length));
        EXPECT_FALSE(target.accepted) << length;
        // A late cut leaves both sides and the packet whole in the bytes, and still none of them
        // may reach the target.
        EXPECT_TRUE(target.Empty()) << length;
    }
    SDecodedFight target = DecodeFight(Bytes(whole).first(needed));
    ASSERT_TRUE(target.accepted);
    EXPECT_THAT(target.results.at(0).goods, IsEmpty());
}

TEST(FightRecord, RefusesNoCreaturesFewerThanOnePacketAndAnOverlongRecord)
{
    // In the first two cases the bytes agree with their zero counts, so it is the count itself
    // that gets refused and not a shortage of data. In the last, ffff is -1.
    const struct {
        const char* what;
        Buffer record;
    } refused[] = {
        {"no creatures", Record(Side(1, "Wei", "", 0), Side(2, "Shu", kMa), "0100", kPacket)},
        {"no packet", Record(Side(1, "Wei", kZhao), Side(2, "Shu", kMa), "0000", "")},
        {"negative count", Record(Side(1, "Wei", kZhao), Side(2, "Shu", kMa), "ffff", kPacket)},
    };
    for (const auto& c : refused) {
        SDecodedFight target = DecodeFight(c.record);
        EXPECT_FALSE(target.accepted) << c.what;
        EXPECT_TRUE(target.Empty()) << c.what;
    }

    Buffer overlong = WholeRecord();
    // The added zeros fall after the result, where goods ids are allowed, so length is the one
    // reason to refuse. The limit itself is still accepted, as the second resize shows.
    overlong.resize(kMaxFightRecordBytes + 1, 0);
    SDecodedFight target = DecodeFight(overlong);
    EXPECT_FALSE(target.accepted);
    overlong.resize(kMaxFightRecordBytes);
    EXPECT_TRUE(DecodeFight(overlong).accepted);
}

TEST(FightRecord, SidesGoByTheirCampAndASecondOfOneCampReplacesTheFirst)
{
    // The packet still names camp 1, which has no side left here, and the record is accepted all
    // the same.
    SDecodedFight twice = DecodeFight(Record(Side(2, "Wei", kZhao), Side(2, "Shu", kMa), "0100", kPacket));
    ASSERT_TRUE(twice.accepted);
    EXPECT_THAT(twice.left, IsEmpty());
    ASSERT_EQ(twice.right.size(), 1u);
    EXPECT_EQ(twice.right[0]->GetName(), "Shu");

    // A side of camp 3 is dropped without failing the record. Camp 1 goes left although it stands
    // second in the bytes.
    SDecodedFight stranger = DecodeFight(Record(Side(3, "Wei", kZhao), Side(1, "Shu", kMa), "0100", kPacket));
    ASSERT_TRUE(stranger.accepted);
    EXPECT_THAT(stranger.right, IsEmpty());
    ASSERT_EQ(stranger.left.size(), 1u);
    EXPECT_EQ(stranger.left[0]->GetName(), "Shu");
}

TEST(FightRecord, ASideKeepsSixteenBytesOfItsNameAndAGridCellFollowsItsLocation)
{
    // Ten characters of two bytes each make 20 bytes, which fit the field; the side then keeps 16
    // of them, or eight characters.
    const std::string name = "一二三四五六七八九十"_gbk;
    SDecodedFight target = DecodeFight(Record(Side(1, name, kZhao), Side(2, "Shu", kMa), "0100", kPacket));
    ASSERT_TRUE(target.accepted);
    EXPECT_EQ(ToUtf8(target.left.at(0)->GetName()), "一二三四五六七八");

    CFightMatrix side;
    // These are 17 bytes, and a plain cut at 16 would split the last character. The whole
    // character goes instead, leaving 15 bytes.
    side.SetName("A"_gbk + "一二三四五六七八"_gbk);
    EXPECT_EQ(ToUtf8(side.GetName()), "A一二三四五六七");

    // A creature's name that fills its field, ending in the first byte of a character, loses that byte.
    const std::string fifteen = "一二三四五六七八九十一二三四五"_gbk + "A";
    // Fifteen characters, the A and the lone b0 make 30 + 1 + 1 = 32 bytes, so no zero ends the
    // name. Unlike a side's name, it is not cut at 16.
    std::string fullNamed = "04 00 ";
    // The cast matters where char is signed: shifting a negative byte would give a negative index
    // into the digits.
    for (const char byte : fifteen + "\xb0")
        fullNamed += {"0123456789abcdef"[static_cast<uint8_t>(byte) >> 4], "0123456789abcdef"[byte & 15]};
    // Skips six characters of location text and 64 hex digits of name, so the rest of the creature
    // follows the new name unchanged.
    fullNamed += kZhao.substr(70);
    SDecodedFight named = DecodeFight(Record(Side(1, "Wei", fullNamed), Side(2, "Shu", kMa), "0100", kPacket));
    ASSERT_TRUE(named.accepted);
    EXPECT_EQ(named.left.at(0)->Creatures().at(0)->name, fifteen);

    // Cells count from 1 in rows of three: location / 3 + 1, then location % 3 + 1. Location 2
    // gives 1, 3 and location 3 gives 2, 1; anything outside 0 to 8 gives 0, 0.
    const struct {
        int location;
        engine::Point cell;
    } cells[] = {{0, {1, 1}}, {2, {1, 3}}, {3, {2, 1}}, {8, {3, 3}}, {9, {0, 0}}, {-1, {0, 0}}};
    for (const auto& c : cells) {
        CFightCreature creature;
        creature.location = c.location;
        EXPECT_EQ(creature.GetLocation(), c.cell) << c.location;
    }
}

} // namespace
