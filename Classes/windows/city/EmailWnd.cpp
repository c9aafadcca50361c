/*
 * Builds the mail window, draws the inbox page by page and turns touches into requests to the
 * server. A touched row becomes an index in the lord's mail part and then a mail id, and the
 * requests carry the id. The server's answers come back through listeners, which count the pages
 * again and redraw, or open the reading panel. Pages must be counted before the inbox is drawn, as
 * the page number and arrows rest on the count. Ticks are kept as mail ids, not rows, so they stay
 * with their mail when the list shifts.
 */
#include "windows/city/EmailWnd.h"
#include "windows/city/EmailShared.h"

#include "FloatMsgId.h"
#include "IMailPart.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "engine/Sprite.h"
#include "protocol/Actions.h"
#include "protocol/Mail.h"
#include "protocol/Properties.h"
#include "ui/Paging.h"
#include "ui/widgets/Typeface.h"
#include "ui/widgets/XButton.h"
#include "ui/widgets/XEditBox.h"
#include "ui/widgets/XLabel.h"
#include "ui/widgets/XRadio.h"
#include "ui/widgets/XRadios.h"
#include "ui/widgets/XTapMenu.h"
#include "world/Lord.h"

#include <algorithm>

namespace {

using namespace engine;
using namespace email;

constexpr int kSystemHeadImage = 1008;
constexpr Point kIconAt{5, 3};
constexpr Point kSystemIconAt{-2, 3};
constexpr Size kIconBox{80, 80};
constexpr Color kSystemSender{255, 25, 25};
constexpr Color kPlayerSender{38, 250, 48};
constexpr int kRowFontSize = 22;
constexpr Point kSenderAt{105, 60};
constexpr Point kTitleAt{105, 25};
constexpr Point kTimeAt{530, 25};
constexpr Point kGiftAt{480, 30};
constexpr Point kUnreadAt{380, 40};
/// A title and a sender in a row stop short of the unread mark beside them.
constexpr float kRowTitleWidth = 240;
constexpr float kRowSenderWidth = 240;

} // namespace

// The label starts empty and the caller sets the text afterwards, since some texts are GBK and
// others UTF-8 and each needs its own setter.
Ref<XLabel> email::MakeLabel(std::string_view font, int size, Color color, Point anchor)
{
    auto label = XLabel::CreateText({}, size, color, anchor);
    label->SetFontName(font);
    return label;
}

/// The longest start of a GBK text that the label shows within that width, with an ellipsis where it was cut.
void email::FitGbk(XLabel& label, std::string_view text, float width)
{
    // The whole text is tried first, so one that fits keeps its last character and gets no
    // ellipsis.
    label.setGbkString(text);
    if (label.GetContentSize().width <= width)
        return;
    std::vector<std::string_view> characters = GbkChars(text);
    // One character is dropped per round and the rest is measured again together with the
    // ellipsis, so the width tested is that of the text really shown. Whole characters go, because
    // half of a two-byte GBK character would garble the end. If nothing fits, the ellipsis alone
    // stays on the label.
    while (!characters.empty()) {
        characters.pop_back();
        std::string shown;
        for (std::string_view character : characters)
            shown += character;
        label.setGbkString(shown + "…"_gbk);
        if (label.GetContentSize().width <= width)
            return;
    }
}

void email::Outline(XLabel& label)
{
    label.setStroke(true);
    label.setStrokeColor(kBlack);
    label.setStrokeSize(1);
}

Ref<Sprite> email::Picture(std::string_view name)
{
    return name.empty() ? nullptr : Sprite::fromPicture(name);
}

CEmailWnd::CEmailWnd() = default;
CEmailWnd::~CEmailWnd() = default;

// Building

bool CEmailWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    if (!parent || !Build(builder, parent, definition))
        return false;
    // The chain stops at the first control that the definition lacks, and the creation then fails.
    // The bare lookups at its end cover controls that are filled later, such as the body and the
    // page number.
    bool bound = BindClick(kClose, [this] { OnExit(); }) && BindTabs(kTabs, [this](int tab) {
                     if (tab == kInboxTab)
                         OnClickInbox();
                     else if (tab == kWriteTab)
                         OnWriteEmail();
                 });
    bound = bound && BindClick({kInbox, kPrevious}, [this] { OnPreviousPage(); })
            && BindClick({kInbox, kNext}, [this] { OnNextPage(); })
            && BindClick({kInbox, kDelete}, [this] { OnDelectEmail(); })
            && BindClick({kReading, kReply}, [this] { OnReply(); })
            && BindClick({kReading, kBack}, [this] { OnClickInbox(); })
            && BindClick({kReading, kAttachments, kTake}, [this] { OnTakeRes(); })
            && BindClick({kReading, kAttachments, kAttachmentsBack}, [this] { OnClickInbox(); })
            && BindClick({kWriting, kSend}, [this] { OnSendMail(); })
            && BindClick({kWriting, kStripLeft}, [this] { OnMove(kStripLeft); })
            && BindClick({kWriting, kStripRight}, [this] { OnMove(kStripRight); }) && Find({kReading, kBody})
            && Find({kReading, kAttachments, kCells}) && Find({kWriting, kStripHolder}) && Find({kInbox, kPage});
    // The row is captured by value, so each handler keeps its own number. Rows 1 to 5 are the
    // controls 5 to 9, which end just before the page number at 10.
    for (int row = 1; bound && row <= kRows; ++row)
        bound = BindClick({kInbox, kFirstRow + row - 1}, [this, row] { OnOpenEmail(row); });
    if (!bound)
        return false;

    // A fresh list and a single new mail are handled alike: both can change the number of pages,
    // and both shift which mail a row shows.
    const auto refresh = [this](const IEvent&) {
        CountPages();
        ShowEmailPage();
    };
    const bool listening =
        Listen(Response::MailList, en_Src_Type_ID_Actor, refresh)
        && Listen(Response::AddMail, en_Src_Type_ID_Actor, refresh)
        && Listen(Response::DelMail, en_Src_Type_ID_Actor, [this](const IEvent&) { OnMailsDeleted(); })
        && Listen(Response::MailDetailedInfo, en_Src_Type_ID_Actor, [this](const IEvent&) { OnMailDetail(); })
        && Listen(Response::SendMail, en_Src_Type_ID_Actor,
                  [this](const IEvent& event) { OnSendResult(event.GetContext()); });
    if (!listening)
        return false;

    for (int row = 1; row <= kRows; ++row) {
        XRadio* box = CheckBox(row);
        if (!box)
            return false;
        // The first handler decides at the start of a touch whether the row has a mail to tick;
        // the second records the tick afterwards. Both read the row from the box's tag.
        box->BeganFilterHandler = [this](XWindow* touched) { return OnSelectEmail(touched); };
        box->ClickHandler = [this](XWindow* touched) { OnTickChanged(touched); };
    }
    if (auto* receiver = Find<XEditBox>({kWriting, kReceiverInput})) {
        // Touching the receiver box clears the mark on a friend picked from the strip, as the name
        // may now be typed by hand.
        receiver->BeganFilterHandler = [this](XWindow*) {
            UnmarkFriends();
            return true;
        };
    }
    BindSwipe([this](const SSwipe& swipe) { OnSwipe(swipe.begin, swipe.end); });

    // The inbox is drawn at once from the mails already held; the listeners redraw it when more
    // arrive.
    ShowPanel(kInbox);
    CountPages();
    ShowEmailPage();
    SetWritingBoxesEnabled(false);
    BuildFriendStrip();
    return true;
}

IMailPart* CEmailWnd::Mails() const
{
    return LordPart<IMailPart>();
}

IMail* CEmailWnd::MailAt(int index) const
{
    const IMailPart* mails = Mails();
    return mails && index >= 0 ? mails->GetMailByIndex(index) : nullptr;
}

int CEmailWnd::IndexOfRow(int row) const
{
    const IMailPart* mails = Mails();
    // The newest mail is last in the mail part, so rows count back from the end. With 12 mails,
    // row 1 of page 0 is index 11, and row 2 of page 2 is 12 - 10 - 2 = 0, the oldest. Row 3 there
    // gives -1, which MailAt turns into null.
    return (mails ? mails->GetMailNum() : 0) - kRows * m_page - row;
}

int CEmailWnd::MailOfRow(int row) const
{
    const IMail* mail = MailAt(IndexOfRow(row));
    return mail ? mail->GetID() : 0;
}

XRadio* CEmailWnd::CheckBox(int row) const
{
    const auto* boxes = Find<XRadios>({kInbox, kChecks});
    return boxes ? dynamic_cast<XRadio*>(boxes->FindWindowByID(row)) : nullptr;
}

// Panels

void CEmailWnd::ShowPanel(int panel)
{
    for (const int each : {kInbox, kReading, kWriting}) {
        SetVisible(each, each == panel);
        SetEnabled(each, each == panel);
    }
}

void CEmailWnd::SetWritingBoxesEnabled(bool enabled)
{
    for (const int box : {kReceiverInput, kTitleInput})
        if (auto* input = Find<XEditBox>({kWriting, box}))
            input->SetEnabled(enabled);
}

void CEmailWnd::OnClickInbox()
{
    // The back buttons of the reading panel lead here too, without a touch on the tabs, so the tab
    // bar is set by code. The page number is left alone, and the player returns to the page he
    // came from.
    if (auto* tabs = Find<XTapMenu>(kTabs)) {
        tabs->SetHoldTapByTag(kInboxTab);
        tabs->SetTapIsDone(true);
    }
    ShowPanel(kInbox);
    CountPages();
    ShowEmailPage();
    SetWritingBoxesEnabled(false);
}

void CEmailWnd::OnWriteEmail()
{
    // A reply comes here from the reading panel, so the write tab has to be marked by code as
    // well.
    if (auto* tabs = Find<XTapMenu>(kTabs)) {
        tabs->SetHoldTapByTag(kWriteTab);
        tabs->SetTapIsDone(true);
    }
    ShowPanel(kWriting);
    SetWritingBoxesEnabled(true);
}

void CEmailWnd::OnExit()
{
    DoExit();
}

// The inbox

void CEmailWnd::CountPages()
{
    const IMailPart* mails = Mails();
    const int count = mails ? mails->GetMailNum() : 0;
    // Rounds up: 12 mails give 16 / 5 = 3 pages, 10 give exactly 2, and none give 0.
    m_pageCount = (count + kRows - 1) / kRows;
}

void CEmailWnd::ShowEmailPage()
{
    const IMailPart* mails = Mails();
    const int count = mails ? mails->GetMailNum() : 0;
    std::set<int> stillShown;
    for (int row = 1; row <= kRows; ++row) {
        auto* holder = Find({kInbox, kFirstRow + row - 1});
        if (!holder)
            continue;
        // The old content goes first, even when the row stays empty; otherwise a deleted mail
        // would remain on screen or new labels would lie over the old ones.
        if (Node* content = holder->childByTag(kRowContent))
            content->removeFromParent();
        const IMail* mail = count > 0 ? MailAt(IndexOfRow(row)) : nullptr;
        if (mail)
            FillRow(*holder, *mail);
        // A box says whether its row's mail is ticked, so that a mail that comes or goes moves no tick to another.
        if (XRadio* box = CheckBox(row)) {
            const bool ticked = mail && m_ticked.contains(mail->GetID());
            if (ticked)
                stillShown.insert(mail->GetID());
            box->SetRadioState(ticked ? RadioState::Selected : RadioState::NotSelected);
            box->SetWndTraits(WndTraits::Enabled, mail != nullptr);
            box->setVisible(mail != nullptr);
        }
    }
    // A tick that has left the page would delete a mail that the player no longer sees.
    m_ticked = std::move(stillShown);
    // Without mails the whole group of boxes is disabled, besides each box being hidden.
    SetEnabled({kInbox, kChecks}, count > 0);
    ShowPageControls();
}

void CEmailWnd::FillRow(XWindow& row, const IMail& mail)
{
    auto content = make<Node>();
    // The tag lets the next redraw find this node and remove the row's icon, labels and marks in
    // one go.
    content->setTag(kRowContent);
    row.addChild(content, 1);

    // Each class other than a player's mail gets the system's head and sender colour, including
    // system mails with attachments.
    const bool system = mail.GetClass() != MailClass::Actor;
    auto icon = make<Node>();
    icon->setTag(kRowIcon);
    icon->setContentSize(kIconBox);
    icon->setPosition(system ? kSystemIconAt : kIconAt);
    content->addChild(icon);
    if (system) {
        if (auto head = g_GlobalClient.GetSprite(kSystemHeadImage)) {
            // The system head is placed by its corner, while a player's head and its frame are
            // centred in the icon box, at 40, 40 of 80 by 80.
            head->setAnchor({0, 0});
            head->setScale(kHeadScale);
            icon->addChild(head);
        }
    } else {
        if (auto box = Picture("common/box_80.png")) {
            box->setPosition({kIconBox.width / 2, kIconBox.height / 2});
            icon->addChild(box);
        }
        if (auto head = g_GlobalClient.GetSprite(mail.GetPropNum(MailProp::SenderHead))) {
            head->setScale(kHeadScale);
            head->setPosition({kIconBox.width / 2, kIconBox.height / 2});
            // The higher order keeps the head in front of its frame.
            icon->addChild(head, 1);
        }
    }

    auto sender = MakeLabel(Typeface::kPlain, kRowFontSize, system ? kSystemSender : kPlayerSender, {0, 0.5f});
    Outline(*sender);
    sender->setPosition(kSenderAt);
    sender->setTag(kRowSender);
    FitGbk(*sender, mail.GetPropStr(MailProp::Sender), kRowSenderWidth);
    content->addChild(sender, 2);

    // Both conditions are needed: the gift mark is for a system mail of the class that carries
    // attachments and that still reports having them.
    if (mail.GetClass() == MailClass::SystemRes && mail.GetPropNum(MailProp::HasRes) == 1) {
        if (auto gift = Picture("common/gift_icon82.png")) {
            gift->setScale(0.8f);
            gift->setPosition(kGiftAt);
            content->addChild(gift, 2);
        }
    }
    // State 0 is what brings up the unread mark.
    if (mail.GetPropNum(MailProp::State) == 0) {
        if (auto unread = Picture("windows/email/email_noread.png")) {
            unread->setPosition(kUnreadAt);
            content->addChild(unread, 2);
        }
    }

    auto time = MakeLabel(Typeface::kPlain, kRowFontSize, kBlack, {0, 0.5f});
    time->setPosition(kTimeAt);
    time->setTag(kRowTime);
    time->setGbkString(mail.GetPropStr(MailProp::SendTime));
    content->addChild(time, 2);
    auto title = MakeLabel(Typeface::kPlain, kRowFontSize, kBlack, {0, 0.5f});
    title->setPosition(kTitleAt);
    title->setTag(kRowTitle);
    FitGbk(*title, mail.GetPropStr(MailProp::Title), kRowTitleWidth);
    content->addChild(title, 2);
}

void CEmailWnd::ShowPageControls()
{
    // The page is counted from zero but shown from one: 12 mails on the first page read "1/3". An
    // empty mailbox reads "0/0".
    const bool paged = m_page < m_pageCount && m_pageCount > 0;
    SetText({kInbox, kPage}, Format("%d/%d", paged ? m_page + 1 : m_page, m_pageCount));
    SetPageButton(kNext, m_page + 1 < m_pageCount);
    SetPageButton(kPrevious, m_page > 0);
}

void CEmailWnd::SetPageButton(int control, bool on)
{
    // The definition gives the red picture for on and the black one for off.
    SetButtonOn({kInbox, control}, on);
    SetText({kInbox, control}, control == kNext ? "下一页"_gbk : "上一页"_gbk);
}

void CEmailWnd::OnPreviousPage()
{
    if (m_page < 1)
        return;
    --m_page;
    // Ticks belong to the page being left. The ids are cleared along with the boxes, because
    // deleting goes by the ids.
    UntickAll();
    ShowEmailPage();
}

void CEmailWnd::OnNextPage()
{
    if (m_page + 1 >= m_pageCount)
        return;
    ++m_page;
    UntickAll();
    ShowEmailPage();
}

void CEmailWnd::UntickAll()
{
    m_ticked.clear();
    for (int row = 1; row <= kRows; ++row)
        if (XRadio* box = CheckBox(row))
            box->SetRadioState(RadioState::NotSelected);
}

bool CEmailWnd::OnSelectEmail(XWindow* box)
{
    // The row is looked up again at the touch, since the list may have changed. An empty row
    // refuses the touch, and its box is disabled.
    const bool holdsMail = box && MailAt(IndexOfRow(box->tag())) != nullptr;
    if (box)
        box->SetWndTraits(WndTraits::Enabled, holdsMail);
    return holdsMail;
}

void CEmailWnd::OnTickChanged(XWindow* box)
{
    const auto* radio = dynamic_cast<XRadio*>(box);
    // The box only knows its row, so the mail is looked up now and its id stored; a row without a
    // mail gives 0 and changes nothing.
    const int id = radio ? MailOfRow(radio->tag()) : 0;
    if (id == 0)
        return;
    if (radio->IsSelected())
        m_ticked.insert(id);
    else
        m_ticked.erase(id);
}

void CEmailWnd::OnOpenEmail(int row)
{
    const IMailPart* mails = Mails();
    if (!mails || mails->GetMailNum() == 0)
        return;
    const IMail* mail = MailAt(IndexOfRow(row));
    // An empty mailbox is passed over in silence above, but an empty row beside existing mails
    // gets a message.
    if (!mail)
        return ShowFloatMsg(FloatMsgId::NoSuchMail);
    // The id is kept before asking, because OnMailDetail uses it to find the mail once the answer
    // arrives. The reading panel opens only then; taking attachments and replying use the same id.
    m_currentMail = mail->GetID();
    SendCommand(Command::MailDetailedInfo, static_cast<uint16_t>(m_currentMail));
}

void CEmailWnd::OnDelectEmail()
{
    // Only rows of the current page are gathered, so there are at most five ids and their number
    // fits the one byte sent before them. The list is not touched here: the redraw waits for the
    // server's answer.
    std::vector<uint16_t> ids;
    for (int row = 1; row <= kRows; ++row) {
        const int id = MailOfRow(row);
        if (id != 0 && m_ticked.contains(id))
            ids.push_back(static_cast<uint16_t>(id));
    }
    if (!ids.empty())
        SendCommand(Command::DelMail, static_cast<uint8_t>(ids.size()), ids);
}

void CEmailWnd::OnMailsDeleted()
{
    // The new count comes first, since the page is corrected against it. With 11 mails on page 2,
    // deleting the last one leaves 2 pages, so the page falls back to 1.
    CountPages();
    const IMailPart* mails = Mails();
    if (m_page >= m_pageCount && mails && mails->GetMailNum() > 0)
        --m_page;
    // Deleting several mails can remove more than one page, so the page is also held between 0 and
    // the last one. With no mails left, the inner maximum turns -1 into 0 and the page becomes 0.
    m_page = std::max(0, std::min(m_page, std::max(0, m_pageCount - 1)));
    UntickAll();
    ShowEmailPage();
    ShowFloatMsg(FloatMsgId::MailDeleted);
}
