/*
 * Counts UTF-8 characters by their lead bytes alone, without checking what follows, and replaces
 * substrings in place.
 */
#include "core/text/StringUtil.h"

#include <bit>
#include <cstdint>

namespace StringUtil {

int Utf8Length(std::string_view text, int maxBytes)
{
    text = text.substr(0, text.find('\0'));
    const size_t limit = maxBytes < 0 ? std::string_view::npos : static_cast<size_t>(maxBytes);
    int count = 0;
    for (size_t at = 0; at < text.size(); ++count) {
        const int leadingOnes = std::countl_one(static_cast<uint8_t>(text[at]));
        at += leadingOnes >= 2 && leadingOnes <= 6 ? leadingOnes : 1;
        // Leaving here skips the increment, so a character that crosses the limit is not counted:
        // two three-byte characters with a limit of 4 give 1.
        if (at > limit)
            break;
    }
    return count;
}

int Utf8Length(const char* text, int maxBytes)
{
    return text ? Utf8Length(std::string_view(text), maxBytes) : 0;
}

std::string& replace_all_distinct(std::string& text, std::string_view from, std::string_view to)
{
    // An empty `from` matches at every position, and the loop below would never end.
    if (from.empty())
        return text;
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

} // namespace StringUtil
