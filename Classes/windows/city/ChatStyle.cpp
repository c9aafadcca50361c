/*
 * Builds the markup of chat lines and takes such lines apart again. A stLabelItem supplies the
 * look; ChatLineHead writes the opening with channel, sender and addressee, and the text runs and
 * the closing tag follow. BuildChatText turns expression codes into images, while SystemChatText
 * keeps its text as one run. CutChatLine relies on that order, with the head before the first text
 * run.
 */
#include "windows/city/ChatStyle.h"

#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "protocol/Chat.h"
#include "ui/widgets/XLabelView.h"

namespace {

constexpr const char* kBold = "Arial-BoldMT";
constexpr const char* kNameColor = "38,250,48";
constexpr const char* kTypedColor = "246,246,246";

SChatRun Run(std::string_view text, std::string_view font, std::string_view size, std::string_view color)
{
    // The views are copied into strings, so a style may outlive the names it was made from.
    return {std::string(text), std::string(font), std::string(size), std::string(color), {}};
}

std::string Attributes(const SChatRun& run)
{
    // Every run names its font, size and colour; an empty font is the label's own.
    std::string attributes = R"( f=")" + EscapeMarkup(run.font) + '"';
    attributes += R"( fs=")" + EscapeMarkup(run.size) + '"';
    attributes += R"( fc=")" + EscapeMarkup(run.color) + '"';
    return attributes;
}

// The name and `more` go in unescaped, so `more` has to be finished attribute markup with a
// leading space, as ChatLineHead passes it.
std::string Element(std::string_view name, const SChatRun& run, std::string_view more = {})
{
    const std::string tag(name);
    return "<" + tag + Attributes(run) + std::string(more) + ">" + EscapeMarkup(run.text) + "</" + tag + ">";
}

/// The two digits of a valid code at the start of the text.
std::string_view CodeAt(std::string_view text)
{
    // Near the end of the text substr gives fewer than two bytes, which the size test turns into
    // no code.
    const std::string_view digits = text.substr(0, 2);
    return digits.size() == 2 && !XLabelView::GetExpressionName(digits).empty() ? digits : std::string_view();
}

} // namespace

stLabelItem ChatLineStyle(int channel, std::string_view sender, std::string_view addressee)
{
    // The values follow the field order of stLabelItem, so the addressee comes last here although
    // ChatLineHead writes it before the text. World and unknown channels share the default look.
    switch (channel) {
    case ChatKind::Country:
        return {Run("国家"_gbk, "", "26", "250,38,233"),
                Run(sender, "", "26", kNameColor),
                Run("", kBold, "26", kTypedColor),
                {},
                Run(addressee, "", "26", kNameColor)};
    case ChatKind::Private:
        return {Run("私聊"_gbk, "", "26", "38,173,250"),
                Run(sender, "", "26", kNameColor),
                Run("", kBold, "26", kTypedColor),
                {},
                Run(addressee, "", "26", kNameColor)};
    case ChatKind::System:
        return {Run("系统"_gbk, kBold, "26", "255,25,25"),
                Run("", kBold, "26", kNameColor),
                Run("", kBold, "26", "255,25,25"),
                {},
                Run("", kBold, "30", kNameColor)};
    default:
        return {Run("综合"_gbk, kBold, "26", "255,255,0"),
                Run(sender, kBold, "26", kNameColor),
                Run("", kBold, "26", kTypedColor),
                {},
                Run(addressee, kBold, "26", kNameColor)};
    }
}

stLabelItem InitialChatLineStyle(std::string_view lord)
{
    return {Run("综合"_gbk, kBold, "30", "255,255,0"),
            Run(lord, kBold, "30", kNameColor),
            Run("", kBold, "30", kTypedColor),
            {},
            {}};
}

std::string ChatLineHead(const stLabelItem& style, int channel)
{
    const char* isPrivate = channel == ChatKind::Private ? R"( IsP="1")" : R"( IsP="0")";
    return "<msg>" + Element("ch", style.channel, isPrivate) + Element("S", style.sender)
           + Element("n", style.addressee);
}

std::string TextRun(const SChatRun& style, std::string_view text)
{
    return "<t" + Attributes(style) + ">" + EscapeMarkup(text) + "</t>";
}

std::string SetTextToXml(const SChatRun& style, std::string_view text)
{
    // "hi#01you" gives a run "hi", the image 01 and a run "you"; "a#b" gives the runs "a#" and
    // "b". Each pass removes at least the "#", so the loop ends, and an empty text gives no run at
    // all.
    std::string runs;
    for (;;) {
        const size_t mark = FindGbk(text, "#");
        if (mark == std::string_view::npos) {
            if (!text.empty())
                runs += TextRun(style, text);
            return runs;
        }
        const std::string_view code = CodeAt(text.substr(mark + 1));
        if (code.empty()) {
            // A "#" that starts no expression stays in the text before it.
            runs += TextRun(style, text.substr(0, mark + 1));
            text.remove_prefix(mark + 1);
            continue;
        }
        // This run is written even when empty. For a text that starts with "#01" it puts a "<t"
        // before the image, where CutChatLine cuts; without it the image would end up in the head.
        runs += TextRun(style, text.substr(0, mark));
        runs += "<img>" + std::string(code) + "</img>";
        text.remove_prefix(mark + 1 + code.size());
    }
}

std::string BuildChatText(const stLabelItem& style, int channel, std::string_view text)
{
    return ChatLineHead(style, channel) + SetTextToXml(style.typed, text) + "</msg>";
}

std::string SystemChatText(const stLabelItem& style, int channel)
{
    return ChatLineHead(style, channel) + TextRun(style.typed, style.typed.text) + "</msg>";
}

// The result is a view into the argument and lives no longer than it. In 对【Bob】:hi the brackets
// stand at bytes 2 and 7, two bytes each, so three bytes from 4 are taken. Empty brackets give an
// empty view, not nullopt.
std::optional<std::string_view> Bracketed(std::string_view gbk)
{
    const size_t open = FindGbk(gbk, "【"_gbk);
    const size_t close = FindGbk(gbk, "】"_gbk);
    if (open == std::string_view::npos || close == std::string_view::npos || close < open)
        return std::nullopt;
    return gbk.substr(open + "【"_gbk.size(), close - open - "【"_gbk.size());
}

SPrivateInput ReadPrivateInput(std::string_view gbk)
{
    SPrivateInput input{std::string(Bracketed(gbk).value_or("")), std::string(gbk)};
    // In 对【Bob】:hi the bracket ends at byte 9 and the narrow colon takes one byte, so the text
    // starts at 10; a wide colon takes two. With nothing behind the colon the text is empty.
    if (const size_t close = FindGbk(gbk, "】"_gbk); close != std::string_view::npos) {
        // The colon after the bracket goes whole, also when the player typed a wide one.
        const size_t after = close + "】"_gbk.size();
        const size_t from = after + GbkCharSize(gbk.substr(after));
        input.text = from < gbk.size() ? std::string(gbk.substr(from)) : std::string();
    }
    return input;
}

SChatLineParts CutChatLine(std::string_view line)
{
    // Escaped names cannot contain "<t", and the head's tags are ch, S and n, so the first match
    // is the first text run. The second part already ends in the line's own closing tag; only the
    // head needs a new one.
    const size_t textAt = line.find("<t");
    if (textAt == std::string_view::npos)
        return {std::string(line), std::nullopt};
    return {std::string(line.substr(0, textAt)) + "</msg>", "<msg>" + std::string(line.substr(textAt))};
}
