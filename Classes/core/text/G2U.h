#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Converts between GBK, the client's own encoding, and UTF-8, which the engine and the Java side take.
class CG2U {
public:
    /// Convert into a cleared buffer: 0, or -1 when the input is invalid or the result does not fit.
    static int g2u(const char* in, size_t inLength, char* out, size_t outSize);
    static int u2g(const char* in, size_t inLength, char* out, size_t outSize);

    /// Convert a text of any length up to its first zero byte. A text that can't be converted comes back as it is.
    static std::string g2u(std::string_view gbk);
    static std::string u2g(std::string_view utf8);

    static bool IConvConvert(const char* from, const char* to, const char* in, size_t inLength, char* out,
                             size_t outSize);
    static int code_convert(const char* from, const char* to, const char* in, size_t inLength, char* out,
                            size_t outSize);
};
