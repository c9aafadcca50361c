/*
 * Checks, over a real loopback TCP link, what a server connection reports about bytes waiting in
 * either direction. The fixture wraps the accepted socket in the connection and keeps the
 * connecting socket raw, so a test decides when the far end sends or reads. One thread drives both
 * ends, and conditions that depend on the kernel's delivery are polled.
 */
#include "server/Connection.h"

#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <optional>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

/// The server's end of a loopback link, taken as the server takes it, and the far end raw.
class ConnectionTest : public testing::Test {
protected:
    ConnectionTest()
    {
        const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        // The port is still zero here, so the kernel picks a free one; getsockname below reads it
        // back into the address that connect needs.
        EXPECT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), size), 0);
        EXPECT_EQ(listen(listener, 1), 0);
        EXPECT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size), 0);
        m_far = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The blocking connect returns before accept4 runs because the kernel completes the
        // handshake into the listener's backlog.
        EXPECT_EQ(connect(m_far, reinterpret_cast<const sockaddr*>(&address), size), 0);
        m_connection.emplace(accept4(listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        close(listener);
    }
    ~ConnectionTest() override { close(m_far); }

    static bool Eventually(const std::function<bool()>& condition)
    {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        // The condition is tested before the clock, so one that already holds returns without
        // sleeping.
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(100us);
        }
        return true;
    }

    std::optional<server::Connection> m_connection;
    int m_far = -1;
};

TEST_F(ConnectionTest, TellsWhatWaitsToBeReadUntilItCloses)
{
    EXPECT_FALSE(m_connection->HasUnread());
    const Buffer frame = MakeFrame(Pack(uint16_t{0x0b01}));
    ASSERT_EQ(send(m_far, frame.data(), frame.size(), 0), static_cast<ssize_t>(frame.size()));
    ASSERT_TRUE(Eventually([&] { return m_connection->HasUnread(); }));
    EXPECT_EQ(m_connection->Receive().size(), 1U);
    EXPECT_FALSE(m_connection->HasUnread());

    // This frame is left unread, so the false below comes from Close and not from an empty socket.
    ASSERT_EQ(send(m_far, frame.data(), frame.size(), 0), static_cast<ssize_t>(frame.size()));
    ASSERT_TRUE(Eventually([&] { return m_connection->HasUnread(); }));
    m_connection->Close();
    EXPECT_FALSE(m_connection->HasUnread()) << "a closing connection takes nothing in";
}

TEST_F(ConnectionTest, TellsWhatItsKernelHoldsForAPeerThatDoesNotRead)
{
    EXPECT_EQ(m_connection->GetUnsentInKernel(), 0U);
    // More than the buffers of both ends hold, and less than the connection keeps for a slow peer.
    const Buffer chunk(64 << 10, 0x5a);
    // 256 chunks of 64 KiB make 16 MiB.
    constexpr size_t kChunks = 256;
    for (size_t i = 0; i < kChunks; ++i)
        m_connection->SendRaw(chunk);
    EXPECT_GT(m_connection->GetUnsentInKernel(), 0U);
    EXPECT_TRUE(m_connection->HasUnsent());

    size_t received = 0;
    EXPECT_TRUE(Eventually([&] {
        Buffer bytes(1 << 20);
        // The far socket is blocking; without MSG_DONTWAIT an empty one would stall the loop
        // before Flush. The -1 it then returns counts as zero bytes.
        const ssize_t read = recv(m_far, bytes.data(), bytes.size(), MSG_DONTWAIT);
        received += read > 0 ? static_cast<size_t>(read) : 0;
        m_connection->Flush();
        return received == chunk.size() * kChunks;
    }));
    EXPECT_FALSE(m_connection->HasUnsent());
    EXPECT_EQ(m_connection->GetUnsentInKernel(), 0U);
}

} // namespace
