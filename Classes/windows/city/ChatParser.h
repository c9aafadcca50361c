#pragma once

#include "IChatContent.h"
#include "protocol/Chat.h"

#include <array>
#include <list>
#include <map>
#include <string>
#include <string_view>

class CChatSmallWnd;
class CChatWnd;
class XScrollView;

/// The client's chat memory: it takes every chat message from the scene server, shows it on the chat window and the
/// chat strip when they are open, and keeps the newest lines of each channel so that both can be filled again when
/// they are built later. Lines are GBK chat markup.
///
/// Another player's markup is never shown as it came: its channel and names are taken from the message's header,
/// and of its body only text and expressions stay (a link becomes its plain text).
class CChatParser final : public IChatStore {
public:
    /// How many lines of a kind are kept, and how many the strip shows.
    static constexpr int kKeptLines = 8;
    static constexpr int kStripLines = 5;
    static constexpr size_t kCopyBuffer = 10240;

    CChatParser();
    /// Also keeps a copy of the buffer; one over 10,240 bytes is not copied.
    CChatParser(const char* buffer, int length);

    /// A main-id-3 message from its sub id on. Returns 0.
    int OnRecvChatMsg(Bytes message);

    void SaveSendMsg(std::string line, int kind);
    /// Forgets the oldest line of that kind.
    void DeleteContent(int kind);
    /// Forgets every line and count, as a store that has heard nothing yet.
    void Clear();
    /// Counts one more line of the kind; past eight, the oldest is forgotten and leaves the window's view.
    void OverNumChatWndDeleteContent(CChatWnd* window, int kind);
    /// Counts one more strip line; past five, the strip's oldest goes.
    void OverNumSamllChatWndDeleteContent(CChatSmallWnd* strip);
    void SetContentToWnd(CChatWnd* window) const;
    void SetContentToSmallWnd(CChatSmallWnd* strip) const;

    int PostLocalSystemLine(std::string_view markup) override;

    /// The kept lines of a kind, oldest first; empty for an unknown kind.
    const std::list<std::string>& GetLines(int kind) const;

    /// The line that another player's message shows: a header of the channel, sender and addressee that the
    /// client builds itself, then the text and expression runs of `markup`, within bounds.
    static std::string CleanPlayerLine(int kind, std::string_view sender, int senderVip, std::string_view addressee,
                                       int addresseeVip, std::string_view markup);

private:
    /// Trims the kinds, shows the line on the open windows and keeps it, if its channel is shown.
    void Accept(const std::string& line, int kind);

    const char* m_source = nullptr;
    int m_sourceLength = 0;
    std::map<int, std::list<std::string>> m_lines;
    std::array<char, kCopyBuffer> m_copy{};
    std::list<std::string> m_spare;
    std::array<int, ChatKind::kCount> m_counts{};
    int m_stripCount = 0;
};

extern CChatParser g_ChatParser;

/// Trims a view of the chat window or the strip in step with the store: takes out its oldest row (tagged 0), numbers
/// the others from 0 again and fits the view to what is left.
void RemoveOldestChatRow(XScrollView& view);
