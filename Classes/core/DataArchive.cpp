/*
 * Copies raw bytes between callers and a buffer at a cursor; a transfer that does not fit fails
 * whole and leaves the cursor in place.
 */
#include "core/DataArchive.h"

#include <utility>

bool CDataArchive::Write(const void* source, int size)
{
    if (!m_writable || !HasRoom(size))
        return false;
    std::copy_n(static_cast<const uint8_t*>(source), size, m_writable + m_cursor);
    m_cursor += size;
    return true;
}

bool CDataArchive::Read(void* destination, int size)
{
    if (!HasRoom(size))
        return false;
    std::copy_n(GetBuffer(), size, static_cast<uint8_t*>(destination));
    m_cursor += size;
    return true;
}

int CDataArchive::MoveTo(int64_t position)
{
    // The end itself is a valid position: with 8 bytes, 8 is accepted and 9 gives -1.
    if (position < 0 || position > std::ssize(m_bytes))
        return -1;
    return std::exchange(m_cursor, static_cast<int>(position));
}
