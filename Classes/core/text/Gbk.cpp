/*
 * Converts text between GBK and UTF-8 and walks either encoding character by character. Both
 * directions go through ConvertWhatCan, which tries the whole text at once and falls back to
 * single characters, cut by the size function of the source encoding. The same size functions
 * drive the splitting, the encoding test and the search. They give at least 1 for a text that is
 * not empty, so those loops always advance.
 */
#include "core/text/Gbk.h"

#include "core/text/G2U.h"

#include <cstdint>

namespace {

using CharSize = size_t (*)(std::string_view);
using Converter = std::string (*)(std::string_view);

bool IsAscii(std::string_view text)
{
    return std::ranges::all_of(text, [](uint8_t byte) { return byte < 0x80; });
}

bool IsContinuation(char byte)
{
    return (static_cast<uint8_t>(byte) & 0xC0) == 0x80;
}

std::vector<std::string_view> Split(std::string_view text, CharSize charSize)
{
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        characters.push_back(text.substr(0, charSize(text)));
        text.remove_prefix(characters.back().size());
    }
    return characters;
}

/// A conversion that fails hands its input back; then the text is taken character by character.
std::string ConvertWhatCan(std::string_view text, Converter convert, CharSize charSize)
{
    text = text.substr(0, text.find('\0'));
    std::string result = convert(text);
    // ASCII reads the same in both encodings, so an unchanged ASCII text is a success. Only an
    // unchanged text with a byte of 0x80 or more counts as failed.
    if (result != text || IsAscii(text))
        return result;

    result.clear();
    for (const std::string_view character : Split(text, charSize)) {
        const std::string converted = convert(character);
        result += converted != character || IsAscii(character) ? converted : "?";
    }
    return result;
}

} // namespace

std::string ToUtf8(std::string_view gbk)
{
    return ConvertWhatCan(gbk, CG2U::g2u, GbkCharSize);
}

std::string ToGbk(std::string_view utf8)
{
    return ConvertWhatCan(utf8, CG2U::u2g, Utf8CharSize);
}

bool LooksLikeUtf8(std::string_view text)
{
    bool hasLongSequence = false;
    while (!text.empty()) {
        const size_t size = Utf8CharSize(text);
        // Utf8CharSize answers 1 for a broken sequence too, so a single byte outside ASCII means
        // invalid UTF-8.
        if (size == 1 && !IsAscii(text.substr(0, 1)))
            return false;
        hasLongSequence |= size >= 3;
        text.remove_prefix(size);
    }
    return hasLongSequence;
}

std::string DisplayText(std::string_view gbkOrUtf8)
{
    return LooksLikeUtf8(gbkOrUtf8) ? std::string(gbkOrUtf8) : ToUtf8(gbkOrUtf8);
}

size_t GbkCharSize(std::string_view text)
{
    if (text.size() < 2)
        return text.size();
    // The bytes C4 E3 make one character of 2; in C4 20 the second byte is below 0x40, so C4
    // counts alone and the space survives.
    return static_cast<uint8_t>(text[0]) > 0x80 && static_cast<uint8_t>(text[1]) >= 0x40 ? 2 : 1;
}

size_t Utf8CharSize(std::string_view text)
{
    if (text.empty())
        return 0;
    const auto lead = static_cast<uint8_t>(text[0]);
    // C0 and C1 could only begin overlong forms, and F5 upwards lies beyond Unicode. E4 BD A0
    // gives 3, but a cut-off E4 BD gives 1.
    const size_t size = lead < 0xC2 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 1;
    return size <= text.size() && std::ranges::all_of(text.substr(1, size - 1), IsContinuation) ? size : 1;
}

std::vector<std::string_view> GbkChars(std::string_view text)
{
    return Split(text, GbkCharSize);
}

std::vector<std::string_view> Utf8Chars(std::string_view text)
{
    return Split(text, Utf8CharSize);
}

size_t FindGbk(std::string_view text, std::string_view wanted, size_t from)
{
    // `from` must be the start of a character, since the steps are counted from there. In B0 A1 B1
    // A1 the bytes A1 B1 are not found: only offsets 0 and 2 are tried.
    for (size_t at = from; at < text.size(); at += GbkCharSize(text.substr(at))) {
        if (text.substr(at).starts_with(wanted))
            return at;
    }
    return std::string_view::npos;
}
