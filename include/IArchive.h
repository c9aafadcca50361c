#pragma once

#include <cstdint>

/// A bounded cursor over bytes that somebody else owns. What would pass either end is refused and changes nothing.
class IArchive {
public:
    virtual bool Write(const void* source, int size) = 0;
    virtual bool Read(void* destination, int size) = 0;

    /// The byte at the cursor.
    virtual const uint8_t* GetBuffer() const = 0;

    /// Move the cursor by or to a position; they answer the old one, or -1.
    virtual int Seek(int delta) = 0;
    virtual int SeekTo(int position) = 0;

    virtual int GetBufferOffset() const = 0;
    virtual int GetLeftBufferLen() const = 0;

protected:
    ~IArchive() = default;
};
