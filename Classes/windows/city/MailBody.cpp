/*
 * Converts between the markup of a mail body and what is shown or typed. ParseMailBody turns the
 * markup into runs in document order, giving defaults for absent attributes and limiting the
 * sizes. MailBodyMarkup goes the other way and wraps the whole text in one element of fixed style.
 */
#include "windows/city/MailBody.h"

#include "core/XmlParser.h"
#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "ui/widgets/Typeface.h"

#include <algorithm>
#include <charconv>

namespace {

using engine::colors::kBlack;

// What another player's body may do to the reading panel: its characters keep to these sizes, and those that would
// fall below the body's box are left out.
constexpr int kSmallestBodyFont = 12;
constexpr int kLargestBodyFont = 40;
constexpr int kDefaultBodyFont = 24;
constexpr std::string_view kDefaultBodyTypeface = Typeface::kScript;

// Reads three numbers with commas between them and limits each to 0 to 255, so "300,20,5" gives
// 255, 20, 5. If a part is missing or is no number, as in "255,0", the whole colour is black.
engine::Color ParseColor(std::string_view text)
{
    int parts[3] = {0, 0, 0};
    const char* next = text.data();
    const char* const end = next + text.size();
    for (int& part : parts) {
        const auto [stop, error] = std::from_chars(next, end, part);
        if (error != std::errc())
            return kBlack;
        part = std::clamp(part, 0, 255);
        // The end is checked before the character is read, because the view need not go on past
        // its last digit.
        next = stop < end && *stop == ',' ? stop + 1 : stop;
    }
    return {static_cast<uint8_t>(parts[0]), static_cast<uint8_t>(parts[1]), static_cast<uint8_t>(parts[2])};
}

} // namespace

std::vector<SMailBodyRun> ParseMailBody(std::string_view gbkMarkup)
{
    std::vector<SMailBodyRun> runs;
    CXmlParser parser;
    // The declaration says utf-8, so the GBK markup is converted before it is joined on.
    const std::string document = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + ToUtf8(gbkMarkup);
    // A body that does not parse shows nothing, not the part before the fault.
    if (!parser.Parse(document, TIXML_ENCODING_UTF8) || parser.IsMalformed())
        return runs;
    for (const TiXmlElement* element : ChildElements(parser.GetRootNode())) {
        const std::string_view name = element->Value();
        if (name == "br") {
            runs.push_back({.lineBreak = true});
            continue;
        }
        if (name != "lb")
            continue;
        SMailBodyRun run;
        const std::string_view font = TextAttribute(element, "f");
        run.font = font.empty() ? kDefaultBodyTypeface : font;
        // A size of 200 becomes 40, one of 2 becomes 12, and an absent one is 24.
        run.size = std::clamp(IntAttribute(element, "s", kDefaultBodyFont), kSmallestBodyFont, kLargestBodyFont);
        const std::string_view color = TextAttribute(element, "c");
        run.color = color.empty() ? kBlack : ParseColor(color);
        run.text = TextAttribute(element, "t");
        runs.push_back(std::move(run));
    }
    return runs;
}

std::string MailBodyMarkup(std::string_view gbkText)
{
    // The text lands inside a quoted attribute, so it is escaped first; a bare quote would end the
    // attribute early.
    return Format(R"(<context><lb f="SimHei" c="0,0,0" s="24" t="%s"></lb></context>)", EscapeMarkup(gbkText));
}
