/*
 * Tests two steps of the message path: the dispatcher, which calls the sinks bound to an id, and
 * the packing of a request text into message bytes. Root and thing sinks are kept in separate
 * lists, and the static type of the pointer passed picks the list. Packing writes behind a head
 * that is already in the archive and reports failure when any part of the request doesn't fit the
 * format.
 */
#include "core/net/MessageDispatch.h"
#include "core/DataArchive.h"
#include "core/net/InteractController.h"
#include "protocol/Messages.h"
#include "tests/support/Hex.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One OnRecv overrides both interfaces, and the noted size tells whether the message came whole.
// The list is held by reference and must outlive the sink.
struct Sink final : IMessageRootDispatchSink, IMessageThingDispatchSink {
    Sink(std::vector<std::string>& heard, std::string name) : heard(heard), name(std::move(name)) {}
    void OnRecv(Bytes message) override { heard.push_back(name + ":" + std::to_string(message.size())); }

    std::vector<std::string>& heard;
    std::string name;
};

TEST(MessageDispatch, CallsTheSinksOfAnIdInTheOrderOfBinding)
{
    std::vector<std::string> heard;
    Sink first(heard, "first"), second(heard, "second");
    CMessageDispatch dispatch;
    // A Sink converts to both interfaces, so a bare &first would be ambiguous between the
    // overloads; a pointer of the wanted type decides.
    IMessageRootDispatchSink* root = &first;
    EXPECT_TRUE(dispatch.AddMessageSink(uint16_t{63}, root));
    EXPECT_TRUE(dispatch.AddMessageSink(uint16_t{63}, static_cast<IMessageRootDispatchSink*>(&second)));
    EXPECT_TRUE(dispatch.AddMessageSink(uint16_t{63}, root));
    EXPECT_FALSE(dispatch.AddMessageSink(uint16_t{64}, root));
    EXPECT_FALSE(dispatch.AddMessageSink(uint16_t{5}, static_cast<IMessageRootDispatchSink*>(nullptr)));

    dispatch.DispatchRootCmd(63, Hex("3f01 aa"));
    dispatch.DispatchRootCmd(64, Hex("4001 aa"));
    EXPECT_THAT(heard, ElementsAre("first:3", "second:3", "first:3"));

    // Unbinding takes every binding of that sink; a message without its whole head reaches nobody.
    heard.clear();
    dispatch.DelMessageSink(uint16_t{63}, root);
    dispatch.DispatchRootCmd(63, Hex("3f01"));
    dispatch.DispatchRootCmd(63, Hex("3f"));
    EXPECT_THAT(heard, ElementsAre("second:2"));
}

TEST(MessageDispatch, ThingSinksHaveTheirOwnLists)
{
    std::vector<std::string> heard;
    Sink thing(heard, "thing");
    CMessageDispatch dispatch;
    IMessageThingDispatchSink* sink = &thing;
    EXPECT_TRUE(dispatch.AddMessageSink(uint16_t{5}, sink));
    EXPECT_FALSE(dispatch.AddMessageSink(uint16_t{64}, sink));
    dispatch.DispatchRootCmd(5, Hex("0505"));
    dispatch.DispatchThingCmd(5, Hex("01 02 03"));
    dispatch.DispatchThingCmd(6, Hex("01"));
    EXPECT_THAT(heard, ElementsAre("thing:3"));
}

TEST(MessageDispatch, ASinkMayUnbindAnotherWhileItIsCalled)
{
    std::vector<std::string> heard;
    CMessageDispatch dispatch;
    Sink later(heard, "later");
    struct Unbinder final : IMessageRootDispatchSink {
        void OnRecv(Bytes) override { dispatch->DelMessageSink(uint16_t{9}, victim); }
        CMessageDispatch* dispatch;
        IMessageRootDispatchSink* victim;
    } unbinder;
    unbinder.dispatch = &dispatch;
    unbinder.victim = &later;
    // The unbinder has to be bound first; the other way round, later would be heard before it is
    // removed. A dispatch that walked a plain copy of the list would still call it.
    dispatch.AddMessageSink(uint16_t{9}, static_cast<IMessageRootDispatchSink*>(&unbinder));
    dispatch.AddMessageSink(uint16_t{9}, static_cast<IMessageRootDispatchSink*>(&later));
    dispatch.DispatchRootCmd(9, Hex("0901"));
    EXPECT_THAT(heard, IsEmpty());
}

/// The bytes that a request packs into, head included; nothing when it does not pack.
std::optional<Buffer> Packed(std::string_view url)
{
    std::array<uint8_t, kMaxMessageSize> buffer{};
    CDataArchive archive{std::span<uint8_t>(buffer)};
    archive.Write(Hex("0601 0100").data(), 4);
    if (!CInteractController::PackRequest(archive, url))
        return std::nullopt;
    return Buffer(buffer.begin(), buffer.begin() + archive.GetBufferOffset());
}

TEST(InteractRequest, PacksThePathAndEachSection)
{
    struct Case {
        std::string_view url;
        std::string_view bytes;
    };
    // The path and each key and value end in a zero byte, and a section begins with its number of
    // pairs. 14?1=5&2=6 gives 31 34 00 for the path, 02 for two pairs, then 31 00 35 00 and 32 00
    // 36 00. A # is written as 23 before the next section, and a pair is split at its first =, so
    // 1=a=b has the value a=b.
    const Case cases[] = {
        {"14?1=5&2=6", "0601 0100 313400 02 3100 3500 3200 3600"},
        {"14", "0601 0100 313400"},
        {"14?1=5#3=7&4=8", "0601 0100 313400 01 3100 3500 23 02 3300 3700 3400 3800"},
        {"14?1=a=b", "0601 0100 313400 01 3100 613d6200"},
        {"14?1=", "0601 0100 313400 01 3100 00"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Packed(test.url), Hex(test.bytes)) << test.url;
}

TEST(InteractRequest, RefusesWhatDoesNotPack)
{
    EXPECT_EQ(Packed(""), std::nullopt);
    EXPECT_EQ(Packed("14?1=5&flag"), std::nullopt);
    EXPECT_EQ(Packed("14?1=5#flag"), std::nullopt);
    EXPECT_EQ(Packed("14?1=" + std::string(1100, 'x')), std::nullopt);
    EXPECT_NE(Packed("14?1=" + std::string(1000, 'x')), std::nullopt);

    // A section's count is one byte: 255 empty pairs fit, a 256th would wrap it to 0.
    const auto pairs = [](int count) {
        std::string url = "14?=";
        for (int pair = 1; pair < count; ++pair)
            url += "&=";
        return url;
    };
    // An empty pair packs into two zero bytes, so 256 of them take 512, far below the 1000
    // accepted above: the refusal is due to the count and not the size.
    EXPECT_NE(Packed(pairs(255)), std::nullopt);
    EXPECT_EQ(Packed(pairs(256)), std::nullopt);
    // substr(3) cuts off 14? and leaves the pairs as a second section, which has a count of its
    // own.
    EXPECT_EQ(Packed("14?1=2#" + pairs(256).substr(3)), std::nullopt);
}

} // namespace
