/*
 * Moves framed messages over one socket and queues in m_unsent what the kernel does not take at
 * once. Incoming bytes pass through m_cutter, which may need several reads to complete a frame;
 * outgoing ones join the end of the queue and are flushed from its front, so order holds. Close
 * lets the queue drain, whereas Abandon drops it.
 */
#include "server/Connection.h"

#include <array>
#include <cerrno>

#include <linux/sockios.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace server {

namespace {

constexpr size_t kChunkSize = 64 << 10;
/// A client that falls this far behind is given up.
constexpr size_t kMaxUnsent = 32 << 20;

bool IsWorthRetrying()
{
    return errno == EAGAIN || errno == EINTR;
}

} // namespace

Connection::~Connection()
{
    close(m_descriptor);
}

std::vector<Buffer> Connection::Receive()
{
    std::vector<Buffer> messages;
    if (m_closing)
        return messages;

    std::array<uint8_t, kChunkSize> chunk;
    const ssize_t size = recv(m_descriptor, chunk.data(), chunk.size(), 0);
    if (size < 0 && IsWorthRetrying())
        return messages;
    const auto keep = [&](Bytes body) {
        ByteReader reader(body);
        if (reader.Read<uint16_t>() == kWholeMessage)
            messages.push_back(Pack(reader.Rest()));
    };
    // A size of 0 means that the peer has shut its side. Messages cut before a failure are still
    // returned.
    if (size <= 0 || !m_cutter.Feed(Bytes(chunk).first(static_cast<size_t>(size)), keep))
        Abandon();
    return messages;
}

void Connection::Send(Bytes message)
{
    if (message.size() <= kMaxMessageSize)
        return SendRaw(MakeFrame(message));

    // The last piece is never empty: twice kMaxMessageSize goes as piece 1 and a full kLastPiece.
    for (uint16_t piece = 1; message.size() > kMaxMessageSize; ++piece) {
        SendRaw(MakeFrame(message.first(kMaxMessageSize), piece));
        message = message.subspan(kMaxMessageSize);
    }
    SendRaw(MakeFrame(message, kLastPiece));
}

void Connection::SendRaw(Bytes bytes)
{
    if (m_closing)
        return;
    Append(m_unsent, bytes);
    Flush();
    if (m_unsent.size() > kMaxUnsent)
        Abandon();
}

void Connection::Flush()
{
    if (m_unsent.empty())
        return;
    // Without MSG_NOSIGNAL a peer that has gone would raise SIGPIPE and end the process.
    const ssize_t written = send(m_descriptor, m_unsent.data(), m_unsent.size(), MSG_NOSIGNAL);
    if (written >= 0)
        m_unsent.erase(m_unsent.begin(), m_unsent.begin() + written);
    else if (!IsWorthRetrying())
        Abandon();
}

size_t Connection::GetUnsentInKernel() const
{
    int unsent = 0;
    return ioctl(m_descriptor, SIOCOUTQNSD, &unsent) == 0 ? static_cast<size_t>(unsent) : 0;
}

bool Connection::HasUnread() const
{
    // Errors and hang-ups count too, as poll reports them unasked.
    pollfd watched{m_descriptor, POLLIN, 0};
    return !m_closing && poll(&watched, 1, 0) > 0;
}

void Connection::Abandon()
{
    m_unsent.clear();
    m_closing = true;
}

} // namespace server
