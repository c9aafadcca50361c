#include "core/net/ClientSocket.h"

#include "core/net/ClientSocketMgr.h"
#include "core/net/MessageStream.h"

#include <array>
#include <cerrno>
#include <utility>

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/sockios.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

constexpr size_t kChunkSize = 4096;
constexpr int kRoomCheckMs = 10;

void CloseDescriptor(int& descriptor)
{
    if (descriptor >= 0)
        close(std::exchange(descriptor, -1));
}

bool IsReadable(int descriptor, int patienceMs)
{
    pollfd watched{descriptor, POLLIN, 0};
    return poll(&watched, 1, patienceMs) > 0;
}

} // namespace

CClientSocket::~CClientSocket()
{
    Stop();
}

bool CClientSocket::Connect(std::string_view address, uint16_t port)
{
    if (m_state != State::New)
        return false;
    m_descriptor = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    m_stopSignal = eventfd(0, EFD_CLOEXEC);
    if (m_descriptor < 0 || m_stopSignal < 0) {
        Stop();
        return false;
    }
    const int on = 1;
    setsockopt(m_descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));

    m_state = State::Connecting;
    m_working = true;
    m_thread = std::thread(&CClientSocket::Run, this, std::string(address), port);
    return true;
}

void CClientSocket::CloseConnect()
{
    Stop();
    ReportClosed();
}

bool CClientSocket::Send(Bytes message)
{
    if (!IsConnected() || message.size() > kMaxMessageSize)
        return false;
    const Buffer frame = MakeFrame(message);
    for (Bytes rest = frame; !rest.empty();) {
        const ssize_t written = send(m_descriptor, rest.data(), rest.size(), MSG_NOSIGNAL);
        if (written > 0)
            rest = rest.subspan(static_cast<size_t>(written));
        else if (written == 0 || errno != EINTR)
            return false;
    }
    return true;
}

void CClientSocket::SetSocketSink(IClientSocketSink* sink)
{
    m_manager.SetClientSocketSink(m_id, sink);
}

void CClientSocket::Release()
{
    m_manager.OnRelease(m_id);
}

bool CClientSocket::IsIdle() const
{
    // The thread raises its flag before it reads, so bytes are always seen in one place or the other.
    const bool unread = IsConnected() && IsReadable(m_descriptor, 0);
    return !unread && !m_working;
}

bool CClientSocket::HasUnsent() const
{
    int unsent = 0;
    return IsConnected() && ioctl(m_descriptor, SIOCOUTQNSD, &unsent) == 0 && unsent > 0;
}

std::optional<std::string> CClientSocket::DnsParse(const std::string& host)
{
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &wanted, &found) != 0)
        return std::nullopt;
    char dotted[INET_ADDRSTRLEN]{};
    const int error =
        getnameinfo(found->ai_addr, found->ai_addrlen, dotted, sizeof(dotted), nullptr, 0, NI_NUMERICHOST);
    freeaddrinfo(found);
    return error == 0 ? std::optional<std::string>(dotted) : std::nullopt;
}

void CClientSocket::Stop()
{
    if (m_thread.joinable()) {
        eventfd_write(m_stopSignal, 1);
        m_thread.join();
    }
    CloseDescriptor(m_descriptor);
    CloseDescriptor(m_stopSignal);
}

void CClientSocket::ReportClosed()
{
    if (m_state.exchange(State::Closed) != State::Closed)
        m_manager.OnConnectClose(m_id);
}

void CClientSocket::Run(const std::string& address, uint16_t port)
{
    if (Establish(address, port)) {
        m_state = State::Connected;
        m_manager.OnConnectSuccess(m_id);
        Receive();
        ReportClosed();
        shutdown(m_descriptor, SHUT_RDWR);
    } else if (!IsReadable(m_stopSignal, 0)) {
        m_manager.OnConnectFailed(m_id);
    }
    m_working = false;
}

bool CClientSocket::Establish(const std::string& address, uint16_t port)
{
    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_port = htons(port);
    if (inet_aton(address.c_str(), &peer.sin_addr) == 0)
        return false;

    if (connect(m_descriptor, reinterpret_cast<const sockaddr*>(&peer), sizeof(peer)) != 0) {
        if (errno != EINPROGRESS || !WaitFor(POLLOUT))
            return false;
        int error = 0;
        socklen_t size = sizeof(error);
        if (getsockopt(m_descriptor, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
            return false;
    }
    // From here on Send writes each frame whole.
    return fcntl(m_descriptor, F_SETFL, 0) == 0;
}

void CClientSocket::Receive()
{
    CMessageStream stream([this](Bytes message) { m_manager.PushRecvPackage(m_id, message); });
    std::array<uint8_t, kChunkSize> chunk;
    for (;;) {
        m_working = false;
        if (!WaitForRoom() || !WaitFor(POLLIN))
            return;
        m_working = true;
        const ssize_t size = recv(m_descriptor, chunk.data(), chunk.size(), MSG_DONTWAIT);
        if (size < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (size <= 0 || !stream.Feed(Bytes(chunk).first(static_cast<size_t>(size))))
            return;
    }
}

/// False when the thread is to end.
bool CClientSocket::WaitFor(short events) const
{
    pollfd watched[] = {{m_stopSignal, POLLIN, 0}, {m_descriptor, events, 0}};
    while (poll(watched, std::size(watched), -1) < 0) {
        if (errno != EINTR)
            return false;
    }
    return watched[0].revents == 0;
}

/// Leaves a flood in the peer's buffers and not in our memory. False when the thread is to end.
bool CClientSocket::WaitForRoom() const
{
    while (m_manager.IsQueueFull()) {
        if (IsReadable(m_stopSignal, kRoomCheckMs))
            return false;
    }
    return true;
}
