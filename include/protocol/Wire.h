#pragma once

/// The one place where bytes become records and records become bytes.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

static_assert(std::endian::native == std::endian::little, "records are copied as they lie on the wire");

/// Bytes that somebody else owns.
using Bytes = std::span<const uint8_t>;
using Buffer = std::vector<uint8_t>;

/// Names a thing on client and server alike.
using Uid = uint64_t;

/// What may be copied to and from the wire as it lies in memory: plain data that is no view of other data.
template <class T>
concept WireRecord = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T> && !std::is_convertible_v<T, Bytes>
                     && !std::is_same_v<T, std::string_view>;

/// The longest start of a GBK text that has at most `maxBytes` bytes and does not end inside a character.
constexpr std::string_view CutGbk(std::string_view text, size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    size_t end = 0;
    for (;;) {
        const size_t next = end + (static_cast<uint8_t>(text[end]) > 0x80 ? 2 : 1);
        if (next > maxBytes)
            return text.substr(0, end);
        end = next;
    }
}

/// The longest start of a UTF-8 text that has at most `maxBytes` bytes and does not end inside a character.
constexpr std::string_view CutUtf8(std::string_view text, size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    while (maxBytes > 0 && (static_cast<uint8_t>(text[maxBytes]) & 0xC0) == 0x80)
        --maxBytes;
    return text.substr(0, maxBytes);
}

/// A text field of N bytes. It is never read past its end, and what is written leaves room for a closing zero.
template <size_t N>
struct FixedText {
    char bytes[N];

    FixedText& operator=(std::string_view gbk)
    {
        Assign(gbk);
        return *this;
    }

    void Assign(std::string_view gbk) { Fill(CutGbk(gbk, N - 1)); }
    void AssignUtf8(std::string_view utf8) { Fill(CutUtf8(utf8, N - 1)); }

    std::string_view View() const { return {bytes, std::find(bytes, bytes + N, '\0')}; }
    /// A GBK text as its terminator would bound it: a field that the text fills loses its last character.
    std::string_view Text() const { return CutGbk(View(), N - 1); }
    std::string Str() const { return std::string(View()); }
    bool Empty() const { return bytes[0] == '\0'; }

    static constexpr bool Fits(std::string_view text) { return text.size() < N; }

    static FixedText Of(std::string_view gbk)
    {
        FixedText field;
        field.Assign(gbk);
        return field;
    }

    friend bool operator==(const FixedText& a, const FixedText& b) { return a.View() == b.View(); }

private:
    void Fill(std::string_view text) { std::fill(std::copy(text.begin(), text.end(), bytes), bytes + N, '\0'); }
};

template <WireRecord T>
Bytes AsBytes(const T& record)
{
    return {reinterpret_cast<const uint8_t*>(&record), sizeof(T)};
}

inline Bytes TextBytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

/// The text that the bytes hold, up to their first zero or their end.
inline std::string_view DecodeText(Bytes bytes)
{
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return text.substr(0, text.find('\0'));
}

/// The record at the start of the bytes; nothing when they are too few.
template <WireRecord T>
std::optional<T> DecodeHead(Bytes bytes)
{
    if (bytes.size() < sizeof(T))
        return std::nullopt;
    T record;
    std::memcpy(static_cast<void*>(&record), bytes.data(), sizeof(T));
    return record;
}

/// The record that the bytes hold; nothing unless they have exactly its size.
template <WireRecord T>
std::optional<T> Decode(Bytes bytes)
{
    return bytes.size() == sizeof(T) ? DecodeHead<T>(bytes) : std::nullopt;
}

/// The records that the bytes hold; nothing unless they are a whole number of them.
template <WireRecord T>
std::optional<std::vector<T>> DecodeArray(Bytes bytes)
{
    if (bytes.size() % sizeof(T) != 0)
        return std::nullopt;
    std::vector<T> records(bytes.size() / sizeof(T));
    if (!bytes.empty())
        std::memcpy(static_cast<void*>(records.data()), bytes.data(), bytes.size());
    return records;
}

/// The whole records at the start of the bytes; what is left after the last whole one is not read.
template <WireRecord T>
std::vector<T> DecodeLeadingRows(Bytes bytes)
{
    return *DecodeArray<T>(bytes.first(bytes.size() - bytes.size() % sizeof(T)));
}

/// The record after a byte that tells which record follows; nothing unless the byte is `tag` and the record is whole
/// and alone.
template <WireRecord T>
std::optional<T> DecodeTagged(Bytes bytes, uint8_t tag)
{
    return !bytes.empty() && bytes[0] == tag ? Decode<T>(bytes.subspan(1)) : std::nullopt;
}

/// Reads a message of several pieces from front to back. A read that would pass the end gives nothing and stays put.
class ByteReader {
public:
    explicit ByteReader(Bytes bytes) : m_rest(bytes) {}

    template <WireRecord T>
    std::optional<T> Read()
    {
        const auto bytes = Take(sizeof(T));
        return bytes ? Decode<T>(*bytes) : std::nullopt;
    }

    /// The count may come straight from the wire: a negative or too large one gives nothing.
    template <WireRecord T>
    std::optional<std::vector<T>> ReadArray(int64_t count)
    {
        if (count < 0 || static_cast<uint64_t>(count) > m_rest.size() / sizeof(T))
            return std::nullopt;
        return DecodeArray<T>(*Take(static_cast<size_t>(count) * sizeof(T)));
    }

    std::optional<Bytes> Take(size_t size)
    {
        if (size > m_rest.size())
            return std::nullopt;
        const Bytes taken = m_rest.first(size);
        m_rest = m_rest.subspan(size);
        return taken;
    }

    Bytes Rest() const { return m_rest; }
    bool AtEnd() const { return m_rest.empty(); }

private:
    Bytes m_rest;
};

/// A message of a head and the records that follow it.
template <WireRecord Head, WireRecord Row>
struct SHeadedRows {
    Head head;
    /// Nothing when what follows the head is no whole number of records.
    std::optional<std::vector<Row>> rows;
};

/// The head and the records after it; nothing when the bytes are too few for the head.
template <WireRecord Head, WireRecord Row>
std::optional<SHeadedRows<Head, Row>> DecodeHeadedRows(Bytes bytes)
{
    ByteReader reader(bytes);
    const auto head = reader.Read<Head>();
    if (!head)
        return std::nullopt;
    return SHeadedRows<Head, Row>{*head, DecodeArray<Row>(reader.Rest())};
}

/// A message of a count byte and the records after it.
template <WireRecord Row>
struct SCountedRows {
    uint8_t count; ///< as the message names it
    /// As many as the count names and the bytes hold whole, in order.
    std::vector<Row> rows;
};

/// The count and the records after it; nothing without the count byte.
template <WireRecord Row>
std::optional<SCountedRows<Row>> DecodeCountedRows(Bytes bytes)
{
    if (bytes.empty())
        return std::nullopt;
    std::vector<Row> rows = DecodeLeadingRows<Row>(bytes.subspan(1));
    if (rows.size() > bytes[0])
        rows.resize(bytes[0]);
    return SCountedRows<Row>{bytes[0], std::move(rows)};
}

inline void Append(Buffer& buffer, Bytes bytes)
{
    const size_t start = buffer.size();
    buffer.resize(start + bytes.size());
    if (!bytes.empty())
        std::memcpy(buffer.data() + start, bytes.data(), bytes.size());
}

template <WireRecord T>
void Append(Buffer& buffer, T record)
{
    Append(buffer, AsBytes(record));
}

template <WireRecord T>
void Append(Buffer& buffer, const std::vector<T>& records)
{
    Append(buffer, Bytes(reinterpret_cast<const uint8_t*>(records.data()), records.size() * sizeof(T)));
}

/// The fields back to back, each in its own width: `Pack(uint8_t{1}, uid, record, records)`.
template <class... Fields>
Buffer Pack(Fields... fields)
{
    Buffer buffer;
    (Append(buffer, fields), ...);
    return buffer;
}
