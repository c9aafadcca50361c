/*
 * Formats, parses and escapes short texts without trusting their content. Formats written in the
 * code go through fmt's printf, while texts from tables only get a single number filled in by
 * hand. The two parsers differ in strictness: one makes the best of any text, the other accepts
 * nothing but a whole number. None of the functions keeps state.
 */
#include "core/text/Format.h"

#include <fmt/printf.h>

#include <charconv>
#include <cstdlib>
#include <limits>

std::string FormatList(FormatText format, std::initializer_list<FormatArg> args)
{
    std::vector<fmt::basic_format_arg<fmt::printf_context>> values;
    values.reserve(args.size());
    // Each variant alternative is handed to fmt under its own type. Text arguments are only views,
    // so the caller's strings must live until the call returns, which they do within `Format`.
    for (const FormatArg& arg : args) {
        std::visit([&](const auto& value) { values.push_back(fmt::detail::make_arg<fmt::printf_context>(value)); },
                   arg.value);
    }
    try {
        return fmt::vsprintf(fmt::string_view(format.text),
                             fmt::printf_args(values.data(), static_cast<int>(values.size())));
    } catch (const fmt::format_error&) {
        // Too few values end up here: `Format("%d/%d", 1)` gives "%d/%d".
        return std::string(format.text);
    }
}

int32_t ParseInt(std::string_view text)
{
    using Limits = std::numeric_limits<int32_t>;
    // The copy supplies the closing zero byte that `strtoll` needs and a view may lack. "12abc"
    // gives 12, and "3000000000" is read in 64 bits and then held at 2147483647.
    const long long number = std::strtoll(std::string(text).c_str(), nullptr, 10);
    return static_cast<int32_t>(std::clamp<long long>(number, Limits::min(), Limits::max()));
}

std::optional<int32_t> ParseWholeInt(std::string_view text)
{
    int32_t number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Both tests are needed: "3000000000" fails with a range error, while "12abc" parses without
    // error but stops before the end. An empty text, a leading space and a leading "+" are refused
    // too.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

// With 5, "%d of %d, 10%%" becomes "5 of %d, 10%".
std::string FillNumber(std::string_view text, int64_t number)
{
    // A "%" is never the second byte of a GBK character.
    std::string filled;
    bool placed = false;
    for (size_t i = 0; i < text.size(); ++i) {
        // The length test keeps the look at the next byte within the text, so a "%" at the very
        // end is copied as an ordinary character.
        const bool pair = text[i] == '%' && i + 1 < text.size();
        if (pair && text[i + 1] == '%') {
            filled += '%';
            // Skips the second "%", so it can't start a new pair: "%%d" gives "%d" and no number
            // is placed.
            ++i;
        } else if (pair && text[i + 1] == 'd' && !placed) {
            filled += std::to_string(number);
            placed = true;
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

// Works in one pass, so the "&" of an inserted entity is not escaped again: "a<b" gives "a&lt;b".
// Escaping a text twice does change it, to "a&amp;lt;b".
std::string EscapeMarkup(std::string_view text)
{
    // None of these five is ever the second byte of a GBK character, so the encoding does not matter.
    std::string escaped;
    escaped.reserve(text.size());
    for (const char byte : text) {
        switch (byte) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&apos;";
            break;
        default:
            escaped += byte;
        }
    }
    return escaped;
}
