#pragma once

#include "core/text/Gbk.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

/// A `printf` format. It can only be made from a literal, so outside text is never taken for one.
struct FormatText {
    consteval FormatText(const char* literal) : text(literal) {}
    FormatText(const GbkLiteral& literal) : text(literal) {}
    std::string_view text;
};

/// One value for a format.
struct FormatArg {
    template <class T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    FormatArg(T number)
    {
        if constexpr (std::is_floating_point_v<T>)
            value = static_cast<double>(number);
        else if constexpr (sizeof(T) == sizeof(int64_t))
            value = static_cast<std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>>(number);
        else
            value = static_cast<std::conditional_t<std::is_unsigned_v<T>, uint32_t, int32_t>>(number);
    }
    FormatArg(std::string_view text) : value(text) {}
    FormatArg(const std::string& text) : value(std::string_view(text)) {}
    FormatArg(const char* text) : value(std::string_view(text ? text : "")) {}

    std::variant<int32_t, uint32_t, int64_t, uint64_t, double, std::string_view> value;
};

std::string FormatList(FormatText format, std::initializer_list<FormatArg> args);

/// Type-safe `sprintf`: `Format("%d银币"_gbk, price)`. Values that don't fit the format give the format itself.
template <class... Args>
std::string Format(FormatText format, Args... args)
{
    return FormatList(format, {FormatArg(args)...});
}

/// A table's text with one number in it: the number takes the place of the first "%d" and "%%" gives "%"; every
/// other character, a lone "%" too, stands as it is. Such a text is never handed to `Format`.
std::string FillNumber(std::string_view text, int64_t number);

/// The number at the start of a text, as `atoi` reads it but held within 32 bits; 0 when there is none.
int32_t ParseInt(std::string_view text);

/// The number that is the whole text; nothing for anything else, or for one outside 32 bits.
std::optional<int32_t> ParseWholeInt(std::string_view text);

/// Makes a GBK or UTF-8 text safe to put into an XML element or attribute.
std::string EscapeMarkup(std::string_view text);
