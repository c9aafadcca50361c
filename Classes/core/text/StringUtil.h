#pragma once

#include <string>
#include <string_view>

namespace StringUtil {

/// The number of whole UTF-8 characters in the first `maxBytes` bytes, or in the whole text when that is negative.
int Utf8Length(std::string_view text, int maxBytes = -1);
/// The same for a text that may be null, which has no characters.
int Utf8Length(const char* text, int maxBytes = -1);

/// Replaces every `from` with `to`; what was put in is not searched again.
std::string& replace_all_distinct(std::string& text, std::string_view from, std::string_view to);

} // namespace StringUtil
