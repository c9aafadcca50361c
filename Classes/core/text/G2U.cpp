/*
 * Converts texts between GBK and UTF-8 through iconv. The string versions size their own buffer
 * and fall back to the input, while the buffer versions report 0 or -1 and complain on stderr.
 * Both end in `IConvConvert`, which opens and closes a converter for every call.
 */
#include "core/text/G2U.h"

#include <iconv.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr const char* kGbk = "gbk";
constexpr const char* kUtf8 = "utf-8";

/// The euro sign is the worst case: one byte in GBK, three in UTF-8.
constexpr size_t kMaxGrowth = 3;

iconv_t const kNoConverter = reinterpret_cast<iconv_t>(-1);

std::string ConvertText(const char* from, const char* to, std::string_view text)
{
    // Without a zero byte `find` gives `npos`, and `substr` then keeps the whole text.
    text = text.substr(0, text.find('\0'));
    // Bytes below 0x80 are the same in both encodings, so plain ASCII, and an empty text, needs no
    // converter.
    if (std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; }))
        return std::string(text);

    // The C library unloads its GBK tables with their last converter; these two keep them in memory.
    [[maybe_unused]] static const iconv_t residents[] = {iconv_open(kUtf8, kGbk), iconv_open(kGbk, kUtf8)};

    // One GBK byte can become three, so 10 bytes get a buffer of 31. The extra byte stays zero and
    // ends the result even when the text fills the rest.
    std::string result(text.size() * kMaxGrowth + 1, '\0');
    if (!CG2U::IConvConvert(from, to, text.data(), text.size(), result.data(), result.size()))
        return std::string(text);
    // Going through `c_str` cuts off the unused zero bytes behind the converted text.
    return result.c_str();
}

} // namespace

int CG2U::g2u(const char* in, size_t inLength, char* out, size_t outSize)
{
    // Cleared here as well, because `IConvConvert` returns before its own clearing when no
    // converter can be opened.
    std::memset(out, 0, outSize);
    return code_convert(kGbk, kUtf8, in, inLength, out, outSize);
}

int CG2U::u2g(const char* in, size_t inLength, char* out, size_t outSize)
{
    std::memset(out, 0, outSize);
    return code_convert(kUtf8, kGbk, in, inLength, out, outSize);
}

std::string CG2U::g2u(std::string_view gbk)
{
    return ConvertText(kGbk, kUtf8, gbk);
}

std::string CG2U::u2g(std::string_view utf8)
{
    return ConvertText(kUtf8, kGbk, utf8);
}

bool CG2U::IConvConvert(const char* from, const char* to, const char* in, size_t inLength, char* out, size_t outSize)
{
    // `iconv_open` takes the target encoding first, the reverse of this method's parameters.
    const iconv_t converter = iconv_open(to, from);
    if (converter == kNoConverter)
        return false;
    // Must come before `iconv`, which moves `out` forward and counts `outSize` down. These are
    // copies, so the caller's pointer and sizes don't change.
    std::memset(out, 0, outSize);
    char* input = const_cast<char*>(in);
    // `iconv` gives -1 for an invalid or cut-off character and for a full buffer; what it had
    // converted by then remains in the buffer.
    const bool converted = iconv(converter, &input, &inLength, &out, &outSize) != static_cast<size_t>(-1);
    iconv_close(converter);
    return converted;
}

// Turns the yes or no of `IConvConvert` into the 0 or -1 of the buffer versions. `ConvertText`
// calls `IConvConvert` directly, so its fallback writes nothing to stderr.
int CG2U::code_convert(const char* from, const char* to, const char* in, size_t inLength, char* out, size_t outSize)
{
    if (IConvConvert(from, to, in, inLength, out, outSize))
        return 0;
    std::fputs("error in code_convert.\n", stderr);
    return -1;
}
