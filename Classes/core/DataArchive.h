/*
 * Walks one cursor over a buffer, shared by reading and writing, so either one moves the other on.
 */
#pragma once

#include "IArchive.h"
#include "protocol/Wire.h"

/// The cursor that scripts read event payloads through, and that packs messages into a buffer of fixed size.
class CDataArchive final : public IArchive {
public:
    /// For reading only.
    explicit CDataArchive(Bytes bytes) : m_bytes(bytes) {}
    explicit CDataArchive(std::span<uint8_t> bytes) : m_bytes(bytes), m_writable(bytes.data()) {}

    bool Write(const void* source, int size) override;
    bool Read(void* destination, int size) override;
    const uint8_t* GetBuffer() const override { return m_bytes.data() + m_cursor; }
    // The sum is made in 64 bits, so a huge delta cannot overflow and slip past the range check in
    // MoveTo.
    int Seek(int delta) override { return MoveTo(int64_t{m_cursor} + delta); }
    int SeekTo(int position) override { return MoveTo(position); }
    int GetBufferOffset() const override { return m_cursor; }
    int GetLeftBufferLen() const override { return static_cast<int>(m_bytes.size()) - m_cursor; }

    template <WireRecord T>
    bool Write(T value)
    {
        return Write(&value, sizeof(T));
    }

    template <WireRecord T>
    std::optional<T> Read()
    {
        T value;
        return Read(&value, sizeof(T)) ? std::optional(value) : std::nullopt;
    }

private:
    bool HasRoom(int size) const { return size >= 0 && size <= GetLeftBufferLen(); }
    // Returns the position before the move, or -1 with the cursor unmoved when the target lies
    // outside the buffer.
    int MoveTo(int64_t position);

    Bytes m_bytes;
    // Stays null in an archive made for reading only, which makes Write fail.
    uint8_t* m_writable = nullptr;
    int m_cursor = 0;
};
