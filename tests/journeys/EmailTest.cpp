/*
 * Tests the mailbox from both ends: taps and typed texts go through the client's window, while
 * mails can also be put straight into the server's lord and arrive by the usual messages. Most
 * checks compare a tap with the exact command sent and then with what the window shows once the
 * answer is in. Mail numbers, not rows, identify a mail, because each new mail moves the rows.
 * Names and bodies travel in GBK but titles that a player sends in UTF-8, so the helpers convert
 * each part separately. One test runs a second client as another player.
 */
#include "IClientSocket.h"
#include "IFriendPart.h"
#include "IMailPart.h"
#include "core/GlobalClient.h"
#include "core/text/Format.h"
#include "protocol/Mail.h"
#include "protocol/Properties.h"
#include "protocol/Reward.h"
#include "server/Lord.h"
#include "server/lord/Friends.h"
#include "server/lord/Mail.h"
#include "tests/support/CityJourney.h"
#include "ui/Windows.h"
#include "ui/widgets/XEditBase.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XRadio.h"
#include "ui/widgets/XViewBoxs.h"
#include "ui/widgets/XViewbox.h"
#include "windows/city/EmailWnd.h"
#include "windows/city/MenuWnd.h"
#include "world/Lord.h"

using namespace ::testing;

namespace {

using Wnd = CEmailWnd;
constexpr int kWnd = WndId::Email;

// The paths lead from the window through a panel to a part. The reading and the writing panel have
// their own tags, so a path finds nothing usable while its panel is not shown.
const TagPath kInboxTab{kWnd, Wnd::kTabs, Wnd::kInboxTab};
const TagPath kWriteTab{kWnd, Wnd::kTabs, Wnd::kWriteTab};
const TagPath kPage{kWnd, Wnd::kInbox, Wnd::kPage};
const TagPath kNext{kWnd, Wnd::kInbox, Wnd::kNext};
const TagPath kPrevious{kWnd, Wnd::kInbox, Wnd::kPrevious};
const TagPath kDelete{kWnd, Wnd::kInbox, Wnd::kDelete};
const TagPath kReader{kWnd, Wnd::kReading};
const TagPath kBody{kWnd, Wnd::kReading, Wnd::kBody};
const TagPath kReply{kWnd, Wnd::kReading, Wnd::kReply};
const TagPath kTake{kWnd, Wnd::kReading, Wnd::kAttachments, Wnd::kTake};
const TagPath kCells{kWnd, Wnd::kReading, Wnd::kAttachments, Wnd::kCells};
const TagPath kReceiver{kWnd, Wnd::kWriting, Wnd::kReceiverInput};
const TagPath kTitle{kWnd, Wnd::kWriting, Wnd::kTitleInput};
const TagPath kBodyInput{kWnd, Wnd::kWriting, Wnd::kBodyInput};
const TagPath kSend{kWnd, Wnd::kWriting, Wnd::kSend};
const TagPath kStrip{kWnd, Wnd::kWriting, Wnd::kStripHolder, Wnd::kStrip};

// Rows count from 1 for the newest mail of the page, hence the - 1: Row(1) is kFirstRow itself.
TagPath Row(int row)
{
    return {kWnd, Wnd::kInbox, Wnd::kFirstRow + row - 1};
}

TagPath RowPart(int row, int part)
{
    return {kWnd, Wnd::kInbox, Wnd::kFirstRow + row - 1, Wnd::kRowContent, part};
}

// The check boxes sit in a holder of their own and not inside the rows; there the row's number,
// from 1, is the tag.
TagPath CheckBox(int row)
{
    return {kWnd, Wnd::kInbox, Wnd::kChecks, row};
}

/// A field of that width: the text's bytes, then zeros.
Buffer Field(std::string_view text, size_t width)
{
    Buffer field(width, 0);
    // A text longer than the field is cut at the width and then has no ending zero: Field("abc",
    // 5) gives 61 62 63 00 00, Field("abc", 2) gives 61 62.
    std::copy_n(text.begin(), std::min(text.size(), width), field.begin());
    return field;
}

// Repeats bytes, not characters, so the size depends on the encoding: a hundred 字 are 300 bytes in
// UTF-8 and 200 in GBK.
std::string Repeated(std::string_view text, int times)
{
    std::string all;
    for (int i = 0; i < times; ++i)
        all += text;
    return all;
}

class Email : public CityJourney {
protected:
    static Wnd* Window() { return FindWnd<Wnd>(kWnd); }

    /// From the city, by the main menu's mail button.
    Result Open()
    {
        // Enters the city only when the menu is not there yet, so tests that have already entered,
        // to start another player or add friends, can call this too.
        if (auto entered = FindWnd<CMenuWnd>(WndId::Menu) ? AssertionSuccess() : EnterCity(); !entered)
            return entered;
        Tap({WndId::Menu, CMenuWnd::kDaily, CMenuWnd::kMail});
        return WaitUntil([] { return Window() != nullptr; });
    }

    /// The lord's mail as the server keeps it, newest last.
    int DeliverLetter(std::string_view senderUtf8, std::string_view titleUtf8, std::string_view bodyMarkupGbk)
    {
        // The sender and title are taken in UTF-8 and converted, but the body must already be GBK
        // markup and goes in unchanged. That lets a test deliver a body that the client's own
        // writing panel would not produce.
        server::Mail mail;
        mail.mailClass = MailClass::Actor;
        mail.sender = ToGbk(senderUtf8);
        mail.title = ToGbk(titleUtf8);
        mail.body = bodyMarkupGbk;
        const int id = server::DeliverMail(GetLord(), std::move(mail));
        // Gives the client time to take the new mail in, so a caller can look at the rows straight
        // away.
        Settle();
        return id;
    }

    // A system mail with a fixed body, for tests that need the list to grow and tell the mails
    // apart by title.
    int DeliverNotice(std::string_view titleUtf8)
    {
        const int id = server::DeliverSystemMail(GetLord(), ToGbk(titleUtf8), "通告"_gbk);
        Settle();
        return id;
    }

    static int MailCount()
    {
        // Counts the client's copy of the inbox, not the server's. Without a mail part the count
        // is 0.
        const auto* mails = LordPart<IMailPart>();
        return mails ? mails->GetMailNum() : 0;
    }

    bool IsTicked(int row) const
    {
        const auto* box = Find<XRadio>(CheckBox(row));
        return box && box->IsSelected();
    }

    /// The body's characters and where they stand in the body's box.
    std::vector<const XLabel*> BodyLabels() const
    {
        // Children that are not labels are passed over. The pointers belong to the body's nodes,
        // so the tests fetch the list again for each mail they open.
        std::vector<const XLabel*> labels;
        if (const engine::Node* body = Find(kBody))
            for (const engine::Node* child : body->children())
                if (const auto* label = dynamic_cast<const XLabel*>(child))
                    labels.push_back(label);
        return labels;
    }

    /// The frames of a cell's glow that show, if it glows.
    static std::vector<std::string> Glows(const XViewbox& cell)
    {
        // Hidden frames and other pictures are left out, so a plain cell gives an empty list and a
        // glowing one the frame showing at this moment.
        std::vector<std::string> frames;
        for (const engine::Node* child : cell.children())
            if (const auto* sprite = dynamic_cast<const engine::Sprite*>(child);
                sprite && sprite->isVisible() && sprite->pictureName().starts_with("equip_"))
                frames.push_back(sprite->pictureName());
        return frames;
    }

    /// What the player has typed into that box of the writing panel, in UTF-8.
    static std::string Input(int box) { return ToUtf8(Window()->GetText({Wnd::kWriting, box})); }

    void Write(std::string_view receiver, std::string_view title, std::string_view body)
    {
        Type(kReceiver, receiver);
        Type(kTitle, title);
        Type(kBodyInput, body);
    }

    /// Puts a text into a box as if it had been typed.
    void SetInput(int box, std::string_view utf8)
    {
        // Replaces the whole content without going through the keyboard, which suits long texts
        // and boxes already filled. If the box is not found nothing happens, so the writing panel
        // has to be there.
        if (auto* input = Window()->TryFind<XEditBase>({Wnd::kWriting, box}))
            input->setString(ToGbk(utf8));
        Settle();
    }

    static Buffer SendCommand(std::string_view receiverGbk, std::string_view titleUtf8, std::string_view bodyGbk)
    {
        // Builds the whole command for comparison: 4 + 33 + 64 + 512 = 613 bytes, with unused
        // bytes zero. The body is inserted without escaping, so pass only text that needs none.
        const std::string markup =
            R"(<context><lb f="SimHei" c="0,0,0" s="24" t=")" + std::string(bodyGbk) + R"("></lb></context>)";
        return Pack(Hex("05 04 54 10"), Field(receiverGbk, 33), Field(titleUtf8, 64), Field(markup, 512));
    }
};

TEST_F(Email, AMailBetweenTwoPlayersArrivesIsReadAndAnswered)
{
    ASSERT_TRUE(EnterCity());
    DriverProcess& other = StartOtherPlayer("guest");
    ASSERT_TRUE(other.EnterCity());
    // The guest's lord is the last one in the server's list, which holds once the guest has
    // entered the city. Its name is GBK there and is converted for comparing with the window.
    const std::string guest = ToUtf8(GetServer().GetLords().back()->Name());
    const std::string player = ToUtf8(GetLord().Name());
    const int before = MailCount();

    // The guest writes from its own mailbox, by touch.
    ASSERT_TRUE(other.Do(Format("tap %d/%d/%d", WndId::Menu, CMenuWnd::kDaily, CMenuWnd::kMail)));
    ASSERT_TRUE(other.WaitForState(R"("text":"收件箱")"));
    ASSERT_TRUE(other.Do(Format("tap %d/%d/%d", kWnd, Wnd::kTabs, Wnd::kWriteTab)));
    for (const auto& [box, text] : {std::pair{Wnd::kReceiverInput, player},
                                    {Wnd::kTitleInput, std::string("同去狩猎")},
                                    {Wnd::kBodyInput, std::string("明日辰时，东门相见")}}) {
        // The tap puts the cursor in the box; the type command names no box and writes into the
        // one tapped last.
        ASSERT_TRUE(other.Do(Format("tap %d/%d/%d", kWnd, Wnd::kWriting, box)));
        ASSERT_TRUE(other.Do("type " + text));
    }
    ASSERT_TRUE(other.Do(Format("tap %d/%d/%d", kWnd, Wnd::kWriting, Wnd::kSend)));
    EXPECT_TRUE(other.WaitForState("邮件发送成功"));

    // It arrives here, newest first, unread, and the menu counts it.
    ASSERT_TRUE(WaitUntil([&] { return MailCount() == before + 1; }));
    ASSERT_TRUE(Open());
    EXPECT_EQ(Text(RowPart(1, Wnd::kRowSender)), guest);
    EXPECT_EQ(Text(RowPart(1, Wnd::kRowTitle)), "同去狩猎");
    EXPECT_THAT(Pictures(Row(1)), Contains("windows/email/email_noread.png"));
    // Read before the tap, while the row still stands for this mail; the request to read names the
    // mail by this number, in two bytes.
    const int id = Window()->MailOfRow(1);
    ClearSent();
    Tap(Row(1));
    EXPECT_THAT(Sent(), Contains(Pack(Hex("05 04 53 10"), static_cast<uint16_t>(id))));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(kReader); }));
    EXPECT_EQ(Text({kWnd, Wnd::kReading, Wnd::kSender}), guest);
    EXPECT_EQ(Text(kBody), "明日辰时，东门相见");
    EXPECT_TRUE(IsOpen(kReply));

    // The answer goes back with the reply mark before the title.
    Tap(kReply);
    EXPECT_EQ(Input(Wnd::kReceiverInput), guest);
    EXPECT_EQ(Input(Wnd::kTitleInput), "[回复]同去狩猎");
    Type(kBodyInput, "好的");
    ClearSent();
    Tap(kSend);
    // Another message may be sent in the same moment, so the check asks that the command is among
    // them, byte for byte. The title stays in UTF-8 while name and body are converted.
    EXPECT_THAT(Sent(), Contains(SendCommand(ToGbk(guest), "[回复]同去狩猎", "好的"_gbk)));
    EXPECT_TRUE(WaitForText("邮件发送成功"));
    EXPECT_EQ(Input(Wnd::kTitleInput), "");
    EXPECT_EQ(Input(Wnd::kBodyInput), "");
    EXPECT_EQ(Input(Wnd::kReceiverInput), guest) << "the receiver stays for another mail";

    ASSERT_TRUE(other.Do(Format("tap %d/%d/%d", kWnd, Wnd::kTabs, Wnd::kInboxTab)));
    EXPECT_TRUE(other.WaitForState("[回复]同去狩猎"));
    ASSERT_TRUE(other.Do(Format("tap %d/%d/%d", kWnd, Wnd::kInbox, Wnd::kFirstRow)));
    // The body is drawn with one label for each character, so 好的 does not occur as one text in the
    // state. The second character is looked for instead, and it is not in the title.
    EXPECT_TRUE(other.WaitForState(R"("text":"的")")) << "the guest reads the answer's body";
}

// Follows the mails by number: 1 to 3 are there at the start, 4 to 6 arrive and 1 is deleted. Then
// 7 arrives, 5 is deleted and 8 arrives, which leaves 8, 7, 6, 4, 3 on the first page and 2 on the
// second.
TEST_F(Email, TheInboxTurnsPagesNewestFirstAndDeletesTheTickedMails)
{
    ASSERT_TRUE(Open());
    ASSERT_EQ(MailCount(), 3) << "a veteran starts with three mails";
    EXPECT_EQ(Text(kPage), "1/1");
    EXPECT_FALSE(IsOpen(CheckBox(4))) << "an empty row has no check box";
    ClearSent();
    Tap(Row(4));
    EXPECT_TRUE(WaitForText("这里没有邮件"));
    EXPECT_THAT(Sent(), IsEmpty());
    for (const char* title : {"第四封", "第五封", "第六封"})
        DeliverNotice(title);
    // A page has five rows, so the sixth mail opens a second page.
    EXPECT_EQ(Text(kPage), "1/2");
    EXPECT_EQ(Text(RowPart(1, Wnd::kRowTitle)), "第六封");
    EXPECT_THAT(Pictures(RowPart(1, Wnd::kRowIcon)), Contains("windows/email/system_seal.png"));

    Tap(kNext);
    EXPECT_EQ(Text(kPage), "2/2");
    EXPECT_EQ(Text(RowPart(1, Wnd::kRowTitle)), "欢迎主公") << "the oldest";
    EXPECT_FALSE(IsOpen(RowPart(2, Wnd::kRowTitle)));
    Tap(CheckBox(1));
    ASSERT_TRUE(IsTicked(1));
    ASSERT_EQ(Window()->MailOfRow(1), 1) << "the first mail of the lord";
    ClearSent();
    Tap(kDelete);
    // After the four bytes of the command come the number of mails in one byte and each mail's
    // number in two, low byte first: one mail, number 1.
    EXPECT_THAT(Sent(), ElementsAre(Hex("05 04 52 10 01 01 00")));
    EXPECT_TRUE(WaitForText("邮件已删除"));
    EXPECT_EQ(Text(kPage), "1/1") << "the emptied page gives way to the one before";
    EXPECT_EQ(MailCount(), 5);

    // A tick keeps to its mail when a new one pushes the rows down.
    Tap(CheckBox(2));
    // Row 2 holds mail 5 now. When mail 7 arrives the same mail stands in row 3, and the tick has
    // to go with it, or the delete would hit mail 6.
    const int ticked = Window()->MailOfRow(2);
    DeliverNotice("第七封");
    EXPECT_FALSE(IsTicked(2));
    EXPECT_TRUE(IsTicked(3));
    ClearSent();
    Tap(kDelete);
    EXPECT_THAT(Sent(), ElementsAre(Pack(Hex("05 04 52 10 01"), static_cast<uint16_t>(ticked))));
    // Waits until the client has dropped the mail as well, so that the rows are settled before the
    // next notice moves them.
    ASSERT_TRUE(WaitUntil([&] { return !LordPart<IMailPart>()->GetMail(ticked); }));

    // Turning the page unticks, and a tick that the page no longer shows deletes nothing.
    DeliverNotice("第八封");
    Tap(CheckBox(1));
    Tap(kNext);
    EXPECT_EQ(Text(kPage), "2/2");
    ClearSent();
    Tap(kDelete);
    // The ticked mail 8 is on page 1 while page 2 shows. A delete that still remembered it would
    // remove a mail the player cannot see.
    EXPECT_THAT(Sent(), IsEmpty());

    // Two at once, in the order of the rows.
    Tap(kPrevious);
    Tap(CheckBox(1));
    Tap(CheckBox(3));
    ASSERT_EQ(Window()->MailOfRow(1), 8);
    ASSERT_EQ(Window()->MailOfRow(3), 6) << "the fifth mail was deleted";
    Tap(kDelete);
    // Two mails, 8 and then 6: the numbers stand in the order of the rows and not sorted upwards.
    EXPECT_THAT(Sent(), ElementsAre(Hex("05 04 52 10 02 08 00 06 00")));
}

TEST_F(Email, WithoutMailTheInboxReadsNoughtAndItsButtonsAreOff)
{
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WaitForWelcomeGift());
    for (const char* title : {"第四封", "第五封", "第六封"})
        DeliverNotice(title);
    Tap(kNext);
    ASSERT_EQ(Text(kPage), "2/2");

    // The server empties the inbox while the second page shows.
    std::vector<uint16_t> ids;
    // The numbers are collected before the mails are cleared, because the message to the client
    // has to list the mails it should drop.
    for (const auto& [id, mail] : GetLord().mails)
        ids.push_back(static_cast<uint16_t>(id));
    GetLord().mails.clear();
    // The leading :: is needed: the using directive for testing brings in GoogleMock's Action, and
    // the bare name would be ambiguous. The count goes in one byte, enough for the few mails here.
    GetLord().Act(::Action::DelMail, static_cast<uint8_t>(ids.size()), ids);
    Settle();
    EXPECT_EQ(Text(kPage), "0/0") << "no page is left to stand on";
    Look("email-empty");
    for (const TagPath& button : {kNext, kPrevious, CheckBox(1)}) {
        const auto* control = Find<XWindow>(button);
        // The control must exist and be off. A missing one fails the check too, where testing for
        // disabled alone would dereference null.
        EXPECT_TRUE(control && !control->IsEnabled());
    }
    Tap(Row(1));
    EXPECT_FALSE(IsOpen(kReader));
    EXPECT_FALSE(Shows("这里没有邮件")) << "without any mail a row says nothing";

    // A new mail shows on the first page.
    DeliverNotice("第七封");
    EXPECT_EQ(Text(kPage), "1/1");
    EXPECT_EQ(Text(RowPart(1, Wnd::kRowTitle)), "第七封");
}

TEST_F(Email, AttachmentsShowInTheirBoxesAndAreTaken)
{
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WaitForWelcomeGift());
    Look("email-inbox");
    EXPECT_THAT(Pictures(Row(2)), Contains("common/gift_icon82.png"));
    // Both are read before the mail is opened, so that the amounts paid out by the take can be
    // checked as differences.
    const int silver = GetLord().Prop(en_Creature_PropID_HoldSilver);
    const int gold = GetLord().Prop(en_Creature_PropID_HoldGold);
    Tap(Row(2));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(kTake); }));
    Look("email-attachments");
    EXPECT_THAT(Pictures(kCells), IsSupersetOf({"common/silvercoin_icon68.png", "common/gold_icon68.png"}));
    EXPECT_THAT(Texts(kCells), IsSupersetOf({"8000", "20"}));
    EXPECT_FALSE(IsOpen({kWnd, Wnd::kReading, Wnd::kBack})) << "the attachments have a back button of their own";
    ClearSent();
    Tap(kTake);
    EXPECT_THAT(Sent(), Contains(Pack(Hex("05 04 80 10"), static_cast<uint16_t>(Window()->CurrentMail()))));
    // The take button goes away with the server's answer, so the silver and gold are compared
    // after this wait and not right after the tap.
    ASSERT_TRUE(WaitUntil([this] { return !IsOpen(kTake); }));
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_HoldSilver), silver + 8000);
    EXPECT_EQ(GetLord().Prop(en_Creature_PropID_HoldGold), gold + 20);
    // With the attachments gone, the reader's own back button is in use again; until then the
    // attachments' button took its place.
    Tap({kWnd, Wnd::kReading, Wnd::kBack});
    EXPECT_THAT(Pictures(Row(2)), Not(Contains("common/gift_icon82.png")));
    EXPECT_THAT(Pictures(Row(2)), Not(Contains("windows/email/email_noread.png"))) << "it has been read";
}

// Nine attachments go in and seven boxes come out, filled without gaps: the goods stand second in
// the mail but take the first box, as the orange souls before them have no picture here.
TEST_F(Email, EachKindOfAttachmentHasItsPictureAndTheBoxesAreRedrawnForTheNextMail)
{
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WaitForWelcomeGift());
    // What the mailbox has no picture for, the orange soul and a gift, takes no box.
    server::DeliverSystemMail(GetLord(), "厚赏"_gbk, "请查收"_gbk,
                              {{en_ResType_OrangeGhost, 0, 3},
                               {en_ResType_Goods, 1004, 1},
                               {kResTypeHero, 1011, 1},
                               {en_ResType_Repute, 0, 300},
                               {kResTypeGift, 0, 1},
                               {en_ResType_ArmyMerit, 0, 50},
                               {en_ResType_ArmyOrder, 0, 5},
                               {en_ResType_BlueGhost, 0, 7},
                               {en_ResType_PurpleGhost, 0, 2}});
    Settle();
    Tap(Row(1));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(kTake); }));
    Look("email-attachments-all");
    const auto& cells = Find<XViewBoxs>(kCells)->GetViewBoxsArray();
    // The window has nine boxes whatever the mail holds; those not needed are hidden, not removed.
    ASSERT_EQ(cells.size(), 9u);
    // A null frame means that the cell has no context picture. An empty count stands for a single
    // piece, as with the goods and the hero, whose count of one is not written.
    const struct {
        const char* cover;
        const char* frame;
        const char* count;
    } shown[] = {
        {"goods/weapon4.png", "staticimg/orange.png", ""}, {"cast/guanyu_head.png", nullptr, ""},
        {"common/repute_icon68.png", nullptr, "300"},      {"common/flag_icon68.png", nullptr, "50"},
        {"common/armyorder_icon68.png", nullptr, "5"},     {"common/bluesoul_icon68.png", nullptr, "7"},
        {"common/purplesoul_icon68.png", nullptr, "2"},
    };
    // Box i is compared with entry i. The visibility and the cover are asserted first, because the
    // lines after them dereference the cover; the trace tells which box failed.
    for (size_t i = 0; i < std::size(shown); ++i) {
        SCOPED_TRACE(i);
        const XViewbox& cell = *cells[i];
        ASSERT_TRUE(cell.isVisible());
        ASSERT_TRUE(cell.GetCoverPic());
        EXPECT_EQ(cell.GetCoverPic()->pictureName(), shown[i].cover);
        EXPECT_EQ(cell.GetContextPic() ? cell.GetContextPic()->pictureName() : "",
                  shown[i].frame ? shown[i].frame : "");
        EXPECT_EQ(cell.GetLabel() ? cell.GetLabel()->getString() : "", shown[i].count);
    }
    EXPECT_FALSE(cells[7]->isVisible());
    EXPECT_FALSE(cells[8]->isVisible());
    EXPECT_THAT(Glows(*cells[0]), ElementsAre(StartsWith("equip_orange_"))) << "quality 4";

    // The next mail's silver takes the first box without the goods' frame and glow.
    Tap({kWnd, Wnd::kReading, Wnd::kAttachments, Wnd::kAttachmentsBack});
    server::DeliverSystemMail(GetLord(), "薄赏"_gbk, "请查收"_gbk, {{en_ResType_Silver, 0, 100}});
    Settle();
    Tap(Row(1));
    // Waiting for the text as well as the button makes sure that the new mail has been drawn, and
    // not just the panel opened.
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(kTake) && Texts(kCells) == std::vector<std::string>{"100"}; }));
    // The array taken from the first mail is still used: the boxes are filled again for the next
    // mail, so whatever the old one left in box 0 would show up here.
    EXPECT_EQ(cells[0]->GetCoverPic()->pictureName(), "common/silvercoin_icon68.png");
    EXPECT_FALSE(cells[0]->GetContextPic());
    EXPECT_THAT(Glows(*cells[0]), IsEmpty());
    EXPECT_FALSE(cells[1]->isVisible());
}

// The checks run title, receiver, body, length, and the first that fails gives its message. Each
// step fills in just the part last complained of, so a changed order would show as another
// message.
TEST_F(Email, ASendIsCheckedInOrderAndARefusalKeepsWhatWasTyped)
{
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WaitForWelcomeGift());
    Tap(kWriteTab);
    Tap(kSend);
    EXPECT_TRUE(WaitForText("请输入邮件标题"));
    Type(kTitle, "问候");
    Tap(kSend);
    EXPECT_TRUE(WaitForText("请输入收件人"));
    Type(kReceiver, "无名氏");
    Tap(kSend);
    EXPECT_TRUE(WaitForText("请输入邮件内容"));

    // A hundred characters go, a hundred and one do not; nor does a body whose markup outgrows its field.
    Type(kBodyInput, Repeated("字", 101));
    ClearSent();
    Tap(kSend);
    EXPECT_TRUE(WaitForText("邮件内容过长"));
    EXPECT_THAT(Sent(), IsEmpty());
    // A hundred characters pass the length check, but each & becomes &amp;, five bytes. With 61
    // bytes of markup around them that makes 561, more than the field's 512; a hundred 字 need just
    // 200 + 61 = 261.
    SetInput(Wnd::kBodyInput, Repeated("&", 100));
    Tap(kSend);
    EXPECT_THAT(Sent(), IsEmpty()) << "escaped, the ampersands take 500 bytes";

    SetInput(Wnd::kBodyInput, Repeated("字", 100));
    Look("email-write-long");
    Tap(kSend);
    EXPECT_THAT(Sent(), Contains(SendCommand("无名氏"_gbk, "问候", Repeated("字"_gbk, 100))));
    EXPECT_TRUE(WaitForText("收件人不存在"));
    EXPECT_EQ(Input(Wnd::kTitleInput), "问候");
    EXPECT_EQ(Input(Wnd::kBodyInput), Repeated("字", 100)) << "the refused mail is still there to be sent again";
    // The refusal has to end the send as a success does, or the next tap would be told to wait.
    EXPECT_FALSE(Window()->IsSending());
    // A second copy of the result answers no send: what is being written stays.
    GetLord().Act(::Action::SendMail, static_cast<uint8_t>(MailSendResult::Sent));
    Settle();
    EXPECT_FALSE(Shows("邮件发送成功"));
    EXPECT_EQ(Input(Wnd::kBodyInput), Repeated("字", 100));

    // While a mail is under way another waits; a long title is cut between characters and stays UTF-8.
    MuteServer();
    SetInput(Wnd::kReceiverInput, ToUtf8(GetLord().Name()));
    const std::string title = Repeated("长", 30);
    // Thirty characters are 90 bytes in UTF-8. The title's field has 64 bytes, one of them for the
    // ending zero, and 22 characters would already need 66, so 21 remain.
    SetInput(Wnd::kTitleInput, title);
    ClearSent();
    Tap(kSend);
    Tap(kSend);
    EXPECT_TRUE(WaitForText("邮件正在发送，请稍候"));
    // The server is muted, so no result ends the first send, and the second tap must add no
    // command. The body is still the hundred characters from before.
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0], SendCommand(GetLord().Name(), Repeated("长", 21), Repeated("字"_gbk, 100)))
        << "63 bytes hold 21 characters of three bytes";
}

TEST_F(Email, AMailThatCouldNotLeaveDoesNotHoldUpTheNext)
{
    ASSERT_TRUE(Open());
    Tap(kWriteTab);
    Write("陆青禾", "问候", "安好");
    // Cuts the link from the server's side. The client learns of it later, so the test waits until
    // its own socket reports the loss; before that a send could still be taken as having left.
    GetSession().Close();
    ASSERT_TRUE(WaitUntil([] {
        const IClientSocket* link = g_GlobalClient.GetSceneNetLink();
        return !link || !link->IsConnected();
    }));
    ClearSent();
    Tap(kSend);
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_FALSE(Window()->IsSending()) << "no result comes for a mail that never left";
    // A second tap must not meet the message about a mail under way, which would hold up the
    // player with no result ever coming to end it.
    Tap(kSend);
    EXPECT_FALSE(Shows("邮件正在发送，请稍候"));
}

TEST_F(Email, AFullInboxRefusesTheMailAndAFriendOnlyInTheListsTakesIt)
{
    ASSERT_TRUE(Open());
    Tap(kWriteTab);
    // The server fills the lord's own inbox without telling the client.
    for (int id = 1000; id < 1200; ++id)
        GetLord().mails[id] = {};
    // The mail goes to the lord himself, whose inbox on the server now has 200 mails more than the
    // client knows of. The refusal therefore comes from the server and not from a check in the
    // window.
    Write(ToUtf8(GetLord().Name()), "自省", "吾日三省吾身");
    Tap(kSend);
    EXPECT_TRUE(WaitForText("对方的邮箱已满"));
    EXPECT_EQ(Input(Wnd::kBodyInput), "吾日三省吾身");

    // Only the receiver is replaced. The title and body are the ones kept after the refusal, so
    // the second send also shows that they can still be used.
    SetInput(Wnd::kReceiverInput, "陆青禾");
    Tap(kSend);
    EXPECT_TRUE(WaitForText("邮件发送成功"));
    EXPECT_EQ(Input(Wnd::kBodyInput), "");
}

TEST_F(Email, AnotherPlayersBodyIsLaidOutByCharacterAndCannotBreakTheLayout)
{
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WaitForWelcomeGift());
    // A body of thirty characters of a size that makes them 30 wide: the 25th would pass 720 and starts a new line.
    // Its long title is cut short in the row, so that it keeps clear of the marks beside it, and whole when read.
    const std::string title = Repeated("长", 30);
    DeliverLetter("陆青禾", title,
                  R"(<context><lb f="SimHei" s="30" c="10,20,30" t=")" + Repeated("甲"_gbk, 30) + R"("/></context>)");
    EXPECT_THAT(Text(RowPart(1, Wnd::kRowTitle)), AllOf(StartsWith("长长"), EndsWith("…")));
    Tap(Row(1));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(kReader); }));
    EXPECT_EQ(Text({kWnd, Wnd::kReading, Wnd::kTitle}), title);
    Look("email-line");
    auto labels = BodyLabels();
    ASSERT_EQ(labels.size(), 30u) << "one label a character";
    // The width is measured, not assumed, because the line's length follows from it: 720 / 30
    // gives 24 to a line, so index 23 is the last of the first line and index 24 starts the
    // second.
    const float width = labels[0]->GetContentSize().width;
    const int perLine = static_cast<int>(Wnd::kBodyWidth / width);
    EXPECT_EQ(labels[0]->getString(), "甲");
    EXPECT_EQ(labels[0]->GetFontColor(), (engine::Color{10, 20, 30}));
    EXPECT_EQ(labels[perLine - 1]->position().y, labels[0]->position().y);
    // Heights count upwards, so a lower line has a smaller y.
    EXPECT_LT(labels[perLine]->position().y, labels[0]->position().y);
    EXPECT_EQ(labels[perLine]->position().x, 0);
    Tap({kWnd, Wnd::kReading, Wnd::kBack});

    // A hostile body: a giant size, a flood of line breaks, a picture and a link that are no part of a body.
    const std::string hostile = R"(<context><lb s="900" t="大"/><img>01</img><a href="40">点</a>)"
                                + Repeated("<br/>", 30) + R"(<lb t="尾"/></context>)";
    DeliverLetter("恶客", "捣乱", ToGbk(hostile));
    Tap(Row(1));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(kReader) && !BodyLabels().empty(); }));
    Look("email-hostile");
    const engine::Size box = Find(kBody)->contentSize();
    labels = BodyLabels();
    ASSERT_EQ(labels.size(), 1u) << "what falls below the box is left out";
    // The requested size of 900 does not reach the label: its height has to stay within 60.
    EXPECT_LE(labels[0]->GetContentSize().height, 60);
    for (const XLabel* label : labels) {
        // A label's position is its top left corner. Subtracting the height gives the lower edge,
        // adding the width gives the right one, and all of them must lie inside the box.
        EXPECT_GE(label->position().y - label->GetContentSize().height, 0);
        EXPECT_LE(label->position().y, box.height);
        EXPECT_LE(label->position().x + label->GetContentSize().width, box.width);
    }
    Tap({kWnd, Wnd::kReading, Wnd::kBack});

    // A title of wide letters, which another client may send, is cut short at the panel's edge and answered whole.
    const std::string wide(63, 'W');
    // 63 letters are the most that the title's field holds beside an ending zero, and W is wide,
    // so the shown title must be cut although its length is allowed.
    DeliverLetter("陆青禾", wide, R"(<context><lb t="嗯"/></context>)"_gbk);
    Tap(Row(1));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(kReader) && BodyLabels().size() == 1; }));
    const auto* shownTitle = Find<XLabel>({kWnd, Wnd::kReading, Wnd::kTitle});
    EXPECT_THAT(shownTitle->getString(), AllOf(StartsWith("WWW"), EndsWith("…")));
    EXPECT_LE(shownTitle->position().x + shownTitle->GetContentSize().width, Find(kReader)->contentSize().width);
    Tap(kReply);
    // The answer takes the title from the mail and not from the shortened label. With the mark it
    // is 8 + 63 = 71 bytes, more than the field holds, but the box keeps it whole; cutting is left
    // to the send.
    EXPECT_EQ(Input(Wnd::kTitleInput), "[回复]" + wide);
    // The answer has switched to the writing panel, so the inbox has to be opened again before its
    // rows can be tapped.
    Tap(kInboxTab);

    // A line break lowers the next line by the tallest character of the one before and starts it at the left.
    DeliverLetter("陆青禾", "分行",
                  R"(<context><lb s="20" t="小"/><lb s="36" t="大"/><br/><lb s="20" t="下"/></context>)"_gbk);
    Tap(Row(1));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(kReader) && BodyLabels().size() == 3; }));
    labels = BodyLabels();
    // Characters of sizes 20 and 36 share one top edge, so the line's height comes from the
    // second. The third label then starts lower by that height and not by its own or the first
    // one's.
    EXPECT_EQ(labels[1]->position().y, labels[0]->position().y);
    EXPECT_EQ(labels[2]->position().x, 0);
    EXPECT_EQ(labels[2]->position().y, labels[0]->position().y - labels[1]->GetContentSize().height);
    Tap({kWnd, Wnd::kReading, Wnd::kBack});

    // Markup that does not parse shows no body at all.
    DeliverLetter("恶客", "坏信", "<context><lb t=\"半"_gbk);
    Tap(Row(1));
    ASSERT_TRUE(WaitUntil([this] { return IsOpen(kReader); }));
    // The mail still opens with its title, so a body that cannot be read does not keep the player
    // from seeing or deleting the mail.
    EXPECT_EQ(Text({kWnd, Wnd::kReading, Wnd::kTitle}), "坏信");
    EXPECT_TRUE(BodyLabels().empty());
}

TEST_F(Email, TheFriendStripPicksTheReceiverAndSlidesByThePage)
{
    ASSERT_TRUE(EnterCity());
    // Nine friends fill more than the seven places of a page.
    for (int i = 0; i < 6; ++i) {
        // Six friends are added to the three the lord already has. Each gets its own id and a GBK
        // name; the braces set the fields not named here to zero.
        SFriendClientContext entry{};
        entry.id = 9100 + i;
        entry.name = ToGbk("旧友" + std::to_string(i + 1));
        entry.head = 1011;
        entry.level = 30;
        server::AddFriend(GetLord(), FriendKind::Friend, entry);
    }
    // The friends have to reach the client before the window opens, as the test expects all nine
    // in the strip from the start.
    Settle();
    ASSERT_TRUE(Open());
    ASSERT_TRUE(WaitForWelcomeGift());
    Tap(kWriteTab);
    // This pointer is used to the end of the test, so the strip must stay the same node through
    // sending, sliding and tapping; just its position and its children's marks change.
    const auto* strip = Find(kStrip);
    ASSERT_TRUE(strip);
    ASSERT_EQ(strip->children().size(), 9u);
    EXPECT_EQ(strip->contentSize().width, 9 * Wnd::kFriendPitch);

    Tap({kWnd, Wnd::kWriting, Wnd::kStripHolder, Wnd::kStrip, Wnd::kFirstFriendNode + 1});
    // Friends count from 0 here as in the strip's tags, so index 1 is the friend whose node was
    // just tapped.
    const SFriendContext* second = LordPart<IFriendPart>()->GetFriendInfo(FriendKind::Friend, 1);
    EXPECT_EQ(Input(Wnd::kReceiverInput), ToUtf8(second->name.View()));
    EXPECT_TRUE(
        IsOpen({kWnd, Wnd::kWriting, Wnd::kStripHolder, Wnd::kStrip, Wnd::kFirstFriendNode + 1, Wnd::kFriendCheck}));
    for (const engine::Node* node : strip->children()) {
        const bool chosen = node->tag() == Wnd::kFirstFriendNode + 1;
        EXPECT_EQ(node->childByTag(Wnd::kFriendShade)->isVisible(), !chosen) << "the others are darkened";
        EXPECT_EQ(node->childByTag(Wnd::kFriendCheck)->isVisible(), chosen);
    }
    Look("email-write");
    // The result of a send unmarks the friends and keeps the receiver.
    Type(kTitle, "问安");
    Type(kBodyInput, "别来无恙");
    Tap(kSend);
    // The marks are cleared with the result, so they are checked after its message has appeared.
    EXPECT_TRUE(WaitForText("邮件发送成功"));
    EXPECT_EQ(Input(Wnd::kReceiverInput), ToUtf8(second->name.View()));
    for (const engine::Node* node : strip->children()) {
        EXPECT_FALSE(node->childByTag(Wnd::kFriendShade)->isVisible());
        EXPECT_FALSE(node->childByTag(Wnd::kFriendCheck)->isVisible());
    }
    // Marks the friend once more. The result of the send has cleared the marks, and the last check
    // needs one that the touch on the receiver box can remove.
    Tap({kWnd, Wnd::kWriting, Wnd::kStripHolder, Wnd::kStrip, Wnd::kFirstFriendNode + 1});

    // A swipe to the left in the strip shows the next page; the arrows follow.
    Drag(engine::Point{600, 150}, engine::Point{300, 150});
    // The strip slides for a while after the finger has left it; its position is final when it has
    // stopped.
    ASSERT_TRUE(WaitUntil([&] { return !Window()->IsStripMoving(); }));
    EXPECT_EQ(strip->position().x, -Wnd::kStripPage);
    Look("email-strip");
    // The arrows are named for the way the strip moves. On the last page it can go back only to
    // the right, so the right one is on and the left one off; from the first page the left arrow
    // brings the next page.
    EXPECT_TRUE(Find<XWindow>({kWnd, Wnd::kWriting, Wnd::kStripRight})->IsEnabled());
    EXPECT_FALSE(Find<XWindow>({kWnd, Wnd::kWriting, Wnd::kStripLeft})->IsEnabled());
    Drag(engine::Point{300, 150}, engine::Point{600, 150});
    ASSERT_TRUE(WaitUntil([&] { return !Window()->IsStripMoving(); }));
    EXPECT_EQ(strip->position().x, 0);
    Tap({kWnd, Wnd::kWriting, Wnd::kStripLeft});
    ASSERT_TRUE(WaitUntil([&] { return !Window()->IsStripMoving(); }));
    EXPECT_EQ(strip->position().x, -Wnd::kStripPage);

    // Touching the receiver box unmarks the friends.
    Tap(kReceiver);
    for (const engine::Node* node : strip->children())
        EXPECT_FALSE(node->childByTag(Wnd::kFriendCheck)->isVisible());
}

} // namespace
