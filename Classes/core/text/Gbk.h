#pragma once

/// Sources and XML files are UTF-8; the wire, Lua and the client's own texts are GBK; the engine takes UTF-8.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

/// For a text known to be GBK. A byte that is no character becomes "?", so the result is always UTF-8.
std::string ToUtf8(std::string_view gbk);

/// For a text known to be UTF-8. A character that GBK lacks becomes "?", so the result is always GBK.
std::string ToGbk(std::string_view utf8);

/// True for valid UTF-8 with a sequence of three bytes or more. Short GBK texts are often valid UTF-8 by
/// chance, but then of two-byte sequences only.
bool LooksLikeUtf8(std::string_view text);

/// UTF-8 for a text that may be in either encoding. Prefer `ToUtf8` where the origin is known.
std::string DisplayText(std::string_view gbkOrUtf8);

/// The bytes of a text's first character, never more than the text has.
size_t GbkCharSize(std::string_view text);
size_t Utf8CharSize(std::string_view text);

std::vector<std::string_view> GbkChars(std::string_view text);
std::vector<std::string_view> Utf8Chars(std::string_view text);

/// Like `find`, but never matches from the second byte of a character.
size_t FindGbk(std::string_view text, std::string_view wanted, size_t from = 0);

/// A text written in the sources, in GBK. Only such a text may serve as a format.
class GbkLiteral : public std::string {
public:
    explicit GbkLiteral(std::string_view utf8) : std::string(ToGbk(utf8)) {}
};

template <size_t N>
struct SourceText {
    consteval SourceText(const char (&text)[N]) { std::copy_n(text, N, bytes); }
    char bytes[N]{};
};

/// `"魏国"_gbk`: converted at its first use and kept for good.
template <SourceText Text>
const GbkLiteral& operator""_gbk()
{
    static const GbkLiteral literal(Text.bytes);
    return literal;
}
