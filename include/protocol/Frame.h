#pragma once

#include "protocol/Messages.h"
#include "protocol/Wire.h"

#pragma pack(push, 1)
/// What precedes a message, or a piece of one, on a link.
struct SFrameHead {
    uint16_t bodyLength; ///< the piece number and the bytes after it
    uint16_t piece;      ///< kWholeMessage, or 1, 2, ... and kLastPiece
};
#pragma pack(pop)
static_assert(sizeof(SFrameHead) == 4);

inline constexpr uint16_t kWholeMessage = 0;
inline constexpr uint16_t kLastPiece = 0xFFFF;
inline constexpr size_t kMaxFrameBody = sizeof(SFrameHead::piece) + kMaxMessageSize;
/// The longest message that pieces may add up to.
inline constexpr size_t kMaxJoinedSize = 0xFFFF;

/// One frame around at most kMaxMessageSize bytes.
inline Buffer MakeFrame(Bytes content, uint16_t piece = kWholeMessage)
{
    return Pack(SFrameHead{static_cast<uint16_t>(sizeof(piece) + content.size()), piece}, content);
}

/// Cuts a byte stream into frame bodies, wherever its chunks happen to end.
class CFrameCutter {
public:
    /// Calls `onBody(Bytes)` for each frame that the chunk completes. False at a length over kMaxFrameBody,
    /// after which the stream cannot be followed.
    template <class OnBody>
    bool Feed(Bytes chunk, OnBody onBody)
    {
        Append(m_held, chunk);
        ByteReader reader(m_held);
        size_t unread = m_held.size();
        while (const auto length = reader.Read<uint16_t>()) {
            if (*length > kMaxFrameBody)
                return false;
            const auto body = reader.Take(*length);
            if (!body)
                break;
            onBody(*body);
            unread = reader.Rest().size();
        }
        m_held.erase(m_held.begin(), m_held.end() - static_cast<ptrdiff_t>(unread));
        return true;
    }

private:
    Buffer m_held;
};
