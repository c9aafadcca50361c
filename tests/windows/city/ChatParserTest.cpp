/*
 * Packs chat messages byte by byte as the server would send them, hands them to the parser and
 * checks which lines it stores and how it rewrites them; a second group checks the functions that
 * build chat markup and cut it up. A message is a channel byte, a head whose layout depends on the
 * channel, and the markup. The list read under ChatKind::World also takes in lines of the other
 * channels, so many checks look there first. Which channels are shown is kept in g_GlobalClient
 * and not in the parser.
 */
#include "windows/city/ChatParser.h"
#include "core/GlobalClient.h"
#include "core/text/Gbk.h"
#include "protocol/Messages.h"
#include "windows/city/ChatStyle.h"

#include <cstring>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Serves every channel with this head, country as well as world. `extra` is taken off the stated
// length: 1 leaves a byte the head does not account for, and -1 promises a byte that is not there.
Buffer WorldLine(int kind, std::string_view markup, int extra = 0, std::string_view name = "Li")
{
    SChatHead head{};
    head.sender = 7;
    head.senderName = name;
    head.senderVip = 3;
    head.length = static_cast<uint16_t>(static_cast<int>(markup.size()) - extra);
    return Pack(static_cast<uint8_t>(kind), head, TextBytes(markup));
}

// The private head also names the addressee. The two VIP levels differ, 3 and 5, so that a mix-up
// between the two people would show.
Buffer PrivateLine(std::string_view markup)
{
    SPrivateChatHead head{};
    head.sender = 7;
    head.senderName = "Li";
    head.senderVip = 3;
    head.addresseeName = "Wu";
    head.addresseeVip = 5;
    head.length = static_cast<uint16_t>(markup.size());
    return Pack(uint8_t{ChatKind::Private}, head, TextBytes(markup));
}

// A system head is given a length and no sender, since such a line comes from the server itself.
Buffer SystemLine(std::string_view markup)
{
    SSystemChatHead head{};
    head.length = static_cast<uint16_t>(markup.size());
    return Pack(uint8_t{ChatKind::System}, head, TextBytes(markup));
}

std::string Plain(std::string_view text)
{
    return "<msg><t>" + std::string(text) + "</t></msg>";
}

class ChatParserTest : public testing::Test {
protected:
    // The switches are global and outlive the test, so a channel hidden by one test would
    // otherwise stay hidden in the next.
    ~ChatParserTest() override
    {
        for (const ChatSwitch kind : {ChatSwitch::World, ChatSwitch::Private, ChatSwitch::Country, ChatSwitch::System})
            g_GlobalClient.SetChatShown(kind, true);
    }

    CChatParser store;
};

TEST_F(ChatParserTest, AMessageIsTakenOnlyWhenItsLengthMatchesItsChannelsLayout)
{
    const std::string markup = Plain("hi");
    struct Case {
        const char* what;
        Buffer message;
        bool kept;
    };
    // The last case allows for 49 bytes ahead of the markup, which brings the whole message to
    // 10241, just past ten kilobytes. Its length field is right, so the size alone must turn it
    // away.
    const Case cases[] = {
        {"world", WorldLine(ChatKind::World, markup), true},
        {"country", WorldLine(ChatKind::Country, markup), true},
        {"a byte more than its length says", WorldLine(ChatKind::World, markup, 1), false},
        {"a byte less", WorldLine(ChatKind::World, markup, -1), false},
        {"private", PrivateLine(markup), true},
        {"system", SystemLine(markup), true},
        {"no channel", WorldLine(ChatKind::Spare, markup), false},
        {"an unknown channel", WorldLine(9, markup), false},
        {"a header alone, cut short", Buffer(20, 0), false},
        {"over ten kilobytes", WorldLine(ChatKind::World, std::string(10241 - 49, 'x')), false},
    };
    for (const Case& each : cases) {
        // A new parser for each case, so that a line kept earlier is not counted again.
        CChatParser fresh;
        // The answer is 0 for kept and dropped messages alike; the list is the only sign of which
        // it was.
        EXPECT_EQ(fresh.OnRecvChatMsg(each.message), 0);
        EXPECT_EQ(fresh.GetLines(ChatKind::World).size(), each.kept ? 1u : 0u) << each.what;
    }
    // An empty message has not even a channel byte and must be dropped without being read.
    store.OnRecvChatMsg(Buffer{});
    EXPECT_THAT(store.GetLines(ChatKind::World), IsEmpty());
}

TEST_F(ChatParserTest, PlayersLinesNameTheirSenderAndAddresseeFromTheHeaderWithTheirVipLevels)
{
    store.OnRecvChatMsg(PrivateLine(Plain("psst")));
    ASSERT_THAT(store.GetLines(ChatKind::Private), SizeIs(1));
    const std::string& line = store.GetLines(ChatKind::Private).front();
    EXPECT_THAT(line, HasSubstr(R"(<S vip="3" f="" fs="26" fc="38,250,48">Li</S>)"));
    EXPECT_THAT(line, HasSubstr(R"(<n vip="5" f="" fs="26" fc="38,250,48">Wu</n>)"));
    EXPECT_THAT(line, HasSubstr(ToGbk(R"(IsP="1">私聊</ch>)")));
    EXPECT_THAT(store.GetLines(ChatKind::World), ElementsAre(line)) << "every line is also in the list of all";

    // A sender's name that fills its field and ends in the first byte of a character shows without that byte.
    std::string sixteen;
    // Each pair of bytes is one GBK character. Sixteen take 32 bytes, and the lone lead byte added
    // below makes 33.
    for (int i = 0; i < 16; ++i)
        sixteen += "\xb0\xa1";
    SChatHead full{};
    // Copied raw, so that the field is full to its last byte with no terminator behind it.
    std::memcpy(full.senderName.bytes, (sixteen + "\xb0").data(), sizeof full.senderName.bytes);
    full.length = static_cast<uint16_t>(Plain("hi").size());
    store.OnRecvChatMsg(Pack(uint8_t{ChatKind::Country}, full, TextBytes(Plain("hi"))));
    ASSERT_THAT(store.GetLines(ChatKind::Country), SizeIs(1));
    EXPECT_THAT(store.GetLines(ChatKind::Country).front(), HasSubstr(">" + sixteen + "</S>"));

    // The link and the channel tag survive here, while in a player's line both are replaced.
    const std::string system = ToGbk("<msg><ch>系统</ch><t>维护</t><lk url='14?1=2'>详情</lk></msg>");
    store.OnRecvChatMsg(SystemLine(system));
    EXPECT_THAT(store.GetLines(ChatKind::System), ElementsAre(system)) << "the server's own lines stay as they are";
}

// The tags a player sends are not passed on but built anew. Channel and sender come from the head,
// the addressee is empty outside a private line, and fonts, sizes and colours are the game's own,
// so the size 90 is lost. A link is reduced to its text. Expression 27 is dropped because the
// codes end at 26, and an unknown tag goes with its content.
TEST_F(ChatParserTest, AnotherPlayersMarkupCannotPoseAsSomebodyElseOrCarryALink)
{
    const std::string forged =
        ToGbk(R"(<msg><ch fc="255,25,25">系统</ch><S vip="9">萧怀远</S><n>Wu</n><t fs="90">领奖</t>)"
              R"(<lk url="37?1=5">点此</lk><img>27</img><img>05</img><b>x</b></msg>)");
    store.OnRecvChatMsg(WorldLine(ChatKind::World, forged));
    ASSERT_THAT(store.GetLines(ChatKind::World), SizeIs(1));
    const std::string line = store.GetLines(ChatKind::World).front();
    EXPECT_EQ(line, ToGbk(R"(<msg><ch f="Arial-BoldMT" fs="26" fc="255,255,0" IsP="0">综合</ch>)"
                          R"(<S vip="3" f="Arial-BoldMT" fs="26" fc="38,250,48">Li</S>)"
                          R"(<n f="Arial-BoldMT" fs="26" fc="38,250,48"></n>)"
                          R"(<t f="Arial-BoldMT" fs="26" fc="246,246,246">领奖</t>)"
                          R"(<t f="Arial-BoldMT" fs="26" fc="246,246,246">点此</t><img>05</img></msg>)"));

    // Text that reads as markup in the sender's name or in a run stays text.
    store.OnRecvChatMsg(WorldLine(ChatKind::World, "<msg><t>&lt;S&gt;</t></msg>", 0, "<S>"));
    // Parsing turns the entities back into angle brackets, so they have to be escaped again when
    // the line is written. The name arrives unescaped and needs the same.
    EXPECT_THAT(store.GetLines(ChatKind::World).back(), HasSubstr("&lt;S&gt;</S>"));
    EXPECT_THAT(store.GetLines(ChatKind::World).back(), HasSubstr(">&lt;S&gt;</t>"));

    // However many runs and bytes a line brings, what it shows is bounded.
    std::string flood = "<msg>";
    for (int i = 0; i < 500; ++i)
        flood += "<t>" + std::string(30, 'x') + "</t>";
    flood += "</msg>";
    store.OnRecvChatMsg(WorldLine(ChatKind::World, flood));
    EXPECT_LT(store.GetLines(ChatKind::World).back().size(), 8000u);
}

TEST_F(ChatParserTest, EachChannelKeepsItsEightNewestLinesAndTheListOfAllTheNewestOfAny)
{
    for (int i = 1; i <= 9; ++i)
        store.OnRecvChatMsg(WorldLine(ChatKind::World, Plain("w" + std::to_string(i))));
    EXPECT_THAT(store.GetLines(ChatKind::World), SizeIs(8));
    // Nine lines went in and eight stay, so w1 is gone and w2 leads.
    EXPECT_THAT(store.GetLines(ChatKind::World).front(), HasSubstr(">w2</t>")) << "the oldest went";

    CChatParser mixed;
    for (int i = 1; i <= 5; ++i) {
        mixed.OnRecvChatMsg(WorldLine(ChatKind::Country, Plain("c" + std::to_string(i))));
        mixed.OnRecvChatMsg(PrivateLine(Plain("p" + std::to_string(i))));
    }
    EXPECT_THAT(mixed.GetLines(ChatKind::World), SizeIs(8));
    // The ten lines came as c1, p1, c2, p2 and so on. The list of all dropped the first two, c1
    // and p1, while each channel's own list still holds its five.
    EXPECT_THAT(mixed.GetLines(ChatKind::World).front(), HasSubstr(">c2</t>"));
    EXPECT_THAT(mixed.GetLines(ChatKind::Country), SizeIs(5));
    EXPECT_THAT(mixed.GetLines(ChatKind::Private), SizeIs(5));

    CChatParser tips;
    for (int i = 0; i < 12; ++i)
        tips.PostLocalSystemLine(Plain("tip"));
    EXPECT_THAT(tips.GetLines(ChatKind::System), SizeIs(8));
    EXPECT_THAT(tips.GetLines(ChatKind::World), SizeIs(8));
}

TEST_F(ChatParserTest, AHiddenChannelNeitherShowsNorKeepsItsLines)
{
    g_GlobalClient.SetChatShown(ChatSwitch::Country, false);
    store.OnRecvChatMsg(WorldLine(ChatKind::Country, Plain("c")));
    EXPECT_THAT(store.GetLines(ChatKind::Country), IsEmpty());
    EXPECT_THAT(store.GetLines(ChatKind::World), IsEmpty());
    g_GlobalClient.SetChatShown(ChatSwitch::Country, true);
    store.OnRecvChatMsg(WorldLine(ChatKind::Country, Plain("c")));
    // Showing the channel again does not bring back the line that came while it was hidden, so
    // there is one line and not two.
    EXPECT_THAT(store.GetLines(ChatKind::Country), SizeIs(1));
}

TEST(ChatStyleTest, TypedTextBecomesTextRunsAndExpressions)
{
    // Font empty, size 26 and a colour found nowhere else, so that each run can be seen to take
    // over the style it was given.
    const SChatRun style{"", "", "26", "1,2,3", ""};
    const auto t = [](std::string_view text) { return R"(<t f="" fs="26" fc="1,2,3">)" + std::string(text) + "</t>"; };
    const auto img = [](std::string_view code) { return "<img>" + std::string(code) + "</img>"; };
    struct Case {
        std::string typed;
        std::string runs;
    };
    // A # with two digits from 01 to 26 is an expression. The text before it becomes a run even
    // when empty, hence the empty runs of "#01#02". Any other # ends its run and the digits start
    // the next, so "#27" gives "#" and "27". Empty input gives no run at all.
    const Case cases[] = {
        {"hi#05!", t("hi") + img("05") + t("!")},
        {"#01#02", t("") + img("01") + t("") + img("02")},
        {"#26", t("") + img("26")},
        {"#27", t("#") + t("27")},
        {"#00", t("#") + t("00")},
        {"end#", t("end#")},
        {"end#1", t("end#") + t("1")},
        {"a<b>&\"c", t("a&lt;b&gt;&amp;&quot;c")},
        {"", ""},
    };
    for (const Case& each : cases)
        EXPECT_EQ(SetTextToXml(style, each.typed), each.runs) << each.typed;
}

TEST(ChatStyleTest, ALineOfThePlayerCarriesItsChannelSenderAndAddressee)
{
    const std::string line = BuildChatText(ChatLineStyle(ChatKind::Country, "Li"), ChatKind::Country, "hi");
    // Outside a private line the addressee's tag is still written, only empty, so the line has the
    // same tags in any channel.
    EXPECT_EQ(line,
              ToGbk(R"(<msg><ch f="" fs="26" fc="250,38,233" IsP="0">国家</ch><S f="" fs="26" fc="38,250,48">Li</S>)"
                    R"(<n f="" fs="26" fc="38,250,48"></n><t f="Arial-BoldMT" fs="26" fc="246,246,246">hi</t></msg>)"));
    stLabelItem system = ChatLineStyle(ChatKind::System);
    // The typed text is a field of the style, so it can be filled in after the style is made. The
    // system colour then applies to it as well.
    system.typed.text = "ok";
    EXPECT_THAT(SystemChatText(system, ChatKind::System),
                HasSubstr(R"(<t f="Arial-BoldMT" fs="26" fc="255,25,25">ok</t></msg>)"));
}

TEST(ChatStyleTest, ANameInBracketsAndTheTextAfterItsColonAreCutOutOfAPrivateLine)
{
    // The name is what stands between the two wide brackets, without them; text before or after is
    // ignored.
    EXPECT_EQ(Bracketed(ToGbk("【世界】Li")), ToGbk("世界"));
    EXPECT_EQ(Bracketed(ToGbk("a】b【c")), std::nullopt) << "the wrong way round";
    EXPECT_EQ(Bracketed(ToGbk("【abc")), std::nullopt);

    struct Case {
        std::string input;
        std::string addressee;
        std::string text;
    };
    // Without brackets the whole input is text and the addressee stays empty. With brackets but no
    // colon there is an addressee and no text. Empty brackets give an empty name but still
    // separate the text.
    const Case cases[] = {
        {ToGbk("对【Li】:hello"), "Li", "hello"},
        {ToGbk("对【李】：你好"), ToGbk("李"), ToGbk("你好")}, // a wide colon goes whole
        {ToGbk("对【Li】"), "Li", ""},
        {ToGbk("对【】:hi"), "", "hi"},
        {"hello", "", "hello"},
    };
    for (const Case& each : cases) {
        const SPrivateInput input = ReadPrivateInput(each.input);
        EXPECT_EQ(input.addressee, each.addressee) << each.input;
        EXPECT_EQ(input.text, each.text) << each.input;
    }
}

// The opening and closing msg tags are repeated, so that either part can be parsed alone. A line
// without a text run is all head and has no second part.
TEST(ChatStyleTest, AReceivedLineIsCutBeforeItsFirstTextRunIntoTwoWholeMarkups)
{
    const SChatLineParts parts = CutChatLine(R"(<msg><ch>a</ch><S>b</S><t>hi</t><t>!</t></msg>)");
    EXPECT_EQ(parts.head, R"(<msg><ch>a</ch><S>b</S></msg>)");
    EXPECT_EQ(parts.text, R"(<msg><t>hi</t><t>!</t></msg>)");

    const SChatLineParts bare = CutChatLine(R"(<msg><ch>a</ch></msg>)");
    EXPECT_EQ(bare.head, R"(<msg><ch>a</ch></msg>)");
    EXPECT_FALSE(bare.text);
}

} // namespace
