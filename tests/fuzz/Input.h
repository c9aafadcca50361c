#pragma once

#include "protocol/Frame.h"
#include "protocol/Messages.h"

#include <cstddef>

/// What the fuzzer feeds the client: one byte of settings, then the bytes of one link as a server sends them.
///
/// The settings byte: bit 0 picks the link (0 the scene link, 1 the login link); bits 1 to 3 the size of the
/// chunks in which the bytes arrive (0 all at once, n a chunk of 2^(n-1) bytes); bits 4 and 5 the frames that
/// run after each message besides the one that handles it.
namespace fuzz {

struct Settings {
    enum class Link { Scene, Login };

    Link link = Link::Scene;
    size_t chunk = 0; ///< 0 for all at once
    int extraFrames = 0;

    static Settings Of(uint8_t byte)
    {
        const int chunkBits = (byte >> 1) & 7;
        return {(byte & 1) ? Link::Login : Link::Scene, chunkBits ? size_t{1} << (chunkBits - 1) : 0, (byte >> 4) & 3};
    }
};

/// The link on which the server sends that message: main id 1 below sub id 60 is the login link's.
inline Settings::Link LinkOf(Bytes message)
{
    const auto head = DecodeHead<SMessageHead>(message);
    return head && head->mainId == MainId::Login && head->subId < LoginMsg::Introduce ? Settings::Link::Login
                                                                                      : Settings::Link::Scene;
}

/// The input that brings one message of the server on its own link, in frames cut as the server cuts them.
inline Buffer InputOf(Bytes message)
{
    Buffer input{LinkOf(message) == Settings::Link::Login ? uint8_t{1} : uint8_t{0}};
    if (message.size() <= kMaxMessageSize) {
        Append(input, MakeFrame(message));
        return input;
    }
    for (uint16_t piece = 1; message.size() > kMaxMessageSize; ++piece) {
        Append(input, MakeFrame(message.first(kMaxMessageSize), piece));
        message = message.subspan(kMaxMessageSize);
    }
    Append(input, MakeFrame(message, kLastPiece));
    return input;
}

} // namespace fuzz
