/*
 * Puts a second player into the same scene and checks both ends: the client under test through its
 * world and its screen, the guest through the raw messages collected on its link. Say sends bytes
 * as the guest's client would, and settling both sides lets the answers arrive before they are
 * checked. One test covers appearing, walking and leaving, the other the order of messages by
 * which the server leads a guest in.
 */
#include "protocol/Login.h"
#include "server/Lord.h"
#include "tests/support/GuestJourney.h"
#include "world/Lord.h"
#include "world/city/CreatureMapItem.h"

using ::testing::Contains;

namespace {

/// The client under test shares the street with a guest, whose end of the wire the test works by hand.
class TwoPlayers : public GuestJourney {
protected:
    Link& LetGuestIn() { return GuestJourney::LetGuestIn("guest"); }

    // A lord's action as the others receive it: the head, the uid of the acting lord, then the
    // action with its arguments.
    static Buffer ActionOf(Uid lord, std::string_view hex) { return Pack(Hex("05 05"), lord, Hex(hex)); }
};

TEST_F(TwoPlayers, SeeEachOtherComeWalkAndLeave)
{
    ASSERT_TRUE(EnterCity());
    const Uid player = Lord()->GetUID();
    Link& link = LetGuestIn();
    // The guest entered last and is therefore at the end of the server's list.
    const server::Lord& guest = *GetServer().GetLords().back();
    ASSERT_TRUE(FigureOf(guest.uid));
    EXPECT_TRUE(Shows(ToUtf8(guest.Name())));
    EXPECT_THAT(link.sink.messages, Contains(ActionOf(player, "74 10  14 00 10 00")));

    TapAt(ScreenPointOf({22, 16}));
    SettleBoth();
    // Positions are pairs of 16-bit numbers, low byte first: the walk goes from 14 00 10 00, which
    // is (20, 16), to 16 00 10 00, the tapped (22, 16).
    EXPECT_THAT(link.sink.messages, Contains(ActionOf(player, "03 10  14 00 10 00  16 00 10 00")));

    // The guest's own command has no uid. Its target, 12 00 0f 00, is the (18, 15) awaited below.
    Say(link, Hex("05 04 03 10  14 00 10 00  12 00 0f 00"));
    EXPECT_EQ(FigureOf(guest.uid)->GetState(), MapItemState::Running);
    EXPECT_TRUE(WaitUntil([&] { return FindThing<IActor>(guest.uid)->GetLoc() == tagPOINTS{18, 15}; }));

    link.socket->CloseConnect();
    SettleBoth();
    EXPECT_TRUE(WaitUntil([&] { return !FigureOf(guest.uid); }));
}

TEST_F(TwoPlayers, AGuestIsLedInOneCategoryAtATime)
{
    ASSERT_TRUE(EnterCity());
    Link& link = LetGuestIn();
    const server::Lord& guest = *GetServer().GetLords().back();
    // The first message from `from` on that begins with those bytes.
    const auto find = [&link](std::string_view head, std::ptrdiff_t from = 0) {
        // Gives an index, or the number of messages if none matches. Searching on from that number
        // finds nothing either, so one missing step of the chain makes the last check fail.
        const Buffer wanted = Hex(head);
        const std::vector<Buffer>& all = link.sink.messages;
        return std::find_if(all.begin() + from, all.end(),
                            [&](const Buffer& message) {
                                return message.size() >= wanted.size()
                                       && std::equal(wanted.begin(), wanted.end(), message.begin());
                            })
               - all.begin();
    };

    // Entered, the map, the loading screen, the lord, and the lord's data asked for category by category.
    const auto entered = find("01 43");
    const auto map = find("05 06 01 00", entered);
    const auto loading = find("06 02 01 00", map);
    const auto lord = find("05 01 01 00", loading);
    ASSERT_LT(lord, std::ssize(link.sink.messages))
        << "the scene server's way in: 1/67, 5/6, 6/2 kind 1, the lord's 5/1";
    // The uid fills the eight bytes after the four of the head.
    EXPECT_EQ(Pack(Bytes(link.sink.messages[lord]).subspan(4, 8)), Pack(guest.uid));
    EXPECT_THAT(link.sink.messages, Contains(ActionOf(guest.uid, "5b 10  00 00 00 00")));

    const uint16_t categories[] = {4157, 4160, 4158, 4159, 4184, 4177, 4173, 4218, 4163, 4183, 4227};
    uint32_t mask = 0;
    for (const uint16_t category : categories) {
        link.sink.messages.clear();
        Say(link, Pack(Hex("05 04"), category));
        // One more low bit is set per category asked for: 1, 3, 7, and after the eleventh 0x7FF.
        mask = mask << 1 | 1;
        EXPECT_THAT(link.sink.messages, Contains(Pack(Hex("05 05"), guest.uid, Hex("5b 10"), mask))) << category;
        // The comparison counts as 0 or 1, so the finishing message must be absent for ten
        // categories and come exactly once with the eleventh.
        EXPECT_EQ(std::ranges::count(link.sink.messages, Hex("06 03 01 00")), mask == 0x7FF) << "finished at the end";
    }
    EXPECT_EQ(mask, uint32_t{0x7FF});
    EXPECT_THAT(link.sink.messages, Contains(Hex("06 03 01 00")));
}

} // namespace
