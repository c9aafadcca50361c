// The mail window's writing panel: the title, receiver and body that are sent, and the strip of friends to choose the
// receiver from.

#include "windows/city/EmailShared.h"
#include "windows/city/EmailWnd.h"

#include "FloatMsgId.h"
#include "IFriendPart.h"
#include "core/GlobalClient.h"
#include "core/config/ReadBadWords.h"
#include "core/net/Send.h"
#include "core/text/G2U.h"
#include "core/text/StringUtil.h"
#include "engine/Actions.h"
#include "protocol/Actions.h"
#include "protocol/Mail.h"
#include "ui/widgets/Typeface.h"
#include "windows/city/MailBody.h"
#include "world/Lord.h"

namespace {

using namespace engine;
using namespace email;

constexpr Color kWhite{255, 255, 255};
constexpr float kFriendNameWidth = 100;
constexpr float kFriendNameY = 25;
constexpr float kFriendFrameY = 85;
constexpr uint8_t kShadeOpacity = 130;

} // namespace

// Writing

void CEmailWnd::OnSendMail()
{
    // One letter is under way at a time. The flag goes up below once SendCommand has taken the
    // letter and comes down in OnSendResult, so a second press in between gets a message and not a
    // second letter.
    if (m_sending)
        return ShowFloatMsg(FloatMsgId::MailBeingSent);
    SMailSend letter{};
    const std::string title = GetText({kWriting, kTitleInput});
    if (title.empty())
        return ShowFloatMsg(FloatMsgId::EnterMailTitle);
    // The title is turned into UTF-8 for the word filter and is stored from UTF-8 too, while the
    // receiver further down is assigned just as the input holds it.
    std::string utf8Title = CG2U::g2u(title);
    g_CReadBadWords.ReplaceBadWords(utf8Title);
    letter.title.AssignUtf8(utf8Title);

    const std::string receiver = GetText({kWriting, kReceiverInput});
    if (receiver.empty())
        return ShowFloatMsg(FloatMsgId::EnterMailReceiver);
    letter.receiver.Assign(receiver);

    const std::string body = GetText({kWriting, kBodyInput});
    if (body.empty())
        return ShowFloatMsg(FloatMsgId::EnterMailBody);
    std::string utf8Body = CG2U::g2u(body);
    // The limit counts characters, not bytes, and is checked before the filter runs, so replaced
    // words have no say in whether the player's text is too long.
    if (StringUtil::Utf8Length(utf8Body) > kMaxBodyCharacters)
        return ShowFloatMsg(FloatMsgId::MailTooLong);
    g_CReadBadWords.ReplaceBadWords(utf8Body);
    // The escaped body may outgrow its field even within the count; cut, it would no longer parse.
    const std::string markup = MailBodyMarkup(CG2U::u2g(utf8Body));
    // The size is asked of the very string that is assigned next, because the filter, the
    // conversion back and the markup may each have changed its length since the count above.
    if (!decltype(letter.body)::Fits(markup))
        return ShowFloatMsg(FloatMsgId::MailTooLong);
    letter.body.Assign(markup);

    // If the command cannot be sent the flag stays down and the inputs stay filled, so the player
    // can simply press again.
    if (SendCommand(Command::SendMail, letter))
        m_sending = true;
}

void CEmailWnd::OnSendResult(Bytes payload)
{
    // A result that answers no send of ours, such as a second copy of one, must not empty what is being written.
    if (!m_sending)
        return;
    // Lowered before the payload is decoded, so even a result that cannot be read lets the player
    // send again.
    m_sending = false;
    if (const auto result = Decode<int32_t>(payload)) {
        switch (*result) {
        case MailSendResult::Sent:
            ShowFloatMsg(FloatMsgId::MailSent);
            // Success empties the title and the body but leaves the receiver, ready for another
            // letter to the same lord. The failures below empty nothing, so the letter can be
            // corrected and sent again.
            SetText({kWriting, kTitleInput}, "");
            SetText({kWriting, kBodyInput}, "");
            break;
        case MailSendResult::NoSuchReceiver:
            ShowFloatMsg(FloatMsgId::MailReceiverUnknown);
            break;
        case MailSendResult::InboxFull:
            ShowFloatMsg(FloatMsgId::MailboxFull);
            break;
        default:
            break;
        }
    }
    // The marks go after every awaited result, failed ones too, though the name stays in the
    // receiver input.
    UnmarkFriends();
}

// The friend strip

void CEmailWnd::BuildFriendStrip()
{
    XWindow* holder = Find({kWriting, kStripHolder});
    if (!holder)
        return;
    // The strip is made anew on each call. The old one has to go first, since FriendStrip finds
    // the strip by this tag and two would share it.
    if (Node* old = holder->childByTag(kStrip))
        old->removeFromParent();
    m_friendNames.clear();
    auto strip = XWindow::Create();
    strip->setTag(kStrip);
    strip->SetWndTraits(WndTraits::Enabled, true);
    holder->addChild(strip);

    const IFriendPart* friends = LordPart<IFriendPart>();
    const int count = friends ? friends->GetFriendNum(FriendKind::Friend) : 0;
    for (int index = 0; index < count; ++index) {
        const SFriendContext* entry = friends->GetFriendInfo(FriendKind::Friend, index);
        if (!entry)
            continue;
        auto node = XWindow::Create();
        // The tag carries the friend's index, offset by kFirstFriendNode; OnSelectFriend finds the
        // clicked card by the same sum.
        node->setTag(kFirstFriendNode + index);
        node->SetWndTraits(WndTraits::Enabled, true);
        node->SetBackGroundBitmap(Picture("common/box_107.png"));
        // Without its picture the card still gets a size, so it can be laid out and its parts can
        // be centred.
        const Size size = node->GetBackGroundBitmap() ? node->GetBackGroundBitmap()->contentSize() : Size{107, 138};
        node->setContentSize(size);
        node->setPosition({kFriendPitch * static_cast<float>(index) + 5, 0});
        const Point frameAt{size.width / 2, kFriendFrameY};
        // The parts are layered by the numbers given to addChild: frame 1, head 2, name 3, shade
        // 4, check 5. The shade thus dims the whole card while the check stands clear above it.
        if (auto frame = Picture("common/box_80.png")) {
            frame->setPosition(frameAt);
            node->addChild(frame, 1);
        }
        if (auto head = g_GlobalClient.GetSprite(entry->head)) {
            head->setScale(kHeadScale);
            head->setPosition(frameAt);
            node->addChild(head, 2);
        }
        auto name = MakeLabel(Typeface::kPlain, 18, kWhite, {0.5f, 0.5f});
        Outline(*name);
        name->setPosition({size.width / 2, kFriendNameY});
        name->setTag(kFriendName);
        FitGbk(*name, entry->name.Text(), kFriendNameWidth);
        node->addChild(name, 3);
        // The shade is the card's own background picture tinted black. An opacity of 130 out of
        // 255 lets about half of the card show through. It stays hidden until MarkFriend shows it.
        if (auto shade = Picture("common/box_107.png")) {
            shade->setColor(kBlack);
            shade->setOpacity(kShadeOpacity);
            shade->setPosition({size.width / 2, size.height / 2});
            shade->setTag(kFriendShade);
            shade->setVisible(false);
            node->addChild(shade, 4);
        }
        if (auto check = Picture("common/box_checked_115.png")) {
            check->setPosition({size.width / 2, size.height / 2});
            check->setTag(kFriendCheck);
            check->setVisible(false);
            node->addChild(check, 5);
        }
        m_friendNames.push_back(entry->name.Str());
        node->ClickHandler = [this, index](XWindow*) { OnSelectFriend(index); };
        strip->addChild(node);
    }
    // This width tells OnMove and SetStripArrows where the strip ends, so it must be set before
    // the arrows are.
    strip->setContentSize({kFriendPitch * static_cast<float>(count), 138});
    SetStripArrows(0);
}

XWindow* CEmailWnd::FriendStrip() const
{
    const XWindow* holder = TryFind({kWriting, kStripHolder});
    return holder ? holder->childByTag<XWindow>(kStrip) : nullptr;
}

// Marks one card and shades the others. With null no card matches and the shade condition fails
// for each, so all the shades and checks are hidden; UnmarkFriends relies on that.
void CEmailWnd::MarkFriend(const Node* chosen)
{
    XWindow* strip = FriendStrip();
    if (!strip)
        return;
    for (Node* node : strip->children()) {
        if (Node* shade = node->childByTag(kFriendShade))
            shade->setVisible(chosen && node != chosen);
        if (Node* check = node->childByTag(kFriendCheck))
            check->setVisible(node == chosen);
    }
}

void CEmailWnd::OnSelectFriend(int index)
{
    XWindow* strip = FriendStrip();
    const Node* chosen = strip ? strip->childByTag(kFirstFriendNode + index) : nullptr;
    if (!chosen)
        return;
    MarkFriend(chosen);
    // The choice reaches the letter only through the receiver input. OnSendMail reads that input
    // and never the mark on the card.
    if (index < std::ssize(m_friendNames))
        SetText({kWriting, kReceiverInput}, m_friendNames[index]);
}

void CEmailWnd::UnmarkFriends()
{
    MarkFriend(nullptr);
}

// The direction is the way the cards travel. Moving right brings back earlier cards and needs x
// below 0; moving left needs the strip's right end to lie beyond one page. At x = 0 a strip wider
// than a page can therefore only move left.
void CEmailWnd::OnMove(int direction)
{
    XWindow* strip = FriendStrip();
    if (!strip || m_stripMoving)
        return;
    const float x = strip->position().x;
    const float width = strip->contentSize().width;
    float by = 0;
    if (direction == kStripRight && x < 0)
        by = kStripPage;
    else if (direction == kStripLeft && x + width - kStripPage > 0)
        by = -kStripPage;
    if (by == 0)
        return;
    // Further moves are refused and the strip is disabled until the slide ends, because a move
    // begun halfway would start from a position between two pages.
    m_stripMoving = true;
    strip->SetWndTraits(WndTraits::Enabled, false);
    SetStripArrows(x + by);
    strip->runAction(sequence({moveBy(kStripSeconds, {by, 0}), call([this, strip] {
                                   strip->SetWndTraits(WndTraits::Enabled, true);
                                   m_stripMoving = false;
                               })}));
}

// The position is a parameter because OnMove sets the arrows for where the strip will stand,
// before the slide has begun.
void CEmailWnd::SetStripArrows(float x)
{
    const XWindow* strip = FriendStrip();
    const float width = strip ? strip->contentSize().width : 0;
    SetButtonOn({kWriting, kStripRight}, x < 0);
    SetButtonOn({kWriting, kStripLeft}, x + width - kStripPage > 0);
}

void CEmailWnd::OnSwipe(engine::Point begin, engine::Point end)
{
    if (!IsEnabled() || !TryFind(kWriting) || !TryFind(kWriting)->isVisible())
        return;
    // Both ends of the swipe must lie in the strip's area, so a drag that merely crosses it moves
    // nothing.
    if (!kSwipeArea.contains(begin) || !kSwipeArea.contains(end))
        return;
    OnMove(end.x > begin.x ? kStripRight : kStripLeft);
}
