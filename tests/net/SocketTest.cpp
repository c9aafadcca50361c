/*
 * Tests the client's end of the link in two steps: CMessageStream alone, fed with bytes made by
 * hand, then whole sockets of a CClientSocketMgr against a Peer on the loopback. The links work in
 * threads, and what they bring waits in the manager's queue until Pump hands it to the sink, so
 * the socket tests wait with PumpUntil. The sink's history tells the order of events: S for a link
 * that stands, F for a failed connect, m for a message, C for a close. A frame is a 16-bit length,
 * low byte first, a 16-bit piece number and the message; the length counts all that follows it.
 */
#include "core/net/ClientSocket.h"
#include "core/net/ClientSocketMgr.h"
#include "core/net/MessageStream.h"
#include "tests/support/Hex.h"
#include "tests/support/RecordingSink.h"
#include "tests/support/RefusingPort.h"

#include <gmock/gmock.h>

#include <chrono>
#include <random>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::ElementsAre;

// Only a wait that fails lasts this long: PumpUntil returns as soon as its condition holds.
constexpr auto kPatience = 10s;

// Each byte is the seed plus seven times its place, cut to eight bits: Message(5, 1) is 1, 8, 15,
// 22, 29. The pattern repeats only after 256 bytes, so a smaller shift shows in a comparison.
Buffer Message(size_t size, uint8_t seed)
{
    Buffer message(size);
    for (size_t i = 0; i < size; ++i)
        message[i] = static_cast<uint8_t>(seed + i * 7);
    return message;
}

/// A stream that holds every kind of frame: a whole message, a message in three pieces, a frame without a message
/// byte, and a message of the greatest size.
struct SampleStream {
    SampleStream()
    {
        // The 2058 bytes of the second message travel as pieces of 1024, 1024 and 10, numbered 1,
        // 2 and kLastPiece.
        const Buffer first = Message(5, 1), second = Message(2058, 2), third = Message(kMaxMessageSize, 3);
        const Bytes pieces = second;
        Append(bytes, MakeFrame(first));
        Append(bytes, MakeFrame(pieces.first(1024), 1));
        Append(bytes, MakeFrame(pieces.subspan(1024, 1024), 2));
        Append(bytes, MakeFrame(pieces.subspan(2048), kLastPiece));
        // A length of 2 covers the piece number alone, so this frame has no entry in `messages`.
        Append(bytes, Hex("0200 0000"));
        Append(bytes, MakeFrame(third));
        messages = {first, second, third};
    }

    Buffer bytes;
    std::vector<Buffer> messages;
};

// Runs all chunks through one stream, so that what one chunk leaves unfinished is there for the
// next. The handler gets a view, so each message is copied into a buffer of its own before it is
// kept.
std::vector<Buffer> Feed(const std::vector<Bytes>& chunks)
{
    std::vector<Buffer> messages;
    CMessageStream stream([&](Bytes message) { messages.push_back(Pack(message)); });
    for (Bytes chunk : chunks)
        EXPECT_TRUE(stream.Feed(chunk));
    return messages;
}

TEST(MessageStream, GivesTheSameMessagesWhereverTheStreamIsCut)
{
    const SampleStream sample;
    const Bytes all = sample.bytes;
    // At 0 and at all.size() one of the two chunks is empty, which Feed has to take as well. The
    // sample is 3111 bytes long, so there are 3112 cuts, through lengths, piece numbers and
    // messages alike.
    for (size_t cut = 0; cut <= all.size(); ++cut)
        ASSERT_EQ(Feed({all.first(cut), all.subspan(cut)}), sample.messages) << "cut at " << cut;

    std::vector<Bytes> single;
    for (size_t at = 0; at < all.size(); ++at)
        single.push_back(all.subspan(at, 1));
    EXPECT_EQ(Feed(single), sample.messages);
}

TEST(MessageStream, DropsPiecesThatDoNotMakeAMessage)
{
    const Buffer a = Message(3, 10), b = Message(4, 20);
    struct Case {
        const char* name;
        std::vector<Buffer> frames;
        std::vector<Buffer> messages;
    };
    // In the first case piece 3 comes where 2 is due, so the held `a` is dropped and the last
    // piece after it finds nothing to end; only the second pair joins.
    const std::vector<Case> cases = {
        {"a gap drops what was held; a new first piece starts again",
         {MakeFrame(a, 1), MakeFrame(b, 3), MakeFrame(b, kLastPiece), MakeFrame(a, 1), MakeFrame(b, kLastPiece)},
         {Pack(a, b)}},
        {"a lone last piece", {MakeFrame(a, kLastPiece), MakeFrame(b)}, {b}},
        {"a repeated piece", {MakeFrame(a, 1), MakeFrame(a, 1), MakeFrame(b, kLastPiece)}, {}},
        {"a whole message between pieces does not disturb them",
         {MakeFrame(a, 1), MakeFrame(b), MakeFrame(a, kLastPiece)},
         {b, Pack(a, a)}},
    };
    for (const Case& test : cases) {
        std::vector<Bytes> chunks(test.frames.begin(), test.frames.end());
        EXPECT_EQ(Feed(chunks), test.messages) << test.name;
    }
}

TEST(MessageStream, JoinsAtMostTheLongestMessageThatALengthOfSixteenBitsCanTell)
{
    // Pieces 1 to 63 of 1024 bytes hold 64,512. A last piece of 1023 makes 65,535, the greatest
    // 16-bit number; one of 1024 makes 65,536, which would wrap to 0. The short frame at the end
    // shows that the stream goes on in both cases.
    const auto join = [](size_t lastSize) {
        Buffer stream;
        uint16_t piece = 1;
        for (; piece < 64; ++piece)
            Append(stream, MakeFrame(Message(1024, 0), piece));
        Append(stream, MakeFrame(Message(lastSize, 0), kLastPiece));
        Append(stream, MakeFrame(Hex("0b01")));
        return Feed({stream});
    };
    const auto longest = join(1023);
    ASSERT_EQ(longest.size(), 2u);
    EXPECT_EQ(longest[0].size(), kMaxJoinedSize);

    // One byte more is dropped, not wrapped round; the next message still comes.
    EXPECT_THAT(join(1024), ElementsAre(Hex("0b01")));
}

TEST(MessageStream, StopsAtAFrameLongerThanAnyThatIsSent)
{
    std::vector<Buffer> messages;
    CMessageStream stream([&](Bytes message) { messages.push_back(Pack(message)); });
    // 0304 is the length 1027: two for the piece number and 1025 for the message, one above the
    // limit. The good frame before it is still handed on, although Feed returns false.
    const Buffer stream1 = Pack(MakeFrame(Hex("0b01")), Hex("0304 0000"));
    EXPECT_FALSE(stream.Feed(stream1));
    EXPECT_THAT(messages, ElementsAre(Hex("0b01")));

    // 0204 is 1026, the greatest length allowed. The head alone is accepted, and the stream waits
    // for the rest.
    CMessageStream longest([&](Bytes message) { messages.push_back(Pack(message)); });
    EXPECT_TRUE(longest.Feed(Hex("0204 0000")));
}

TEST(MessageStream, SurvivesGarbage)
{
    // A fixed seed gives the same garbage on each run, so a failure can be repeated.
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        Buffer garbage(1 + random() % 3000);
        for (uint8_t& byte : garbage)
            byte = static_cast<uint8_t>(random());
        size_t handed = 0;
        CMessageStream stream([&](Bytes message) { handed += message.size(); });
        for (Bytes rest = garbage; !rest.empty();) {
            const size_t size = std::min<size_t>(rest.size(), 1 + random() % 700);
            if (!stream.Feed(rest.first(size)))
                break;
            rest = rest.subspan(size);
        }
        // Each frame spends four bytes on its head, so the messages cannot add up to more than was
        // fed; a greater sum would mean bytes handed on twice or read from elsewhere.
        EXPECT_LE(handed, garbage.size());
    }
}

TEST(ClientSocket, ResolvesAHostToItsDottedAddress)
{
    EXPECT_EQ(CClientSocket::DnsParse("localhost"), "127.0.0.1");
    EXPECT_EQ(CClientSocket::DnsParse("10.1.2.3"), "10.1.2.3");
    EXPECT_EQ(CClientSocket::DnsParse(""), std::nullopt);
}

/// The server's end of a link on the loopback.
class Peer {
public:
    /// A backlog of 0 keeps one connection waiting; the one after it waits for an answer to its first packet.
    explicit Peer(int backlog = 8)
    {
        m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        EXPECT_EQ(bind(m_listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        EXPECT_EQ(listen(m_listener, backlog), 0);
        // The port in `address` was 0 at bind, so the kernel chose a free one, and only
        // getsockname can tell which.
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size);
        m_port = ntohs(address.sin_port);
    }
    // Close does nothing when a test has already ended the link, so the destructor may call it in
    // any case.
    ~Peer()
    {
        Close();
        close(m_listener);
    }

    uint16_t Port() const { return m_port; }

    // Blocks until a client connects, so the client's Connect has to come first. The kernel
    // completes handshakes for the listener by itself, so a client may count as connected before
    // this call.
    void Accept()
    {
        m_link = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        ASSERT_GE(m_link, 0);
        const int on = 1;
        // Without TCP_NODELAY the kernel may gather small writes into one packet, and a stream
        // written byte by byte would arrive with far fewer cuts.
        setsockopt(m_link, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
    }

    // For a link that has to last until all is written. A failed ASSERT leaves only this function;
    // the calling test goes on, with the failure recorded.
    void Write(Bytes bytes) { ASSERT_TRUE(TryWrite(bytes)); }

    /// False when the link ended before all went out.
    bool TryWrite(Bytes bytes)
    {
        // send may take only a part, so the loop goes on from where it stopped. MSG_NOSIGNAL turns
        // a write to an ended link into an error result; without it SIGPIPE would end the test
        // program.
        for (Bytes rest = bytes; !rest.empty();) {
            const ssize_t written = send(m_link, rest.data(), rest.size(), MSG_NOSIGNAL);
            if (written <= 0)
                return false;
            rest = rest.subspan(static_cast<size_t>(written));
        }
        return true;
    }

    /// Exactly that many bytes; fewer when the link ends first.
    Buffer Read(size_t size)
    {
        Buffer bytes(size);
        size_t got = 0;
        // recv gives what is there, up to the number asked for. 0 is an orderly end and a negative
        // result an error such as a reset; either one stops the loop, and the buffer is cut to
        // what came.
        while (got < size) {
            const ssize_t read = recv(m_link, bytes.data() + got, size - got, 0);
            if (read <= 0)
                break;
            got += static_cast<size_t>(read);
        }
        bytes.resize(got);
        return bytes;
    }

    /// Whatever has arrived, without waiting.
    size_t Pending() const
    {
        // MSG_PEEK leaves the bytes in place for a later Read. The count cannot pass the buffer's
        // 8192, and an ended link gives 0 just as a silent one does.
        Buffer bytes(8192);
        const ssize_t read = recv(m_link, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_PEEK);
        return read > 0 ? static_cast<size_t>(read) : 0;
    }

    void Close()
    {
        if (m_link >= 0)
            close(std::exchange(m_link, -1));
    }

    /// Ends the link with a reset in place of an orderly close.
    void Reset()
    {
        // A linger time of zero makes close drop unsent data and send a reset, so the option has
        // to be set before Close.
        const linger abort{1, 0};
        setsockopt(m_link, SOL_SOCKET, SO_LINGER, &abort, sizeof(abort));
        Close();
    }

private:
    int m_listener = -1;
    // -1 while there is no link; Close puts it back, so that a descriptor is closed only once.
    int m_link = -1;
    uint16_t m_port = 0;
};

class SocketTest : public testing::Test {
protected:
    /// A socket of the manager that reports to `m_sink`.
    IClientSocket* Open(uint16_t port, IClientSocketSink* sink = nullptr)
    {
        // The sink is set before Connect, so that the outcome has somewhere to go. True from
        // Connect only means that the attempt has begun; whether it succeeds is told to the sink
        // later.
        IClientSocket* socket = m_sockets->CreateClientSocket();
        socket->SetSocketSink(sink ? sink : &m_sink);
        EXPECT_TRUE(socket->Connect("127.0.0.1", port));
        return socket;
    }

    /// Connects to `m_peer` and waits until both ends have the link.
    IClientSocket* Link()
    {
        IClientSocket* socket = Open(m_peer.Port());
        m_peer.Accept();
        // The history has to be exactly "S", so m_sink must be empty before Link is called; a
        // second Link on the same sink would run out of time.
        EXPECT_TRUE(PumpUntil([&] { return m_sink.history == "S"; }));
        return socket;
    }

    /// Runs frames until the condition holds; false when it still does not after a long while.
    bool PumpUntil(const std::function<bool()>& condition)
    {
        // The condition is tested before each Pump, so nothing more is handed on once it holds.
        // The short sleep leaves time to the threads of the links.
        const auto deadline = Clock::now() + kPatience;
        while (!condition()) {
            if (Clock::now() > deadline)
                return false;
            m_sockets->Pump();
            std::this_thread::sleep_for(100us);
        }
        return true;
    }

    /// Whether `work` ends within a second.
    static bool IsQuick(const std::function<void()>& work)
    {
        // The work is timed, not cut off: work that never ends hangs the test in place of giving
        // false.
        const auto start = Clock::now();
        work();
        return Clock::now() - start < 1s;
    }

    /// Starts connecting to a peer that never answers: once one link waits in its full queue, the
    /// peer drops every further handshake.
    IClientSocket* OpenHanging(const Peer& busy)
    {
        // The kernel completes this handshake although nobody accepts it, and that fills the queue
        // of a Peer made with a backlog of 0. Both sockets report to m_bystander, which must be
        // empty before, so m_sink stays free for Link.
        Open(busy.Port(), &m_bystander);
        EXPECT_TRUE(PumpUntil([&] { return m_bystander.history == "S"; }));
        return Open(busy.Port(), &m_bystander);
    }

    Peer m_peer;
    RecordingSink m_sink;
    RecordingSink m_bystander;
    // Declared last and so destroyed first, while the sinks and the peer still exist. It is
    // optional so that a test can end the manager early with reset().
    std::optional<CClientSocketMgr> m_sockets{std::in_place};
};

TEST_F(SocketTest, HandsOnOneMessageAFrameInTheOrderOfArrival)
{
    Link();
    // One write lets both frames be queued between two calls of Pump. A Pump that found only the
    // first would hand it on, and the length would not reach 2.
    m_peer.Write(Pack(MakeFrame(Hex("0b01 aa")), MakeFrame(Hex("0b02"))));
    ASSERT_TRUE(PumpUntil([&] { return m_sockets->GetQueueLength() == 2; }));
    m_sockets->Pump();
    EXPECT_THAT(m_sink.messages, ElementsAre(Hex("0b01 aa")));
    m_sockets->Pump();
    EXPECT_THAT(m_sink.messages, ElementsAre(Hex("0b01 aa"), Hex("0b02")));
    EXPECT_EQ(m_sink.history, "Smm");
}

TEST_F(SocketTest, AStreamCutAtEveryByteGivesTheSameMessages)
{
    Link();
    const SampleStream sample;
    for (const uint8_t byte : sample.bytes)
        m_peer.Write(Bytes(&byte, 1));
    ASSERT_TRUE(PumpUntil([&] { return m_sink.messages.size() == sample.messages.size(); }));
    EXPECT_EQ(m_sink.messages, sample.messages);
    // The sample's frame without a message byte leaves no trace in the history.
    EXPECT_EQ(m_sink.history, "Smmm");
}

TEST_F(SocketTest, SendsEachMessageInOneFrame)
{
    IClientSocket* socket = Link();
    const Buffer longest = Message(kMaxMessageSize, 4);
    EXPECT_TRUE(socket->Send(Hex("0109")));
    // The length 4 is two bytes of piece number, 0 for a whole message, and the two bytes of the
    // message.
    EXPECT_EQ(m_peer.Read(6), Hex("0400 0000 0109"));
    EXPECT_TRUE(socket->Send(longest));
    EXPECT_EQ(m_peer.Read(kMaxMessageSize + 4), Pack(Hex("0204 0000"), longest));

    // One byte above the limit is refused as a whole. The pause gives stray bytes time to arrive
    // before Pending looks for them.
    EXPECT_FALSE(socket->Send(Message(kMaxMessageSize + 1, 4)));
    std::this_thread::sleep_for(20ms);
    EXPECT_EQ(m_peer.Pending(), 0u);
}

TEST_F(SocketTest, DoesNotSendBeforeTheLinkIsUpNorAfterThePeerHasGone)
{
    EXPECT_FALSE(m_sockets->CreateClientSocket()->Send(Hex("0109")));
    Peer busy(0);
    IClientSocket* connecting = OpenHanging(busy);
    ASSERT_TRUE(connecting->IsConnecting());
    EXPECT_FALSE(connecting->Send(Hex("0109")));

    IClientSocket* socket = Link();

    // Writing to a peer that has reset the link is a false result, not a signal that ends the program.
    m_peer.Reset();
    ASSERT_TRUE(PumpUntil([&] { return m_sink.history == "SC"; }));
    EXPECT_FALSE(socket->Send(Hex("0109")));
}

TEST_F(SocketTest, WritingToAPeerThatClosedIsAFalseResult)
{
    IClientSocket* socket = Link();
    m_peer.Close();
    bool refused = false;
    // The first write after the close may still succeed, because the kernel takes it before the
    // peer's reset comes back; hence many attempts, a millisecond apart.
    for (int attempt = 0; attempt < 1000 && !refused; ++attempt) {
        refused = !socket->Send(Hex("0109"));
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(refused);
}

TEST_F(SocketTest, ReportsACloseAfterTheMessagesBeforeIt)
{
    struct Case {
        const char* name;
        bool reset;
    };
    for (const Case test : {Case{"close", false}, Case{"reset", true}}) {
        // Each round needs an empty history. The socket of the round before has been released and
        // reports nothing more, so it cannot add to this one.
        m_sink = {};
        Peer peer;
        IClientSocket* socket = Open(peer.Port());
        peer.Accept();
        peer.Write(MakeFrame(Hex("0b01")));
        ASSERT_TRUE(PumpUntil([&] { return m_sink.messages.size() == 1; })) << test.name;

        // The peer goes in the middle of a frame.
        peer.Write(Pack(MakeFrame(Hex("0b02")), Hex("0800 0000 0b")));
        // The tail announces 8 bytes, two of piece number and six of message, but brings only one
        // of the six, so it never becomes a third "m". The wait comes before the link ends because
        // a reset may discard what the client has not read.
        ASSERT_TRUE(PumpUntil([&] { return m_sink.messages.size() == 2; })) << test.name;
        test.reset ? peer.Reset() : peer.Close();
        ASSERT_TRUE(PumpUntil([&] { return m_sink.history.ends_with('C'); })) << test.name;
        EXPECT_EQ(m_sink.history, "SmmC") << test.name;
        EXPECT_TRUE(socket->IsClosed()) << test.name;
        socket->Release();
    }
}

TEST_F(SocketTest, ClosesTheLinkAtAFrameThatIsTooLong)
{
    IClientSocket* socket = Link();
    // The 1030 bytes after the head are more than the 1025 it announces, so the link ends because
    // of the length and not for want of data.
    m_peer.Write(Pack(MakeFrame(Hex("0b01")), Hex("0304 0000"), Message(1030, 0)));
    ASSERT_TRUE(PumpUntil([&] { return m_sink.history.ends_with('C'); }));
    EXPECT_EQ(m_sink.history, "SmC");
    EXPECT_TRUE(socket->IsClosed());
    EXPECT_EQ(m_peer.Read(1), Buffer()) << "the peer sees the link end";
}

TEST_F(SocketTest, SurvivesGarbageFromThePeer)
{
    std::mt19937 random(11);
    for (int round = 0; round < 5; ++round) {
        m_sink = {};
        Peer peer;
        IClientSocket* socket = Open(peer.Port());
        peer.Accept();
        Buffer garbage(20'000);
        for (uint8_t& byte : garbage)
            byte = static_cast<uint8_t>(random());
        peer.Write(garbage);
        peer.Close();
        // Whether a length above 1026 or the peer's close comes first, the link has to end with a
        // single "C". About 98 of 100 random 16-bit lengths are above that limit, so the end
        // mostly comes early.
        ASSERT_TRUE(PumpUntil([&] { return m_sink.history.ends_with('C'); }));
        EXPECT_EQ(m_sink.history.front(), 'S');
        EXPECT_EQ(std::ranges::count(m_sink.history, 'C'), 1);
        EXPECT_EQ(std::ranges::count(m_sink.history, '!'), 0) << "every message is followed by a zero byte";
        socket->Release();
    }
}

TEST_F(SocketTest, ReportsAFailedConnect)
{
    const RefusingPort nobody;
    IClientSocket* socket = Open(nobody.Port());
    ASSERT_TRUE(PumpUntil([&] { return !m_sink.history.empty(); }));
    EXPECT_EQ(m_sink.history, "F");
    EXPECT_TRUE(socket->IsConnecting()) << "a failed connect leaves the state as it was";

    IClientSocket* unparsed = m_sockets->CreateClientSocket();
    unparsed->SetSocketSink(&m_sink);
    // Text that is no address fails in the same way as a refused connect: Connect gives true and
    // the sink gets an "F", although m_peer does listen on that port.
    EXPECT_TRUE(unparsed->Connect("not an address", m_peer.Port()));
    ASSERT_TRUE(PumpUntil([&] { return m_sink.history == "FF"; }));
}

TEST_F(SocketTest, ReleasesASocketInAnyStateAtOnce)
{
    // A peer whose queue of waiting connections is full never answers a new one.
    Peer busy(0);
    IClientSocket* connecting = OpenHanging(busy);
    IClientSocket* receiving = Link();
    IClientSocket* fresh = m_sockets->CreateClientSocket();

    EXPECT_TRUE(connecting->IsConnecting());
    // The three states are a handshake without an answer, a link waiting to receive, and a socket
    // that never connected.
    for (IClientSocket* socket : {connecting, receiving, fresh})
        EXPECT_TRUE(IsQuick([socket] { socket->Release(); }));
    // Ten frames give a late report the chance to come through the queue.
    for (int frame = 0; frame < 10; ++frame)
        m_sockets->Pump();
    EXPECT_EQ(m_sink.history.find('C'), std::string::npos) << "a released socket's sink hears nothing more";
    EXPECT_EQ(m_sockets->GetQueueLength(), 0u);
}

TEST_F(SocketTest, AFloodWaitsInThePeerAndNothingOfItIsLost)
{
    Link();
    constexpr int kMessages = 3 * CClientSocketMgr::kMaxQueuedMessages;
    // The write needs a thread of its own: it may block until the client reads on, and that
    // depends on this thread calling Pump.
    std::thread flood([&] {
        Buffer all;
        for (int i = 0; i < kMessages; ++i)
            Append(all, MakeFrame(AsBytes(i)));
        m_peer.Write(all);
    });
    std::this_thread::sleep_for(200ms);
    // What one read brings may pass the limit.
    EXPECT_LE(m_sockets->GetQueueLength(), CClientSocketMgr::kMaxQueuedMessages + 1024);

    ASSERT_TRUE(PumpUntil([&] { return m_sink.messages.size() == kMessages; }));
    flood.join();
    for (int i = 0; i < kMessages; ++i)
        ASSERT_EQ(m_sink.messages[static_cast<size_t>(i)], Pack(i)) << i;
}

TEST_F(SocketTest, TellsWhileItsKernelHoldsWhatWasSentForAPeerThatDoesNotRead)
{
    IClientSocket* socket = Link();
    EXPECT_FALSE(m_sockets->HasUnsent());
    // More than the buffers of both ends hold, so that Send blocks until the peer reads.
    constexpr size_t kMessages = 16 << 10;
    const Buffer message = Message(kMaxMessageSize, 3);
    std::thread sender([&] {
        for (size_t i = 0; i < kMessages; ++i)
            EXPECT_TRUE(socket->Send(message));
    });
    EXPECT_TRUE(PumpUntil([&] { return m_sockets->HasUnsent(); }));

    // 16,384 frames of 1028 bytes are 16,842,752 bytes.
    const size_t all = MakeFrame(message).size() * kMessages;
    // Reading has to come before the join, as the sender is blocked in Send until the peer takes
    // bytes.
    EXPECT_EQ(m_peer.Read(all).size(), all);
    sender.join();
    EXPECT_FALSE(m_sockets->HasUnsent());
}

/// Whether the leak checker of the sanitizers' build finds memory that nothing points to any more; false without it.
bool LeaksNow()
{
#if defined(__SANITIZE_ADDRESS__)
    // This check can be repeated, and the program goes on whatever it finds.
    return __lsan_do_recoverable_leak_check() != 0;
#else
    return false;
#endif
}

TEST_F(SocketTest, AHalfCutFrameIsHeldByItsThreadAndFreedHoweverTheLinkEnds)
{
    // An older leak would make every check below true, whatever this test does.
    if (LeaksNow())
        GTEST_SKIP() << "the process leaked before the test";
    // A frame that tells of more bytes than come: what came waits in the link's thread for the rest.
    const Buffer half = Pack(uint16_t{1000}, Message(304, 5));
    // The length 1000 counts what follows it, so the whole frame would be 1002 bytes; 306 of them
    // come.
    Peer closing, released, dropped;
    // These sinks are local, so the manager has to go inside the test, as it does below; the
    // fixture would destroy it only after them.
    RecordingSink sinks[3];
    IClientSocket* sockets[3] = {};
    Peer* peers[3] = {&closing, &released, &dropped};
    for (size_t i = 0; i < 3; ++i) {
        sockets[i] = Open(peers[i]->Port(), &sinks[i]);
        peers[i]->Accept();
        ASSERT_TRUE(PumpUntil([&] { return sinks[i].history == "S"; }));
        peers[i]->Write(half);
    }
    ASSERT_TRUE(PumpUntil([&] { return m_sockets->IsIdle(); }));
    EXPECT_FALSE(LeaksNow()) << "while the threads wait for the rest";

    closing.Close();
    ASSERT_TRUE(PumpUntil([&] { return sinks[0].history == "SC"; }));
    EXPECT_FALSE(LeaksNow()) << "after the peer closed";
    sockets[1]->Release();
    EXPECT_FALSE(LeaksNow()) << "after a release";
    m_sockets.reset();
    EXPECT_FALSE(LeaksNow()) << "after the manager went";
    EXPECT_TRUE(sinks[0].messages.empty() && sinks[1].messages.empty() && sinks[2].messages.empty());
}

TEST_F(SocketTest, QuitsWithinASecondWhateverItsSocketsAreDoing)
{
    Peer busy(0);
    // This comes before the other sockets that report to m_bystander, because OpenHanging waits
    // for a history of exactly "S".
    OpenHanging(busy);
    m_sockets->CreateClientSocket();
    Link(); // blocked in receive

    // One whose thread waits for room in a full queue.
    Peer flooding;
    Open(flooding.Port(), &m_bystander);
    flooding.Accept();
    // TryWrite, because the manager may go while bytes are still to be sent, which Write would
    // count as a failure.
    std::thread flood([&] {
        Buffer frames;
        for (size_t i = 0; i < 2 * CClientSocketMgr::kMaxQueuedMessages; ++i)
            Append(frames, MakeFrame(Hex("0b01")));
        flooding.TryWrite(frames);
    });
    ASSERT_TRUE(PumpUntil([&] { return m_sockets->IsQueueFull(); }));

    // One that has closed.
    Peer leaving;
    IClientSocket* closed = Open(leaving.Port(), &m_bystander);
    leaving.Accept();
    leaving.Close();
    EXPECT_TRUE(IsQuick([&] { m_sockets.reset(); }));
    EXPECT_TRUE(closed != nullptr);
    flooding.Close();
    flood.join();
}

} // namespace
