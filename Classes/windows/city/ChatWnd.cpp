/*
 * Composes and sends the player's chat lines, shows incoming lines in one list per channel, and
 * displays the on-hook countdown. Other windows steer it through OnEvent. OnSend picks the look
 * into m_style and the addressee into m_addressee, and SendLine reads both, so they have to be set
 * first. Incoming markup becomes a row in GetContentContainer, and AddRow puts it into a list.
 * While m_onHook is set, OnClose asks before it lets the window go.
 */
#include "windows/city/ChatWnd.h"

#include "IThing.h"
#include "core/GlobalClient.h"
#include "core/config/ReadBadWords.h"
#include "core/net/Send.h"
#include "core/text/Format.h"
#include "core/text/G2U.h"
#include "core/text/Gbk.h"
#include "core/text/StringUtil.h"
#include "protocol/Actions.h"
#include "protocol/Chat.h"
#include "protocol/Request.h"
#include "ui/widgets/XContainer.h"
#include "ui/widgets/XLabelView.h"
#include "ui/widgets/XScrollView.h"
#include "ui/widgets/XStaticBitmap.h"
#include "ui/widgets/XTapMenu.h"
#include "ui/widgets/XTapMenuItem.h"
#include "ui/widgets/XTimerLabel.h"
#include "windows/city/ChatParser.h"
#include "windows/city/ChatSmallWnd.h"
#include "windows/common/PromptWnd.h"
#include "wndevents/Chat.h"
#include "world/maps/MapState.h"

#include "FloatMsgId.h"
#include "protocol/WndId.h"

namespace {

// Some numbers repeat because they are tags inside a parent: kInput is 10 within panel 10, and
// kOnHookTime is 1 within kOnHook. Those controls have to be found by their path. The four views
// must stay consecutive, since clearScrollView adds an index to kAllView.
enum Control {
    kTabs = 1,
    kSend = 8,
    kClose = 9,
    kInputPanel = 10,
    kInput = 10,
    kChannelName = 19, ///< on the channel button
    kAllView = 20,
    kCountryView = 21,
    kPrivateView = 22,
    kSystemView = 23,
    kOnHook = 24,
    kOnHookTime = 1,
    kOnHookFights = 2,
    kOnHookStatus = 3,
    kExpressions = 26,
    kChannels = 28,
};

// Private comes before country here, but after it among the views, so a tab's tag cannot be turned
// into a view by adding an offset.
enum Tab { kTabAll = 1, kTabPrivate = 2, kTabCountry = 3, kTabSystem = 4, kTabOnHook = 5 };

constexpr int kViews[] = {kAllView, kCountryView, kPrivateView, kSystemView};
constexpr std::string_view kFightTimer = "onhook.fights";
constexpr std::string_view kStatusTimer = "onhook.status";
constexpr float kStatusInterval = 0.3f;
constexpr int kHeadMaxWidth = 2048;
constexpr int kSystemMaxWidth = 920;
/// The typed text wraps inside the row rather than run past the view; a line may pass this by one character.
constexpr int kTextMaxWidth = 900;
constexpr float kRuleWidth = 996;
constexpr engine::Point kRuleAt{0, -4};
// Both points place a label's upper left corner, so the text starts 35 below the top of the head.
constexpr engine::Point kHeadAt{20, 67};
constexpr engine::Point kTextAt{20, 32};
constexpr engine::Color kEndedColor{100, 100, 100};

/// The view of a kind of line; 0 for none.
int ViewOf(int kind)
{
    // World lines belong to the view of all lines. The 0 for other kinds makes addContentToChannel
    // drop the line.
    switch (kind) {
    case ChatKind::World:
        return kAllView;
    case ChatKind::Private:
        return kPrivateView;
    case ChatKind::Country:
        return kCountryView;
    case ChatKind::System:
        return kSystemView;
    default:
        return 0;
    }
}

std::string ChannelCaption(int channel)
{
    switch (channel) {
    case ChatKind::Country:
        return "国家"_gbk;
    case ChatKind::Private:
        return "私聊"_gbk;
    default:
        return "综合"_gbk;
    }
}

// Empty while there is no own actor, just as OwnUid gives 0 then.
std::string_view OwnName()
{
    const IActor* lord = g_GlobalClient.GetOwnActor();
    return lord ? lord->GetName() : std::string_view();
}

Uid OwnUid()
{
    const IActor* lord = g_GlobalClient.GetOwnActor();
    return lord ? lord->GetUID() : 0;
}

// Writes the form that ReadPrivateInput takes apart when the line is sent, so the two have to
// change together.
std::string TalkPrefix(std::string_view name)
{
    return "对【"_gbk + std::string(name) + "】:"_gbk;
}

/// A label that has laid the markup out, and the channel that it drew in its brackets (GBK).
std::pair<engine::Ref<XLabelView>, std::string> LineLabel(std::string_view markup, int maxWidth, bool enabled,
                                                          engine::Point at)
{
    const auto label = XLabelView::Create();
    label->SetWndTraits(WndTraits::Enabled, enabled);
    label->SetLabelViewMaxWidth(maxWidth);
    label->SetVIPShowStyle(VipShowStyle::InFront);
    // Anchored at its upper left corner, a label that wraps grows downwards from its position.
    label->setAnchor({0, 1});
    std::string caption = label->parserText(markup);
    label->setPosition(at);
    return {label, std::move(caption)};
}

} // namespace

bool CChatWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    // The message about an added relation waits for the response event; sending the command shows
    // nothing yet.
    if (!(Build(builder, parent, definition) && BindClick(kSend, [this] { OnSend(); })
          && BindClick(kClose, [this] { OnClose(); }) && BindClick(kExpressions, [this] { OpenWnd(WndId::ChatExp); })
          && BindClick(kChannels, [this] { OpenWnd(WndId::ChatSendChannelName); })
          && BindTabs(kTabs, [this](int) { OnSelectReadChannelType(); })
          && Listen(Response::AddFriend, en_Src_Type_ID_Actor,
                    [](const IEvent&) { ShowFloatMsg(FloatMsgId::RelationAdded); })))
        return false;
    // No control of this window opens the chat settings (OnClickSetting); the steward's window leads there.
    SetText({kChannels, kChannelName}, "综合"_gbk);
    g_ChatParser.SetContentToWnd(this);
    for (const int view : kViews) {
        SetVisible(view, false);
        SetEnabled(view, false);
    }
    SetVisible(kOnHook, false);
    m_style = InitialChatLineStyle(OwnName());
    m_sendChannel = ChatKind::World;
    ShowView(kAllView);
    return true;
}

int CChatWnd::OnEvent(unsigned event, const WndArg& arg)
{
    switch (event) {
    case ChatEvent::TalkTo:
        if (const auto name = arg.Text())
            TalkTo(*name);
        break;
    case ChatEvent::SelectChannel:
        SelectSendChannel(arg.First());
        break;
    case ChatEvent::AddFriend:
        // A name has to fit both the command's fixed field and the chat name limit. A longer one
        // sends no command, since a cut name would mean another player.
        if (const auto* info = arg.Object<SChatInfo>()) {
            if (info->refused != 0) {
                ShowFloatMsg(FloatMsgId::RelationRefused);
            } else if (FixedText<36>::Fits(info->name) && info->name.size() <= kChatNameBytes) {
                SendCommand(Command::AddFriend, FixedText<36>::Of(info->name), info->relation);
            }
        }
        break;
    case ChatEvent::StartOnHook:
        StartOnHook(arg.First(), arg.Second());
        break;
    case ChatEvent::OnHookStopped:
        StopOnHook();
        break;
    case ChatEvent::EndOnHook:
        EndOnHook();
        break;
    default:
        break;
    }
    return 1;
}

// A refused name changes nothing. An accepted one switches to the private channel and replaces
// whatever stood in the input box.
void CChatWnd::TalkTo(std::string_view name)
{
    // A name that the header could not carry whole would reach somebody else.
    if (name.empty() || name.size() > kChatNameBytes)
        return;
    m_addressee = name;
    m_sendChannel = ChatKind::Private;
    SetText({kChannels, kChannelName}, "私聊"_gbk);
    SetText({kInputPanel, kInput}, TalkPrefix(name));
}

void CChatWnd::SelectSendChannel(int channel)
{
    switch (channel) {
    case ChatKind::World:
    case ChatKind::Country:
        m_sendChannel = channel;
        SetText({kChannels, kChannelName}, ChannelCaption(channel));
        // Empties the box, so that a 对【name】: left from a private line does not go out as text on
        // a public channel.
        SetText({kInputPanel, kInput}, "");
        break;
    case ChatKind::Private:
        m_sendChannel = channel;
        SetText({kChannels, kChannelName}, "私聊"_gbk);
        // The last addressee is offered as the name to start from. The input box keeps its content
        // here.
        if (XWindow* names = OpenWnd(WndId::InputName))
            names->OnEvent(InputNameEvent::SetName, WndArg::OfText(m_addressee));
        break;
    default:
        break;
    }
}

void CChatWnd::OnSelectReadChannelType()
{
    const auto* tabs = Find<XTapMenu>(kTabs);
    const XTapMenuItem* held = tabs ? tabs->GetHoldTap() : nullptr;
    if (!held)
        return;
    const int tag = held->tag();
    if (tag >= kTabAll && tag <= kTabSystem) {
        SetVisible(kOnHook, false);
        // Indexed by the tab's tag, with an unused 0 in front because the tags start at 1: tag 2
        // gives kPrivateView.
        static constexpr int kViewOfTab[] = {0, kAllView, kPrivateView, kCountryView, kSystemView};
        ShowView(kViewOfTab[tag]);
    } else if (tag == kTabOnHook) {
        // No view has the number 0, so this hides and disables all four.
        ShowView(0);
        SetVisible(kOnHook, true);
    } else {
        ShowView(0);
    }
}

void CChatWnd::ShowView(int shown)
{
    for (const int view : kViews) {
        SetVisible(view, view == shown);
        SetEnabled(view, view == shown);
    }
}

void CChatWnd::OnSend()
{
    std::string text = GetText({kInputPanel, kInput});
    if (text.empty())
        return ShowFloatMsg(FloatMsgId::ChatEmpty);
    // The limit counts characters, not bytes: 你好a takes 5 bytes in GBK but counts as 3. On the
    // private channel the 对【Bob】: in front counts too, 7 characters here.
    const int characters = StringUtil::Utf8Length(CG2U::g2u(text));
    if (characters > kMaxChars)
        return ShowFloatMsg(FloatMsgId::ChatTooLong);
    // Catches a text that has bytes but comes out of the conversion without a character.
    if (characters == 0)
        return ShowFloatMsg(FloatMsgId::ChatEmpty);
    // Runs before the markup is built, so the filtered text is what gets sent, and the box shows
    // the same.
    g_CReadBadWords.ReplaceBadWordsGbk(text);
    SetText({kInputPanel, kInput}, text);

    switch (m_sendChannel) {
    case ChatKind::World:
    case ChatKind::Country:
        // Has to come before SendLine, which builds the markup from m_style.
        m_style = ChatLineStyle(m_sendChannel, OwnName());
        SendLine(m_sendChannel, text);
        break;
    case ChatKind::Spare:
        SetText({kInputPanel, kInput}, "");
        break;
    case ChatKind::Private: {
        const auto [addressee, message] = ReadPrivateInput(text);
        if (addressee.empty() || addressee.size() > kChatNameBytes)
            return ShowFloatMsg(FloatMsgId::EnterName);
        SetText({kInputPanel, kInput}, message);
        // SendLine takes the addressee from this member, both for the message head and for the
        // prefix it puts back into the box.
        m_addressee = addressee;
        m_style = ChatLineStyle(ChatKind::Private, OwnName(), addressee);
        // A line too long to send gives the player back what they typed, the addressee included.
        if (!SendLine(ChatKind::Private, message))
            SetText({kInputPanel, kInput}, text);
        break;
    }
    default:
        break;
    }
}

// Sends the message head, the chat head and then the markup in one buffer. False means that the
// line was too long and nothing was sent; the caller then decides what the box shows.
bool CChatWnd::SendLine(int channel, std::string_view text)
{
    const std::string markup = GetBuildChatText(text);
    Buffer message;
    if (channel == ChatKind::Private) {
        // The braces zero the whole head before it is packed, so a field not set here goes out as
        // 0.
        SPrivateChatHead head{};
        head.sender = OwnUid();
        head.senderName = OwnName();
        head.addresseeName = m_addressee;
        // The clamp keeps the cast from wrapping: a size of 70000 would otherwise become 4464.
        head.length = static_cast<uint16_t>(std::min<size_t>(markup.size(), UINT16_MAX));
        message = Pack(SMessageHead{MainId::Chat, static_cast<uint8_t>(channel)}, head);
    } else {
        SChatHead head{};
        head.sender = OwnUid();
        head.senderName = OwnName();
        head.length = static_cast<uint16_t>(std::min<size_t>(markup.size(), UINT16_MAX));
        message = Pack(SMessageHead{MainId::Chat, static_cast<uint8_t>(channel)}, head);
    }
    // A cut line would not match its length, so a line that does not fit is not sent at all, and stays to be shortened.
    if (message.size() + markup.size() > kChatSendBuffer) {
        ShowFloatMsg(FloatMsgId::ChatTooLong);
        return false;
    }
    Append(message, TextBytes(markup));
    g_GlobalClient.SendDataToScene(message);
    // After a private line the prefix returns, so the next line goes to the same player; on the
    // other channels the box ends up empty.
    SetText({kInputPanel, kInput}, channel == ChatKind::Private ? TalkPrefix(m_addressee) : std::string());
    return true;
}

// The private mark in the markup comes from m_sendChannel, so the channel given to SendLine has to
// be the same one.
std::string CChatWnd::GetBuildChatText(std::string_view text) const
{
    return BuildChatText(m_style, m_sendChannel, text);
}

// The line goes straight into this window's lists and is not sent. The style's typed run carries
// the text, because SystemChatText reads it from there.
void CChatWnd::SendLocalSystemMsg(std::string text)
{
    m_sendChannel = ChatKind::System;
    stLabelItem style = ChatLineStyle(ChatKind::System);
    style.typed.text = std::move(text);
    addContent(SystemChatText(style, ChatKind::System));
}

// Lays out one line as a new row that has no parent yet, and finds its kind from the channel name
// that the head label draws, not from a number in the line.
std::pair<int, engine::Ref<XWindow>> CChatWnd::GetContentContainer(const std::string& line) const
{
    const SChatLineParts parts = CutChatLine(line);
    const auto [headLabel, caption] = LineLabel(parts.head, kHeadMaxWidth, true, kHeadAt);

    const auto row = XContainer::Create();
    row->setContentSize({kRowWidth, kRowHeight});
    row->SetWndTraits(WndTraits::Enabled, true);
    if (auto rule = g_GlobalClient.GetSprite("common/underline_782.png")) {
        // The rule is stretched to the full width: a sprite 332 wide is scaled by 3. The lower
        // bound of 1 prevents a division by zero for an empty sprite.
        rule->setAnchor({0, 0});
        rule->setScaleX(kRuleWidth / std::max(1.f, rule->contentSize().width));
        rule->setPosition(kRuleAt);
        row->addChild(rule);
    }

    // The head's plain text names the channel in brackets.
    const std::string_view channel = Bracketed(caption).value_or(caption);
    // A text that wraps makes its row taller, the head staying above it.
    const auto addBelowHead = [&](const engine::Ref<XLabelView>& label) {
        // With a head 30 high and a text 60 high, extra is 30: the row grows by 30, and head and
        // text both move up by 30, which leaves the wrapped part room below. The rule is no label,
        // so it stays at the bottom.
        const float extra = std::max(0.f, label->contentSize().height - headLabel->contentSize().height);
        row->setContentSize({kRowWidth, kRowHeight + extra});
        for (engine::Node* child : row->children()) {
            if (dynamic_cast<XLabelView*>(child))
                child->setPositionY(child->position().y + extra);
        }
        label->setPositionY(label->position().y + extra);
        row->addChild(label);
    };
    // A system line is drawn as one label from the uncut markup, in the head's place; the head
    // label only served to read the channel.
    if (channel == "系统"_gbk) {
        addBelowHead(LineLabel(line, kSystemMaxWidth, false, kHeadAt).first);
        return {ChatKind::System, row};
    }
    // Any other caption counts as World, so a line with an unknown channel still shows among all
    // lines.
    const int kind = channel == "国家"_gbk   ? ChatKind::Country
                     : channel == "私聊"_gbk ? ChatKind::Private
                                             : ChatKind::World;
    // The head has to be in the row before addBelowHead runs, because that moves only the labels
    // already there.
    row->addChild(headLabel);
    if (parts.text)
        addBelowHead(LineLabel(*parts.text, kTextMaxWidth, true, kTextAt).first);
    return {kind, row};
}

void CChatWnd::AddRow(int view, engine::Ref<XWindow> row)
{
    auto* scroll = Find<XScrollView>(view);
    if (!scroll)
        return;
    // The content size is updated before the offset is set, so that the offset applies to the list
    // with the new row in it.
    scroll->addNodeToContainer(row.get());
    scroll->UpdateContenSize();
    scroll->setContentOffset({0, 0});
}

void CChatWnd::addContent(std::string line)
{
    // A row can stand in one list only, so a channel's list gets a second one.
    auto [kind, row] = GetContentContainer(line);
    AddRow(kAllView, std::move(row));
    // The World view is the view of all lines, so a second row would show the line twice there.
    if (kind != ChatKind::World)
        AddRow(ViewOf(kind), GetContentContainer(line).second);
}

// The caller's kind picks the view here, whatever channel the markup names, and the list of all
// lines gets no row unless the kind is World.
void CChatWnd::addContentToChannel(std::string line, int kind)
{
    if (const int view = ViewOf(kind))
        AddRow(view, GetContentContainer(line).second);
}

void CChatWnd::clearScrollView(int index)
{
    // 0 is the view of all lines, 1 country, 2 private and 3 system; other numbers are ignored.
    if (index < 0 || index > 3)
        return;
    auto* scroll = Find<XScrollView>(kAllView + index);
    if (!scroll)
        return;
    RemoveOldestChatRow(*scroll);
}

void CChatWnd::AddExpToEdit(std::string code)
{
    SetText({kInputPanel, kInput}, GetText({kInputPanel, kInput}) + code);
}

void CChatWnd::addContentToSmallWnd(std::string line)
{
    NotifyWnd(WndId::ChatSmall, ChatStripEvent::AddLine, WndArg::OfText(line));
}

void CChatWnd::StartOnHook(int fights, int seconds)
{
    m_onHook = true;
    m_fightsLeft = fights;
    // The label counts down the whole run: 5 fights of 60 seconds give 300.
    if (auto* timer = Find<XTimerLabel>({kOnHook, kOnHookTime}))
        timer->SetLeftTime(fights * seconds);
    SetText({kOnHook, kOnHookFights}, Format("%d", fights));
    if (auto* tabs = Find<XTapMenu>(kTabs)) {
        SetVisible({kTabs, kTabOnHook}, true);
        tabs->SetHoldTapByTag(kTabOnHook);
        // Called directly, so that the panel on view matches the tab just selected by code.
        OnSelectReadChannelType();
    }
    // Zero or negative seconds are raised to an interval of one second.
    schedule(kFightTimer, static_cast<float>(std::max(seconds, 1)), [this] {
        if (!m_onHook)
            return;
        // Starting from 2, the ticks show 1 and 0; the third would give -1, so it puts the count
        // back to 0 and ends the timer.
        if (--m_fightsLeft < 0) {
            m_fightsLeft = 0;
            unschedule(kFightTimer);
        }
        SetText({kOnHook, kOnHookFights}, Format("%d", m_fightsLeft));
    });
    m_phase = 0;
    schedule(kStatusTimer, kStatusInterval, [this] {
        if (!m_onHook)
            return;
        static const std::string kPhases[] = {"挂机中"_gbk, "挂机中。"_gbk, "挂机中。。"_gbk, "挂机中。。。"_gbk};
        SetText({kOnHook, kOnHookStatus}, kPhases[m_phase]);
        // The 4 has to match the number of texts in kPhases. At 0.3 seconds a step, the dots start
        // over every 1.2 seconds.
        m_phase = (m_phase + 1) % 4;
    });
}

// Leaves the window open with its panel showing the end. With m_onHook cleared, OnClose closes
// without asking.
void CChatWnd::StopOnHook()
{
    m_onHook = false;
    unschedule(kFightTimer);
    unschedule(kStatusTimer);
    if (auto* timer = Find<XTimerLabel>({kOnHook, kOnHookTime}))
        timer->SetLeftTime(0);
    SetText({kOnHook, kOnHookFights}, "0");
    if (auto* status = Find<XLabel>({kOnHook, kOnHookStatus})) {
        status->SetOutline(0, engine::colors::kBlack);
        status->SetFontColor(kEndedColor);
    }
    SetText({kOnHook, kOnHookStatus}, "挂机结束"_gbk);
}

void CChatWnd::EndOnHook()
{
    // Once this is cleared, a timer callback that still fires returns at once.
    m_onHook = false;
    SendRequest(Request::StopOnHook, g_ExpedtionData.gateId);
    DoExit();
}

void CChatWnd::OnClickSetting()
{
    OpenWnd(WndId::ChatSet);
}

void CChatWnd::OnClose()
{
    // While on hook, a click on close only opens the prompt, and this window stays.
    if (m_onHook) {
        if (auto* prompt = OpenWnd<CPromptWnd>(WndId::Prompt))
            prompt->StopHook();
        return;
    }
    // The strip is made visible again before this window goes, and the helper windows are closed
    // along with it.
    if (XWindow* strip = FindWnd(WndId::ChatSmall))
        strip->setVisible(true);
    CloseWnd(WndId::ChatSet);
    CloseWnd(WndId::ChatPrivate);
    CloseWnd(WndId::ChatExp);
    DoExit();
}
