#pragma once

#include "protocol/Wire.h"

#include <charconv>

/// Literal bytes for a test: `Hex("05 04 3a10")`. Spaces are for the reader.
inline Buffer Hex(std::string_view digits)
{
    Buffer bytes;
    for (size_t at = 0; (at = digits.find_first_not_of(' ', at)) != digits.npos; at += 2) {
        const std::string_view pair = digits.substr(at, 2);
        std::from_chars(pair.data(), pair.data() + pair.size(), bytes.emplace_back(), 16);
    }
    return bytes;
}
