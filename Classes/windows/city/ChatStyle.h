#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The look of one run of a chat line. Size and colour are texts ("26", "255,255,0"); an empty font is the
/// label's own.
struct SChatRun {
    std::string text;
    std::string font;
    std::string size;
    std::string color;
    std::string extra; ///< Unused by the chat windows.
};

/// The look of a whole line: the channel, the sender, the typed text, a spare run and the addressee.
struct stLabelItem {
    SChatRun channel;
    SChatRun sender;
    SChatRun typed; ///< Its text is only used by system lines.
    SChatRun spare;
    SChatRun addressee;
};

/// The look of a line that the player sends on that channel (`ChatKind`), or of a local system line (4).
stLabelItem ChatLineStyle(int channel, std::string_view sender = {}, std::string_view addressee = {});
/// The look the chat window starts with.
stLabelItem InitialChatLineStyle(std::string_view lord);

/// `<msg>`, then the channel, sender and addressee elements; texts are GBK and escaped here.
std::string ChatLineHead(const stLabelItem& style, int channel);
/// One `t` element.
std::string TextRun(const SChatRun& style, std::string_view text);
/// The typed text as `t` runs, with each expression code ("#01" to "#26") as an `img` element.
std::string SetTextToXml(const SChatRun& style, std::string_view text);
/// The whole markup of a line that the player sends.
std::string BuildChatText(const stLabelItem& style, int channel, std::string_view text);
/// A system line: the head, then one `t` element with the typed run's own text.
std::string SystemChatText(const stLabelItem& style, int channel);

/// The text between the first "【" and the first "】"; nothing when either is missing or they stand the other way
/// round.
std::optional<std::string_view> Bracketed(std::string_view gbk);

/// A private line as the input box holds it, 对【name】:text.
struct SPrivateInput {
    std::string addressee; ///< empty without a name in brackets
    /// What follows the character after "】" (the colon, narrow or wide); all of it without a "】".
    std::string text;
};
SPrivateInput ReadPrivateInput(std::string_view gbk);

/// A received line cut before its first text run, each part whole markup again.
struct SChatLineParts {
    std::string head;                ///< the channel, sender and addressee
    std::optional<std::string> text; ///< none for a line without text runs
};
SChatLineParts CutChatLine(std::string_view line);
