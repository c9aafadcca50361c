#pragma once

#include <string_view>

namespace engine {

struct Utf8Character {
    char32_t code;
    std::string_view bytes;
};

/// Takes the first character off a text that is not empty. A byte that starts none is taken alone, as U+FFFD.
inline Utf8Character takeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = lead < 0x80 || (lead >= 0xC2 && lead <= 0xF4 && length <= text.size());
    for (size_t i = 1; valid && i < length; ++i) {
        valid = (text[i] & 0xC0) == 0x80;
        code = code << 6 | (text[i] & 0x3F);
    }
    if (!valid) {
        length = 1;
        code = U'\uFFFD';
    }
    const Utf8Character character{code, text.substr(0, length)};
    text.remove_prefix(length);
    return character;
}

} // namespace engine
