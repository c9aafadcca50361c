/*
 * Cuts a byte stream into frames and passes on whole messages, either straight from one frame or
 * joined from several.
 */
#include "core/net/MessageStream.h"

#include "core/Log.h"

bool CMessageStream::Feed(Bytes chunk)
{
    if (m_cutter.Feed(chunk, [this](Bytes body) { ProcFullPackage(body); }))
        return true;
    Log("CMessageStream::Feed a frame is longer than %d bytes", kMaxFrameBody);
    return false;
}

void CMessageStream::ProcFullPackage(Bytes body)
{
    ByteReader reader(body);
    const auto piece = reader.Read<uint16_t>();
    // A frame without content after its piece number is dropped, but the stream goes on and the
    // joiner keeps its pieces.
    if (!piece || reader.AtEnd())
        Log("CSingleRecver::ProcFullPackage wCmdLen小于sizeof(WORD)!");
    else if (*piece == kWholeMessage)
        m_onMessage(reader.Rest());
    else if (const auto message = m_joiner.pushRecv(*piece, reader.Rest()))
        m_onMessage(*message);
}
