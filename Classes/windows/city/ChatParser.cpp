/*
 * Turns incoming chat messages into lines of markup, shows them and remembers them. OnRecvChatMsg
 * checks and decodes a message, CleanPlayerLine rebuilds a player's line, and Accept trims, shows
 * and stores it. Trimming runs before a line is added, and the counters follow the stored lists,
 * so store and views drop their oldest lines together. Lines are stored whether or not a chat
 * window is open, and the SetContent methods fill a window from them later.
 */
#include "windows/city/ChatParser.h"

#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "core/XmlParser.h"
#include "core/text/Format.h"
#include "protocol/WndId.h"
#include "ui/XDesktop.h"
#include "ui/widgets/XLabelView.h"
#include "ui/widgets/XScrollView.h"
#include "windows/city/ChatSmallWnd.h"
#include "windows/city/ChatStyle.h"
#include "windows/city/ChatWnd.h"

#include <cstring>

CChatParser g_ChatParser;

namespace {

/// Far beyond what the chat window sends: forty characters with an expression after each.
constexpr int kMaxRuns = 96;
// Limits the text of all runs of one line together, not of each run.
constexpr size_t kMaxTextBytes = 1024;

/// The chat windows of the running desktop: what takes lines, and what can be trimmed.
struct Shown {
    IChatContent* chat = nullptr;
    IChatContent* smallChat = nullptr;
    CChatWnd* window = nullptr;
    CChatSmallWnd* strip = nullptr;
};

// Windows are looked up afresh for each line, so no pointer outlives a closed window. A missing
// desktop or window gives null members, which callers must check.
Shown OpenChatWindows()
{
    IWndMgr* windows = g_GlobalClient.GetWndMgr();
    const XDesktop* desktop = windows ? windows->GetDesktop(nullptr) : nullptr;
    if (!desktop)
        return {};
    engine::Node* chat = desktop->childByTag(static_cast<int>(WndId::Chat));
    engine::Node* strip = desktop->childByTag(static_cast<int>(WndId::ChatSmall));
    return {dynamic_cast<IChatContent*>(chat), dynamic_cast<IChatContent*>(strip), dynamic_cast<CChatWnd*>(chat),
            dynamic_cast<CChatSmallWnd*>(strip)};
}

// An unknown kind counts as hidden, so Accept drops it.
bool IsShown(int kind)
{
    switch (kind) {
    case ChatKind::World:
        return g_GlobalClient.IsChatShown(ChatSwitch::World);
    case ChatKind::Private:
        return g_GlobalClient.IsChatShown(ChatSwitch::Private);
    case ChatKind::Country:
        return g_GlobalClient.IsChatShown(ChatSwitch::Country);
    case ChatKind::System:
        return g_GlobalClient.IsChatShown(ChatSwitch::System);
    default:
        return false;
    }
}

/// Puts ` vip="N"` right after the first occurrence of `element`, if there is one.
void InsertVip(std::string& line, std::string_view element, int vip)
{
    const size_t at = line.find(element);
    if (at != std::string::npos)
        line.insert(at + element.size(), Format(R"( vip="%d")", vip));
}

/// The header and the markup of a player's line, once its lengths agree.
template <class Head>
std::optional<std::pair<Head, std::string_view>> Split(Bytes message)
{
    const auto head = DecodeHead<Head>(message.subspan(1));
    if (!head || message.size() != size_t{head->length} + 1 + sizeof(Head))
        return std::nullopt;
    return std::pair{*head, DecodeText(message.subspan(1 + sizeof(Head)))};
}

} // namespace

CChatParser::CChatParser()
{
    // Indexing the map creates an empty list for each kind; SaveSendMsg later drops any kind that
    // has no list.
    for (int kind = 0; kind < ChatKind::kCount; ++kind)
        m_lines[kind];
}

CChatParser::CChatParser(const char* buffer, int length) : CChatParser()
{
    // The pointer is kept as given, while the bytes are copied only when they fit; otherwise
    // m_copy stays zeroed.
    m_source = buffer;
    m_sourceLength = length;
    if (buffer && length > 0 && static_cast<size_t>(length) <= kCopyBuffer)
        std::memcpy(m_copy.data(), buffer, static_cast<size_t>(length));
}

int CChatParser::OnRecvChatMsg(Bytes message)
{
    if (message.empty() || message.size() > kCopyBuffer)
        return 0;
    const int kind = message[0];
    std::string line;
    switch (kind) {
    case ChatKind::World:
    case ChatKind::Country: {
        const auto split = Split<SChatHead>(message);
        if (!split)
            return 0;
        const auto& [head, markup] = *split;
        line = CleanPlayerLine(kind, head.senderName.Text(), head.senderVip, {}, 0, markup);
        break;
    }
    case ChatKind::Private: {
        const auto split = Split<SPrivateChatHead>(message);
        if (!split)
            return 0;
        const auto& [head, markup] = *split;
        line = CleanPlayerLine(kind, head.senderName.Text(), head.senderVip, head.addresseeName.Text(),
                               head.addresseeVip, markup);
        break;
    }
    case ChatKind::System: {
        const auto split = Split<SSystemChatHead>(message);
        if (!split)
            return 0;
        // A system line keeps its markup as received, whereas player lines are rebuilt.
        line = std::string(split->second);
        break;
    }
    default:
        return 0;
    }
    // The size check at the top keeps this copy within m_copy. A rejected message returns earlier
    // and leaves the previous copy in place.
    std::memcpy(m_copy.data(), message.data(), message.size());
    Accept(line, kind);
    return 0;
}

void CChatParser::Accept(const std::string& line, int kind)
{
    // A line of a hidden channel is neither counted nor stored, so switching the channel on later
    // does not bring it back.
    if (!IsShown(kind))
        return;
    const Shown shown = OpenChatWindows();
    // Every line also joins the World list, so World is counted for each one; the check below
    // keeps a World line from being counted twice.
    OverNumChatWndDeleteContent(shown.window, ChatKind::World);
    if (kind != ChatKind::World)
        OverNumChatWndDeleteContent(shown.window, kind);
    OverNumSamllChatWndDeleteContent(shown.strip);
    if (shown.chat)
        shown.chat->AddContent(line);
    if (shown.smallChat)
        shown.smallChat->AddContent(line);
    SaveSendMsg(line, kind);
}

// Shows and stores a line made by the client, whatever the channel switches say. The result is 1
// when the strip was there to take it, else 0; the line is stored either way.
int CChatParser::PostLocalSystemLine(std::string_view markup)
{
    const std::string line(markup);
    const Shown shown = OpenChatWindows();
    OverNumChatWndDeleteContent(shown.window, ChatKind::World);
    OverNumChatWndDeleteContent(shown.window, ChatKind::System);
    OverNumSamllChatWndDeleteContent(shown.strip);
    if (shown.chat)
        shown.chat->AddContent(line);
    if (shown.smallChat)
        shown.smallChat->AddContent(line);
    SaveSendMsg(line, ChatKind::System);
    return shown.smallChat ? 1 : 0;
}

void CChatParser::SaveSendMsg(std::string line, int kind)
{
    const auto list = m_lines.find(kind);
    if (list == m_lines.end())
        return;
    // The World copy is made first, because the push below moves the line away. Nothing is trimmed
    // here, so the caller has to count the line beforehand.
    if (kind != ChatKind::World)
        m_lines[ChatKind::World].push_back(line);
    list->second.push_back(std::move(line));
}

void CChatParser::DeleteContent(int kind)
{
    const auto list = m_lines.find(kind);
    if (list != m_lines.end() && !list->second.empty())
        list->second.pop_front();
}

void CChatParser::Clear()
{
    for (auto& [kind, lines] : m_lines)
        lines.clear();
    // The counters must be reset with the lists, or the next lines would be trimmed as though the
    // old ones were still there.
    m_counts = {};
    m_stripCount = 0;
}

void CChatParser::OverNumChatWndDeleteContent(CChatWnd* window, int kind)
{
    // The views in the order of clearScrollView's index.
    static constexpr int kViewIndex[ChatKind::kCount] = {0, -1, 2, 1, 3, -1};
    if (kind < 0 || kind >= ChatKind::kCount || kViewIndex[kind] < 0)
        return;
    // The ninth line raises the count to 9, which is set back to 8 while the oldest stored line
    // goes, making room for the new one. This happens without a window too; only the view is then
    // skipped.
    if (++m_counts[static_cast<size_t>(kind)] <= kKeptLines)
        return;
    m_counts[static_cast<size_t>(kind)] = kKeptLines;
    DeleteContent(kind);
    if (window)
        window->clearScrollView(kViewIndex[kind]);
}

void CChatParser::OverNumSamllChatWndDeleteContent(CChatSmallWnd* strip)
{
    if (++m_stripCount <= kStripLines)
        return;
    m_stripCount = kStripLines;
    if (strip)
        strip->ClearScrollView();
}

void CChatParser::SetContentToWnd(CChatWnd* window) const
{
    if (!window)
        return;
    for (const auto& [kind, lines] : m_lines) {
        // Walking a copy keeps the loop valid even if the stored list changes during the calls.
        const std::list<std::string> copy = lines;
        for (const std::string& line : copy)
            window->addContentToChannel(line, kind);
    }
}

void CChatParser::SetContentToSmallWnd(CChatSmallWnd* strip) const
{
    if (!strip)
        return;
    for (const std::string& line : GetLines(ChatKind::World))
        strip->AddContent(line);
}

const std::list<std::string>& CChatParser::GetLines(int kind) const
{
    // A static empty list lets an unknown kind return a reference that stays valid.
    static const std::list<std::string> kNone;
    const auto list = m_lines.find(kind);
    return list == m_lines.end() ? kNone : list->second;
}

std::string CChatParser::CleanPlayerLine(int kind, std::string_view sender, int senderVip, std::string_view addressee,
                                         int addresseeVip, std::string_view markup)
{
    const stLabelItem style = ChatLineStyle(kind, sender, addressee);

    CXmlParser parser;
    // Parsed as legacy bytes, since the markup is GBK and not UTF-8.
    parser.Parse(markup, TIXML_ENCODING_LEGACY);
    std::string body;
    int runs = 0;
    size_t textBytes = 0;
    for (const TiXmlElement* element : ChildElements(parser.GetRootNode())) {
        if (runs >= kMaxRuns)
            break;
        const std::string_view name = element->Value();
        const char* text = element->GetText();
        const std::string_view content = text ? text : "";
        // An expression stays only if its code is known to the label view; unknown codes and other
        // elements vanish without using up a run.
        if (name == "img" && !XLabelView::GetExpressionName(content).empty()) {
            body += "<img>" + std::string(content) + "</img>";
            ++runs;
        } else if (name == "t" || name == "lk") {
            // With 1000 bytes already kept, the next run gets at most 24. The inner min keeps the
            // unsigned subtraction from wrapping round.
            const std::string_view kept = CutGbk(content, kMaxTextBytes - std::min(textBytes, kMaxTextBytes));
            if (kept.empty())
                continue;
            textBytes += kept.size();
            body += TextRun(style.typed, kept);
            ++runs;
        }
    }
    std::string line = ChatLineHead(style, kind) + body + "</msg>";
    // The head stands before the body, so the search reaches the sender's element there before any
    // player text.
    InsertVip(line, "<S", senderVip);
    if (kind == ChatKind::Private)
        InsertVip(line, "<n", addresseeVip);
    return line;
}

void RemoveOldestChatRow(XScrollView& view)
{
    XWindow* rows = view.getContainer();
    // No row may stay active while the oldest is taken out.
    rows->SetActiveWindowEx(nullptr);
    if (engine::Node* oldest = rows->childByTag(XScrollView::kFirstTag))
        oldest->removeFromParent();
    // Renumbering comes after the removal, so that the next oldest row carries the first tag when
    // this is called again.
    view.reTag();
    view.UpdateContenSize();
}
