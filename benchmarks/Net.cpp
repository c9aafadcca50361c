/*
 * Measures how many frames a message on loopback waits before the sink has it, and whether firing
 * unheard events allocates. For the first, a peer socket and the client's socket manager share one
 * thread, and messages arrive through the pump at the end of each timed frame. For the second, the
 * global operator new is replaced by one that counts, and the counter is read before and after a
 * million rounds of four fires.
 */
#include "benchmarks/Frames.h"
#include "core/events/EventServer.h"
#include "core/net/ClientSocketMgr.h"
#include "protocol/Frame.h"
#include "tests/support/RecordingSink.h"

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

// Every allocation of this program is counted, so that a benchmark can tell whether some work allocates.
namespace {
std::atomic<long> g_allocations = 0;
}

void* operator new(size_t size)
{
    // Relaxed order is enough, since the counter publishes no other data. The default array form
    // calls this operator too, so arrays are counted; direct calls to malloc are not.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like exhausted memory, so a request for nothing
    // takes one byte.
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}

// The memory came from malloc, so both replaced forms of delete must give it back with free.
void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept
{
    std::free(memory);
}

namespace {

using Clock = std::chrono::steady_clock;

/// A listening socket on loopback and the one peer that it accepts.
class LoopbackPeer {
public:
    LoopbackPeer()
    {
        m_listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        // The port stays 0, so the system picks a free one, and getsockname reads it back below.
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof(address);
        // Without its address the socket would listen on every interface; port 0 then makes the connect fail.
        if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(m_listener, 1) != 0
            || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
            return;
        m_port = ntohs(address.sin_port);
    }
    ~LoopbackPeer()
    {
        close(m_peer);
        close(m_listener);
    }

    uint16_t Port() const { return m_port; }
    bool Accept()
    {
        // Blocks until a connection has come, so call it only after the client's Connect
        // succeeded.
        m_peer = accept(m_listener, nullptr, nullptr);
        const int on = 1;
        // Without this, Nagle's algorithm could hold back a small frame until earlier data is
        // acknowledged, and that wait would count as frames.
        setsockopt(m_peer, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
        return m_peer >= 0;
    }
    // A partial send counts as a failure. The signed size lets the -1 of an error compare
    // correctly.
    bool Send(Bytes frame) const { return send(m_peer, frame.data(), frame.size(), 0) == std::ssize(frame); }

private:
    int m_listener = -1;
    int m_peer = -1;
    uint16_t m_port = 0;
};

/// Frames of 1/45 s in real time, each ending in the socket manager's pump as the client's frames do. The peer sends
/// a message just after a frame's pump; the figure is the number of frames until the sink has it.
void LoopbackMessage(bench::Report& report)
{
    constexpr int kMessages = 200;
    const auto frame = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double, std::milli>(bench::kFrameMilliseconds));

    LoopbackPeer peer;
    CClientSocketMgr sockets;
    RecordingSink sink;
    IClientSocket* link = sockets.CreateClientSocket();
    link->SetSocketSink(&sink);
    if (!link->Connect("127.0.0.1", peer.Port()) || !peer.Accept())
        return report.Fail("no loopback link");

    Clock::time_point next = Clock::now();
    const auto runFrame = [&] {
        // Deadlines are added to the previous deadline, not to the present time, so the work in a
        // pump does not stretch the frames. After a late frame the sleep returns at once.
        next += frame;
        std::this_thread::sleep_until(next);
        sockets.Pump();
    };
    for (int i = 0; i < 10 && sink.history.empty(); ++i)
        runFrame();
    if (sink.history != "S")
        return report.Fail("the link did not come up");

    const Buffer message = Pack(SMessageHead{5, 5}, Buffer(40, 7));
    // The peer sends the framed bytes, while the sink's copy is compared with the unframed
    // message.
    const Buffer wire = MakeFrame(message);
    bench::Samples frames;
    bench::Samples milliseconds;
    for (int i = 0; i < kMessages; ++i) {
        const size_t before = sink.messages.size();
        const Clock::time_point sent = Clock::now();
        if (!peer.Send(wire))
            return report.Fail("the peer could not send");
        int taken = 0;
        // Gives up after 45 frames, one second. A message that the first pump delivers counts as
        // 1.
        while (sink.messages.size() == before && taken < 45) {
            runFrame();
            ++taken;
        }
        if (sink.messages.size() == before || sink.messages.back() != message)
            return report.Fail("a message was lost or changed");
        frames.Add(taken);
        milliseconds.Add(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
    }
    link->Release();
    // The limit holds for the worst message, so a single one that takes three frames fails the
    // benchmark.
    report.AtMost("frames from sending to the sink, worst of 200", frames.Max(), 2, "frames");
    report.Note("the same in time, median", milliseconds.Median(), "ms");
}

struct SilentListener final : IEventResponseListener {
    void OnResponse(const IEvent&) override {}
};

/// Firing events that nobody hears, also events whose id has listeners for another source.
void UnheardEvents(bench::Report& report)
{
    constexpr int kFires = 1'000'000;
    constexpr EventId kHeard = 0x4001;
    constexpr EventId kUnheard = 0x4002;
    CEventServer events;
    SilentListener listener;
    // Fires use sources 0 to 999, and the listener sits on the last, index 1000. So kHeard has a
    // listener, yet none of its fires reaches it.
    std::vector<IEventSource> sources(1001);
    if (!events.Create() || !events.AddListener(&listener, kHeard, 4, &sources.back(), "benchmark"))
        return report.Fail("the event server did not start");

    // Read after the setup, so that creating the server and adding the listener do not count.
    const long before = g_allocations.load();
    const double total = bench::Milliseconds([&] {
        for (int i = 0; i < kFires; ++i) {
            const EventSource source = &sources[static_cast<size_t>(i % 1000)];
            events.FireResponse({}, kUnheard, 4, source);
            events.FireResponse({}, kHeard, 4, source);
            events.FireVote({}, kUnheard, 5, source);
            events.FireAction({}, kUnheard, 0, {});
        }
    });
    const long allocations = g_allocations.load() - before;
    events.RemoveListener(&listener, kHeard, 4, &sources.back());
    report.AtMost("allocations in 4 million fires that nobody hears", static_cast<double>(allocations), 0, "");
    // Milliseconds times a million are nanoseconds, shared among four million fires: 200 ms in
    // total would be 50 ns each.
    report.Note("one such fire", total * 1e6 / (4.0 * kFires), "ns");
}

const bench::Benchmark kLoopback("net: a message on loopback", LoopbackMessage);
const bench::Benchmark kUnheard("events: fires that nobody hears", UnheardEvents);

} // namespace
