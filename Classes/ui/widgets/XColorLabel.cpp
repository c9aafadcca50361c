#include "ui/widgets/XColorLabel.h"

#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "protocol/Wire.h"

#include <algorithm>

namespace {

constexpr int kPlainSize = 16;
constexpr int kMaxFontSize = 128;
constexpr size_t kMaxRunBytes = 1023;
constexpr float kLineGap = 5;

/// The pieces between any of the separators, without the empty ones.
std::vector<std::string_view> Tokens(std::string_view text, std::string_view separators)
{
    std::vector<std::string_view> tokens;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        tokens.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return tokens;
}

/// Applies "size,red,green,blue,font".
void ReadStyle(XLabel& style, std::string_view text)
{
    std::vector<std::string_view> fields = Tokens(text, ",");
    fields.resize(5);
    const auto channel = [&](size_t at) { return static_cast<uint8_t>(std::clamp(ParseInt(fields[at]), 0, 255)); };
    style.SetFontSize(std::min(ParseInt(fields[0]), kMaxFontSize));
    style.SetFontColor({channel(1), channel(2), channel(3)});
    style.SetFontName(fields[4]);
}

} // namespace

void XColorLabel::SetMarkup(std::string_view markup)
{
    // The second byte of a GBK character may be a '|', so the markup is only ever cut as UTF-8.
    m_markup = ToUtf8(markup);
}

void XColorLabel::analyzing()
{
    for (const std::string_view run : Tokens(m_markup, " ()")) {
        const auto pieces = Tokens(run, "|");
        if (pieces.empty())
            continue;
        const auto style = XLabel::Create();
        style->SetFontSize(kPlainSize);
        style->SetFontColor(engine::colors::kBlack);
        const bool styled = pieces.size() > 1;
        if (styled)
            ReadStyle(*style, pieces[0]);
        LabelIncise(*style, pieces[styled ? 1 : 0]);
    }
    layout();
}

void XColorLabel::LabelIncise(const XLabel& style, std::string_view text)
{
    for (const std::string_view character : Utf8Chars(CutUtf8(text, kMaxRunBytes))) {
        const auto label = XLabel::Create();
        label->SetFontSize(style.GetFontSize());
        label->SetFontName(style.GetFontName());
        label->SetFontColor(style.GetFontColor());
        label->setUtf8String(character);
        addLabel(label);
    }
}

void XColorLabel::addLabel(XLabel* label)
{
    if (label)
        m_characters.emplace_back(label);
}

void XColorLabel::layout()
{
    engine::Point pen{0, contentSize().height};
    for (XLabel* character : m_characters) {
        const engine::Size size = character->GetContentSize();
        if (pen.x >= contentSize().width)
            pen = {0, pen.y - size.height - kLineGap};
        character->setPosition(pen);
        if (!character->parent())
            addChild(character);
        pen.x += size.width;
    }
}
