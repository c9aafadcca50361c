/*
 * Plays the chat from touches on the strip and window through to the bytes sent and the lines
 * shown. A typical run enters the city, brings in the strip and opens the chat window from it, in
 * that order. Lines come back through the test server, or by Push, which hands the client a
 * finished message. ClearSent goes before a touch so that Sent and Requests hold only what
 * followed it. Texts on screen are compared as UTF-8, while names and markup in messages are GBK,
 * so lengths are taken after the conversion.
 */
#include "protocol/Chat.h"
#include "core/GlobalClient.h"
#include "core/config/ReadBadWords.h"
#include "core/net/ClientSocketMgr.h"
#include "core/text/Format.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "protocol/Login.h"
#include "server/Lord.h"
#include "tests/support/CityJourney.h"
#include "tests/support/GuestJourney.h"
#include "tests/support/RecordingSink.h"
#include "ui/Windows.h"
#include "ui/XWindow.h"
#include "ui/widgets/XScrollView.h"
#include "windows/city/ChatFriendWnd.h"
#include "windows/city/ChatPrivateWnd.h"
#include "windows/common/PromptWnd.h"
#include "wndevents/Chat.h"
#include "world/maps/MapState.h"

#include <functional>
#include <list>
#include <thread>

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// Ids count only within their parent, which is why kInputPanel and kInput can both be 10: the box
// is reached as Chat, 10, 10.
enum ChatControl {
    kTabs = 1,
    kSend = 8,
    kClose = 9,
    kInputPanel = 10,
    kInput = 10,
    kAll = 20,
    kPrivate = 22,
    kSystem = 23,
    kOnHook = 24,
    kExpressions = 26,
    kChannels = 28,
};
enum OnHookControl { kTimeLeft = 1, kFightsLeft = 2, kStatus = 3 };
// These belong to several pop-ups, so values repeat. 2, for example, is the confirm button of the
// name input, the radios of the settings and the befriend button of the name's pop-up. Each is
// valid only after its own window's id.
enum PopUpControl {
    kPrivateChoice = 6,
    kNameInput = 1,
    kConfirmName = 2,
    kSettingsOk = 1,
    kChannelRadios = 2,
    kCountryRadio = 4,
    kBefriend = 2,
    kLook = 3,
    kBlacklist = 4,
};
enum StripControl { kStripLines = 2, kOpenChat = 4 };
enum NamePopUp { kTalk = 1 };
// Tab numbers do not follow the ids of the views they bring up: tab 2 goes with view 22, but tab 4
// with view 23.
constexpr int kPrivateTab = 2;
constexpr int kSystemTab = 4;

/// Two players chat on one server: the client under test, and another driven by its own touches.
class Chat : public CityJourney {
protected:
    /// The other player, standing in the city; its strip has slid in.
    DriverProcess& LetOtherIn()
    {
        // Failures here are only recorded, so the reference is returned either way and the calling
        // test goes on.
        DriverProcess& other = StartOtherPlayer("guest");
        EXPECT_TRUE(other.EnterCity());
        EXPECT_TRUE(other.Do("tap 300 150") && other.Do("step 200"));
        return other;
    }

    /// Lets the lord take a step, after which the strip slides in.
    Result ShowStrip()
    {
        // The strip leaves during a walk and returns after it. Waiting for the lord to stand comes
        // first, because y may still be 0 from before the strip has begun to leave.
        TapAt({300, 150});
        if (Result stands = WaitUntilLordStands(); !stands)
            return stands;
        return WaitUntil([this] { return Find({WndId::ChatSmall})->position().y == 0; });
    }

    // Takes the last lord in the server's list, so it means the guest only once the guest has
    // entered and while nobody has come in after it.
    const server::Lord& Guest() { return *GetServer().GetLords().back(); }
};

/// The same street, with a guest whose end of the wire the test writes by hand.
class ForgedChat : public GuestJourney {
protected:
    Link& LetGuestIn() { return GuestJourney::LetGuestIn("forger"); }
};

// Joins without a separator, so a search can match across neighbouring texts: "快来领奖" followed by
// "点此" is found as "快来领奖点此".
std::string Joined(const std::vector<std::string>& texts)
{
    std::string all;
    for (const std::string& text : texts)
        all += text;
    return all;
}

TEST_F(Chat, TheStripIsInViewAsSoonAsTheCityShowsAndAgainAfterAChangeOfMap)
{
    // At y 0 the strip is fully in view; below 0 it has begun to slide away.
    const auto stripInView = [this] { return Find({WndId::ChatSmall})->position().y == 0; };
    ASSERT_TRUE(EnterCity());
    EXPECT_TRUE(WaitUntil(stripInView)) << "the lord stands from the start";
    ASSERT_TRUE(ChangeMap());
    EXPECT_TRUE(WaitUntil(stripInView)) << "the new city's strip";
    // And it still gives way to a walk.
    TapAt({300, 150});
    EXPECT_TRUE(WaitUntil([this] { return Find({WndId::ChatSmall})->position().y < 0; }));
    ASSERT_TRUE(WaitUntilLordStands());
    EXPECT_TRUE(WaitUntil(stripInView));
}

TEST_F(Chat, TheStripsLinesEndLeftOfItsOpenButton)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(ShowStrip());
    Tap({WndId::ChatSmall, kOpenChat});
    // The line has to be long enough to reach the button, and its closing expression adds a
    // picture to the text, so both kinds of node get measured.
    Type({WndId::Chat, kInputPanel, kInput},
         "今天天气真好我们一起去城外打猎吧还有谁要一起来快快报名名额有限先到先得哦#05");
    Tap({WndId::Chat, kSend});
    Tap({WndId::Chat, kClose});
    ASSERT_TRUE(WaitUntil([&] { return Shows({WndId::ChatSmall, kStripLines}, "名额有限"); }));

    const float buttonLeft = Find({WndId::ChatSmall, kOpenChat})->worldBoundingBox().minX();
    float rightmost = 0;
    // Goes down the whole tree but measures only text and pictures. A container's box would tell
    // how wide the container is, not how far the line runs. The lambda is held in a std::function
    // so that it can call itself.
    const std::function<void(const engine::Node&)> walk = [&](const engine::Node& node) {
        if (dynamic_cast<const engine::TextNode*>(&node) || dynamic_cast<const engine::Sprite*>(&node))
            rightmost = std::max(rightmost, node.worldBoundingBox().maxX());
        for (const engine::Node* child : node.children())
            walk(*child);
    };
    walk(*Find({WndId::ChatSmall, kStripLines}));
    // Without this lower bound an empty strip would pass the next check, as rightmost would still
    // be 0.
    EXPECT_GT(rightmost, 250) << "the line runs the strip's width";
    EXPECT_LE(rightmost, buttonLeft);
}

TEST_F(Chat, TwoPlayersTalkOnTheWorldChannelAndInPrivate)
{
    ASSERT_TRUE(EnterCity());
    DriverProcess& other = LetOtherIn();
    // Read only after LetOtherIn, since Guest relies on the guest being in the server's list.
    const std::string guest = ToUtf8(Guest().Name());
    ASSERT_TRUE(ShowStrip());

    // The guest opens its chat from the strip and says hello to everybody, with an expression.
    ASSERT_TRUE(other.Do(Format("tap %d/%d", WndId::ChatSmall, kOpenChat)));
    ASSERT_TRUE(other.Do(Format("tap %d/%d/%d", WndId::Chat, kInputPanel, kInput)));
    ASSERT_TRUE(other.Do("type 大家好#05"));
    ASSERT_TRUE(other.Do(Format("tap %d/%d", WndId::Chat, kSend)));
    ASSERT_TRUE(WaitUntil([&] { return Shows({WndId::ChatSmall, kStripLines}, "大家好"); }));
    EXPECT_TRUE(Shows({WndId::ChatSmall, kStripLines}, guest));
    EXPECT_TRUE(other.WaitForState("大家好")) << "the speaker reads its own line too";

    Tap({WndId::ChatSmall, kOpenChat});
    ASSERT_TRUE(IsOpen(WndId::Chat));
    // The window was opened after the line had arrived, so this also shows that earlier lines are
    // filled in on opening.
    const std::string all = Joined(Texts({WndId::Chat, kAll}));
    EXPECT_THAT(all, HasSubstr("【综合】"));
    EXPECT_THAT(all, HasSubstr(guest));
    EXPECT_THAT(all, HasSubstr("大家好"));
    EXPECT_THAT(Pictures({WndId::Chat, kAll}), Contains("windows/face/face_disdain.png"));

    // A touch on the guest's name leads to a private line, which goes out with both names in its header.
    TapText(guest);
    ASSERT_TRUE(IsOpen(WndId::ChatPrivate));
    Tap({WndId::ChatPrivate, kTalk});
    EXPECT_EQ(Text({WndId::Chat, kInputPanel, kInput}), "对【" + guest + "】:");
    ClearSent();
    // Typing adds to what the box holds. The prefix with the guest's name does not go out as text:
    // in the expected markup it has become the n element, and the t element holds the typed words
    // alone.
    Type({WndId::Chat, kInputPanel, kInput}, "悄悄话");
    Tap({WndId::Chat, kSend});
    // Compared byte for byte, so the order of the attributes and the empty fonts matter. Both
    // names are put in as UTF-8 because the whole string is converted at once.
    const std::string markup = ToGbk(R"(<msg><ch f="" fs="26" fc="38,173,250" IsP="1">私聊</ch>)"
                                     R"(<S f="" fs="26" fc="38,250,48">)"
                                     + ToUtf8(GetLord().Name()) + R"(</S><n f="" fs="26" fc="38,250,48">)" + guest
                                     + R"(</n><t f="Arial-BoldMT" fs="26" fc="246,246,246">悄悄话</t></msg>)");
    SPrivateChatHead head{};
    head.sender = GetLord().uid;
    head.senderName = GetLord().Name();
    head.addresseeName = Guest().Name();
    // Counts GBK bytes: "悄悄话" adds 6 here, where its UTF-8 form would add 9.
    head.length = static_cast<uint16_t>(markup.size());
    EXPECT_THAT(Sent(), Contains(Pack(Hex("03 02"), head, TextBytes(markup))));
    EXPECT_EQ(Text({WndId::Chat, kInputPanel, kInput}), "对【" + guest + "】:") << "ready for the next line";

    EXPECT_TRUE(other.WaitForState("悄悄话"));
    // The lord's own line is not expected at once: the test waits for it to appear in the view
    // before turning to the private tab.
    ASSERT_TRUE(WaitUntil([&] { return Shows({WndId::Chat, kAll}, "悄悄话"); })) << Joined(Texts({WndId::Chat, kAll}));
    Tap({WndId::Chat, kTabs, kPrivateTab});
    ASSERT_TRUE(WaitUntil([&] {
        return Shows({WndId::Chat, kPrivate}, "悄悄话");
    })) << Joined(Texts({WndId::Chat, kAll}))
        << " | " << Joined(Texts({WndId::Chat, kPrivate}));
    EXPECT_THAT(Joined(Texts({WndId::Chat, kPrivate})), HasSubstr("【私聊】"));
    EXPECT_FALSE(Shows({WndId::Chat, kPrivate}, "大家好")) << "the world line stays in its views";
}

TEST_F(Chat, WhatThePlayerTypesIsCheckedBeforeAnythingIsSent)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(ShowStrip());
    Tap({WndId::ChatSmall, kOpenChat});
    // Empties the box first, because Type adds to the text there and both a refused line and a
    // private prefix stay in it.
    const auto typeAfresh = [this](const std::string& text) {
        dynamic_cast<XWindow*>(Find({WndId::Chat, kInputPanel, kInput}))->SetWindowText("");
        Type({WndId::Chat, kInputPanel, kInput}, text);
    };
    // Counts by the first byte, the main id, so other messages the client sends in the meantime do
    // not disturb the count.
    const auto chatSent = [this] {
        return std::ranges::count_if(Sent(), [](const Buffer& message) { return message[0] == MainId::Chat; });
    };
    std::string forty;
    for (int i = 0; i < 40; ++i)
        forty += "字";
    // Thirty-nine characters, thirteen expression codes: within the count, but past the buffer once marked up.
    std::string codes;
    for (int i = 0; i < 13; ++i)
        codes += "#01";
    // A null refusal means that the line is expected to go out.
    struct Case {
        std::string typed;
        const char* refusal;
    };
    const Case cases[] = {
        {forty, nullptr},
        {forty + "字", "发言内容过长"},
        {codes, "发言内容过长"},
    };
    for (const Case& each : cases) {
        ClearSent();
        typeAfresh(each.typed);
        Tap({WndId::Chat, kSend});
        // Forty characters pass and forty-one do not. The codes make 13 times 3, or 39 characters,
        // so their refusal can only come from the size of the markup.
        EXPECT_EQ(chatSent(), each.refusal ? 0 : 1) << each.typed;
        if (each.refusal) {
            EXPECT_TRUE(Shows(each.refusal));
            EXPECT_EQ(Text({WndId::Chat, kInputPanel, kInput}), each.typed) << "the text stays to be shortened";
        }
    }
    typeAfresh("");
    Tap({WndId::Chat, kSend});
    EXPECT_TRUE(Shows("请输入聊天内容"));

    // The word list is UTF-8, the typed text GBK: a listed word is masked all the same.
    OverlayAsset("scp/badwords.txt", "混蛋\n");
    // Reads the words again, so that the overlaid list is in force before the next line is typed.
    g_CReadBadWords.ReadWords();
    ClearSent();
    typeAfresh("你混蛋啊");
    Tap({WndId::Chat, kSend});
    ASSERT_EQ(chatSent(), 1);
    // The mask is three stars for a word of two characters, or four GBK bytes, so masking changes
    // the length of the text.
    EXPECT_THAT(DecodeText(Bytes(Sent().back()).subspan(50)), HasSubstr(ToGbk(R"(fc="246,246,246">你***啊</t>)")));

    // Private lines: the name comes from the name input, and a line without one is not sent.
    Tap({WndId::Chat, kChannels});
    // Choosing the private channel with no addressee in the box leads to the name input.
    Tap({WndId::ChatSendChannelName, kPrivateChoice});
    ASSERT_TRUE(IsOpen(WndId::InputName));
    EXPECT_FALSE(IsOpen(WndId::ChatSendChannelName)) << "the name input took the activation";
    Tap({WndId::InputName, kConfirmName});
    EXPECT_TRUE(Shows("请输入玩家的名字"));
    EXPECT_TRUE(IsOpen(WndId::InputName));
    // The name's bytes hold those of the closing bracket across its two characters.
    Type({WndId::InputName, kNameInput}, "啊俊");
    Tap({WndId::InputName, kConfirmName});
    EXPECT_FALSE(IsOpen(WndId::InputName));
    // In GBK the name is B0 A1 BF A1 and the closing bracket is A1 BF. A search byte by byte would
    // find the bracket inside the name and end it after B0, so the box has to be read by whole
    // characters.
    EXPECT_EQ(Text({WndId::Chat, kInputPanel, kInput}), "对【啊俊】:");
    ClearSent();
    Type({WndId::Chat, kInputPanel, kInput}, "hi");
    Tap({WndId::Chat, kSend});
    ASSERT_EQ(chatSent(), 1);
    const Buffer& line = Sent().back();
    EXPECT_EQ(Pack(Bytes(line).subspan(0, 2)), Hex("03 02"));
    // The addressee's field is 33 bytes long, one more than kChatNameBytes, and starts at byte 47
    // of the message, counting the two bytes checked above.
    EXPECT_EQ(DecodeText(Bytes(line).subspan(47, 33)), ToGbk("啊俊"));
    EXPECT_TRUE(Shows("对方不在线")) << "the server knows no such player";

    // A private line too long once marked up keeps its addressee in the box, ready to be shortened.
    const std::string hashes = "对【啊俊】:" + std::string(30, '#');
    ClearSent();
    typeAfresh(hashes);
    Tap({WndId::Chat, kSend});
    EXPECT_EQ(chatSent(), 0);
    EXPECT_TRUE(Shows("发言内容过长"));
    EXPECT_EQ(Text({WndId::Chat, kInputPanel, kInput}), hashes);
    // A wide colon typed after the name goes whole, not half of it.
    ClearSent();
    typeAfresh("对【啊俊】：hi");
    Tap({WndId::Chat, kSend});
    ASSERT_EQ(chatSent(), 1);
    // The wide colon is two bytes in GBK, the plain one a single byte. Finding "hi" directly
    // behind the tag shows that no second half was left in front of the text.
    EXPECT_THAT(DecodeText(Bytes(Sent().back()).subspan(87)), HasSubstr(R"(fc="246,246,246">hi</t>)"));
    // The name alone goes out as a line without text, which shows its head only.
    ClearSent();
    typeAfresh("对【啊俊】:");
    Tap({WndId::Chat, kSend});
    ASSERT_EQ(chatSent(), 1);
    EXPECT_THAT(DecodeText(Bytes(Sent().back()).subspan(87)), Not(HasSubstr("<t")));
    EXPECT_EQ(Text({WndId::Chat, kInputPanel, kInput}), "对【啊俊】:");

    ClearSent();
    // The private channel is still chosen from above, so a line without a name is held back
    // instead of going out to everybody.
    typeAfresh("hi");
    Tap({WndId::Chat, kSend});
    EXPECT_EQ(chatSent(), 0);
    EXPECT_TRUE(Shows("请输入玩家的名字"));
}

TEST_F(Chat, ThePopUpsSetTheChannelsAndAddExpressions)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(ShowStrip());
    Tap({WndId::ChatSmall, kOpenChat});

    Tap({WndId::Chat, kExpressions});
    ASSERT_TRUE(IsOpen(WndId::ChatExp));
    // The code is one below the control's number: control 11 gives #10.
    Tap({WndId::ChatExp, 11});
    EXPECT_FALSE(IsOpen(WndId::ChatExp));
    EXPECT_EQ(Text({WndId::Chat, kInputPanel, kInput}), "#10");
    Tap({WndId::Chat, kExpressions});
    // The middle of the line view lies outside the picker, so this touch counts as one elsewhere.
    TapAt(CenterOf({WndId::Chat, kAll}));
    EXPECT_FALSE(IsOpen(WndId::ChatExp)) << "a touch elsewhere closes the picker";

    // Without the country channel, its lines are neither shown nor kept; the world's still are.
    // The steward's window opens the chat settings; here they are opened as its link does.
    ASSERT_TRUE(OpenWnd(WndId::ChatSet));
    Settle();
    ASSERT_TRUE(IsOpen(WndId::ChatSet));
    Tap({WndId::ChatSet, kChannelRadios, kCountryRadio});
    Tap({WndId::ChatSet, kSettingsOk});
    EXPECT_FALSE(IsOpen(WndId::ChatSet));
    // The world's switch is checked along with the country's, to show that the radio changed its
    // own channel alone.
    EXPECT_FALSE(g_GlobalClient.IsChatShown(ChatSwitch::Country));
    EXPECT_TRUE(g_GlobalClient.IsChatShown(ChatSwitch::World));
    // Hands the client a finished message as if it came from the server, with the channel as the
    // second byte of its head. The text is given in UTF-8 and converted with its tags, so the
    // length is again in GBK bytes.
    const auto say = [this](uint8_t channel, const std::string& text) {
        const std::string markup = ToGbk("<msg><t>" + text + "</t></msg>");
        SChatHead head{};
        head.sender = GetLord().uid;
        head.senderName = GetLord().Name();
        head.length = static_cast<uint16_t>(markup.size());
        Push(Pack(SMessageHead{MainId::Chat, channel}, head, TextBytes(markup)));
    };
    // The country line goes first. Once the world line behind it shows, the country line has had
    // its turn, and its absence means something.
    say(ChatKind::Country, "国事");
    say(ChatKind::World, "天下事");
    EXPECT_TRUE(Shows({WndId::Chat, kAll}, "天下事"));
    EXPECT_FALSE(Shows({WndId::Chat, kAll}, "国事"));
    // The switch lives in a global object, so it is put back for whatever runs next.
    g_GlobalClient.SetChatShown(ChatSwitch::Country, true);
}

TEST_F(Chat, ANameInALineLeadsToAFriendOrALookAtThatLord)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(ShowStrip());
    Tap({WndId::ChatSmall, kOpenChat});
    const server::Lord& resident = *GetServer().FindLord(ToGbk("林婉儿"));
    const std::string markup = ToGbk("<msg><t>有人同行吗</t></msg>");
    // The markup has no name element. The name touched below therefore comes from the head, which
    // must carry the resident's own uid and name.
    SChatHead head{};
    head.sender = resident.uid;
    head.senderName = resident.Name();
    head.length = static_cast<uint16_t>(markup.size());
    Push(Pack(Hex("03 00"), head, TextBytes(markup)));

    TapText("林婉儿");
    ASSERT_TRUE(IsOpen(WndId::ChatPrivate));
    Look("chat-name-popup");
    ClearSent();
    Tap({WndId::ChatPrivate, kBefriend});
    EXPECT_FALSE(IsOpen(WndId::ChatPrivate));
    // The name fills 36 bytes here but 33 in the look request at the end of this test. The widths
    // belong to the two messages and cannot be swapped.
    EXPECT_THAT(Sent(), Contains(Pack(Hex("05 04 4e 10"), FixedText<36>::Of(resident.Name()), Hex("01 00 00 00"))));
    // Has to be waited for: the refusals below depend on the friendship being known to the client.
    EXPECT_TRUE(WaitForText("添加成功"));

    // Once a friend, the name goes on neither list again.
    for (const int button : {kBefriend, kBlacklist}) {
        TapText("林婉儿");
        ClearSent();
        Tap({WndId::ChatPrivate, button});
        EXPECT_TRUE(Shows("对方已经是您的好友"));
        // A refusal leaves the pop-up open, unlike the successful request above, which closed it.
        EXPECT_TRUE(IsOpen(WndId::ChatPrivate)) << button;
        EXPECT_THAT(Sent(), testing::IsEmpty());
        // The pop-up stands over the middle of the lines; touch them left of it.
        const engine::Point middle = CenterOf({WndId::Chat, kAll});
        TapAt({middle.x - 300, middle.y});
        EXPECT_FALSE(IsOpen(WndId::ChatPrivate)) << "a touch elsewhere closes it";
        EXPECT_THAT(Sent(), testing::IsEmpty()) << "the touch reached no button of the pop-up";
    }

    TapText("林婉儿");
    ClearSent();
    // Looking at a lord is not barred by friendship, so the same name still leads to a request.
    Tap({WndId::ChatPrivate, kLook});
    EXPECT_THAT(Sent(), Contains(Pack(Hex("05 04 56 10"), FixedText<33>::Of(resident.Name()))));
}

TEST_F(Chat, OnHookFightingCountsDownAndClosingEndsItOnlyOnceConfirmed)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(ShowStrip());
    Tap({WndId::ChatSmall, kOpenChat});
    // Set before the fighting starts, because the request sent on closing names this gate: 12 here
    // becomes "97?1=12" below.
    g_ExpedtionData.gateId = 12;
    NotifyWnd(WndId::Chat, ChatEvent::StartOnHook, WndArg::Numbers(3, 10));
    Settle();
    ASSERT_TRUE(IsOpen({WndId::Chat, kOnHook}));
    // Three fights of ten seconds each give thirty seconds.
    EXPECT_EQ(Text({WndId::Chat, kOnHook, kTimeLeft}), "00:00:30");
    EXPECT_EQ(Text({WndId::Chat, kOnHook, kFightsLeft}), "3");
    for (const char* left : {"2", "1", "0"})
        EXPECT_TRUE(WaitUntil([&] { return Text({WndId::Chat, kOnHook, kFightsLeft}) == left; }, 11)) << left;
    // Running out of fights does not end the state by itself. At 0 left it still reads as
    // fighting, and closing therefore still asks.
    EXPECT_THAT(Text({WndId::Chat, kOnHook, kStatus}), HasSubstr("挂机中"));

    // Closing asks first; confirming tells the server and closes.
    ClearSent();
    Tap({WndId::Chat, kClose});
    EXPECT_TRUE(IsOpen(WndId::Chat));
    ASSERT_TRUE(IsOpen(WndId::Prompt));
    Tap({WndId::Prompt, CPromptWnd::kConfirm});
    // The prompt alone sends nothing that is checked; the request is looked for only after the
    // confirmation.
    EXPECT_THAT(Requests(), Contains("97?1=12"));
    EXPECT_TRUE(WaitUntil([&] { return !IsOpen(WndId::Chat); }));

    // Once the server has ended it, the window closes at once.
    Tap({WndId::ChatSmall, kOpenChat});
    NotifyWnd(WndId::Chat, ChatEvent::StartOnHook, WndArg::Numbers(2, 10));
    NotifyWnd(WndId::Chat, ChatEvent::OnHookStopped);
    Settle();
    EXPECT_EQ(Text({WndId::Chat, kOnHook, kStatus}), "挂机结束");
    // Two fights were announced and none was fought, so the 0 comes from the server's stop and not
    // from counting down.
    EXPECT_EQ(Text({WndId::Chat, kOnHook, kFightsLeft}), "0");
    Tap({WndId::Chat, kClose});
    EXPECT_TRUE(WaitUntil([&] { return !IsOpen(WndId::Chat); }));
    // With the fighting ended there is nothing to confirm, so the prompt of the first half must
    // not come up again.
    EXPECT_FALSE(IsOpen(WndId::Prompt));
}

TEST_F(Chat, TheWindowsKeepTheEightNewestLinesAndAWindowOpenedLaterShowsThem)
{
    ASSERT_TRUE(EnterCity());
    // The format string is already GBK and the number adds only ASCII digits, so the result needs
    // no conversion and its size is the length to send.
    const auto system = [this](int number) {
        const std::string markup = Format(R"(<msg><ch IsP="0">系统</ch><t>公告%d</t></msg>)"_gbk, number);
        SSystemChatHead head{};
        head.length = static_cast<uint16_t>(markup.size());
        Push(Pack(Hex("03 04"), head, TextBytes(markup)));
    };
    // A view that is not there counts as 0 rows, so the comparison fails instead of the test
    // crashing.
    const auto rows = [this](int view) {
        const auto* scroll = Find<XScrollView>({WndId::Chat, view});
        return scroll ? scroll->getContainer()->children().size() : 0;
    };
    // All twelve arrive before the chat window is opened, so what it shows later must have been
    // kept elsewhere until then.
    for (int number = 1; number <= 12; ++number)
        system(number);
    ASSERT_TRUE(ShowStrip());
    Tap({WndId::ChatSmall, kOpenChat});
    EXPECT_EQ(rows(kAll), 8u);
    EXPECT_EQ(rows(kSystem), 8u);
    Tap({WndId::Chat, kTabs, kSystemTab});
    // Of twelve lines the eight newest are 5 to 12, so 5 is the oldest kept and 4 the newest
    // dropped. Looking for 1 would not do, since it also matches 10, 11 and 12.
    EXPECT_TRUE(Shows({WndId::Chat, kSystem}, "公告5"));
    EXPECT_FALSE(Shows({WndId::Chat, kSystem}, "公告4"));

    // While the window is open, its views are trimmed along with the store.
    system(13);
    // The thirteenth line pushes out number 5, leaving 6 to 13.
    EXPECT_EQ(rows(kSystem), 8u);
    EXPECT_FALSE(Shows({WndId::Chat, kSystem}, "公告5"));
    EXPECT_TRUE(Shows({WndId::Chat, kSystem}, "公告13"));
    const auto* strip = Find<XScrollView>({WndId::ChatSmall, kStripLines});
    ASSERT_TRUE(strip);
    EXPECT_LE(strip->getContainer()->children().size(), 8u);

    // A line taller than the whole strip still shows there, as much of it as fits; the rows above it give way.
    std::string words;
    // Three hundred characters make 600 bytes of GBK, enough to wrap into a row higher than the
    // strip.
    for (int i = 0; i < 300; ++i)
        words += "长"_gbk;
    const std::string longest = Format(R"(<msg><ch IsP="0">系统</ch><t>%s</t></msg>)"_gbk, words);
    SSystemChatHead head{};
    head.length = static_cast<uint16_t>(longest.size());
    Push(Pack(Hex("03 04"), head, TextBytes(longest)));
    const auto& stripRows = strip->getContainer()->children();
    // Finds the newest row by its place at the bottom, at y 0 or below, because its index depends
    // on how many rows gave way.
    const auto newest = std::ranges::find_if(stripRows, [](const auto& row) { return row->position().y <= 0; });
    ASSERT_NE(newest, stripRows.end());
    EXPECT_TRUE((*newest)->isVisible());
    // Makes sure that the row really is taller than the strip; otherwise the check above would
    // prove nothing about this case.
    EXPECT_GT((*newest)->contentSize().height, strip->getViewSize().height);
}

TEST_F(Chat, ANameKeepsAllItsThirtyTwoBytesAndALongerOneIsRefused)
{
    ASSERT_TRUE(EnterCity());
    ASSERT_TRUE(ShowStrip());
    Tap({WndId::ChatSmall, kOpenChat});
    const std::string full = "一二三四五六七八九十甲乙丙丁戊己";
    // Sixteen characters of two bytes each make exactly 32, the longest name allowed. If the
    // constant changes, the test stops here.
    ASSERT_EQ(ToGbk(full).size(), kChatNameBytes);
    // One loop serves both pop-ups, which relies on their taking the name under the same event
    // number and having their talk button under the same id.
    for (const unsigned popUp : {WndId::ChatFriend, WndId::ChatPrivate}) {
        XWindow* window = OpenWnd(popUp);
        ASSERT_TRUE(window);
        window->OnEvent(ChatFriendEvent::SetName, WndArg::OfText(ToGbk(full)));
        Tap({static_cast<int>(popUp), kTalk});
        EXPECT_EQ(Text({WndId::Chat, kInputPanel, kInput}), "对【" + full + "】:") << popUp;
    }
    auto* friendPopUp = OpenWnd<CChatFriendWnd>(WndId::ChatFriend);
    ASSERT_TRUE(friendPopUp);
    // One more character makes 34 bytes, and the whole name is refused, leaving it empty.
    friendPopUp->OnEvent(ChatFriendEvent::SetName, WndArg::OfText(ToGbk(full + "庚")));
    EXPECT_EQ(friendPopUp->GetName(), "") << "not cut to a name that somebody else may bear";
    auto* chatPopUp = OpenWnd<CChatPrivateWnd>(WndId::ChatPrivate);
    ASSERT_TRUE(chatPopUp);
    chatPopUp->OnEvent(ChatPrivateEvent::SetName, WndArg::OfText(ToGbk(full + "庚")));
    EXPECT_EQ(chatPopUp->GetInfo().name, "");
}

TEST_F(ForgedChat, AForgedLineShowsAsPlainTextFromItsRealSender)
{
    ASSERT_TRUE(EnterCity());
    Link& link = LetGuestIn();
    // The guest has just come in, so the last lord in the list is the one behind this link.
    const server::Lord& forger = *GetServer().GetLords().back();

    // It claims to be the system, and a resident, and hides a request behind a link.
    const std::string markup = ToGbk(R"(<msg><ch fc="255,25,25">系统</ch><S vip="9">萧怀远</S><n>我</n>)"
                                     R"(<t fs="90">快来领奖</t><lk url="37?1=5">点此</lk></msg>)");
    // The head makes false claims too, with another uid, name and VIP level. The line that arrives
    // is expected to bear the name of the lord who owns the link.
    SChatHead head{};
    head.sender = 1;
    head.senderName = ToGbk("萧怀远");
    head.senderVip = 9;
    head.length = static_cast<uint16_t>(markup.size());
    // Say writes to the guest's link, so the line passes through the server on its way. Push would
    // hand it to the client directly and leave the server out.
    Say(link, Pack(Hex("03 00"), head, TextBytes(markup)));

    // Waiting for the text first matters because the checks that follow look for things that must
    // be absent, and those would pass on an empty view.
    ASSERT_TRUE(WaitUntil([&] { return Shows({WndId::ChatSmall, kStripLines}, "快来领奖"); }));
    Tap({WndId::ChatSmall, kOpenChat});
    const std::string all = Joined(Texts({WndId::Chat, kAll}));
    EXPECT_THAT(all, HasSubstr("【综合】"));
    EXPECT_THAT(all, Not(HasSubstr("系统")));
    EXPECT_THAT(all, HasSubstr(ToUtf8(forger.Name())));
    EXPECT_THAT(all, Not(HasSubstr("萧怀远")));
    EXPECT_THAT(all, HasSubstr("快来领奖点此"));
    ClearSent();
    TapText("点此");
    // The words of the link are still there to be touched, but only as text. A link element given
    // straight to a line view does send this same request, as the ChatLine test shows.
    EXPECT_THAT(Requests(), Not(Contains("37?1=5")));
}

} // namespace
