// The fuzzer of the client's receive path: libFuzzer's inputs, fed to a client that stands in its city.

#include "tests/fuzz/FuzzClient.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

/// A fresh client now and then keeps what inputs leave behind (chat lines, log, things) from piling up.
constexpr int kInputsPerBoot = 5000;
/// The pictures of the city are held from one input to the next, for a city built afresh reads them again, which is
/// most of what it costs; one input in this many finds them let go, so that a purge still frees what it would.
constexpr int kInputsPerPurge = 50;
/// A message that the client works on longer than this, with the frames that follow it, counts as a hang. It is the
/// main thread's processor time, so that a machine busy with other work does not make one.
constexpr std::chrono::seconds kPatience{1};
/// A message that keeps the client this long by the clock, working or not, has blocked it.
constexpr std::chrono::seconds kBlockedAfter{30};

std::string InSeconds(std::chrono::nanoseconds time)
{
    return std::to_string(std::chrono::duration<double>(time).count()) + " s";
}

/// Never destroyed at the exit: the client's global links go before it would.
fuzz::Client* g_client = nullptr;
int g_inputsSinceBoot = 0;
/// Keeps the client's log and tells how long each input's longest message took.
bool g_verbose = false;

[[noreturn]] void Fail(const std::string& why)
{
    std::fprintf(stderr, "==fuzz== %s\n", why.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!g_client) {
        g_verbose = std::getenv("MARROWIND_FUZZ_LOG") != nullptr;
        g_client = new fuzz::Client(!g_verbose);
        if (auto booted = g_client->Boot(); !booted)
            Fail(std::string("the client did not boot: ") + booted.message());
        g_client->KeepPictures();
        g_inputsSinceBoot = 0;
    }

    g_client->Feed({data, size});
    const auto took = g_client->LongestMessage();
    if (g_verbose)
        std::fprintf(stderr, "==fuzz== the longest message (%d, %d) took %s of work; %s by the clock\n",
                     took.message.first, took.message.second, InSeconds(took.working).c_str(),
                     InSeconds(took.waiting).c_str());
    if (took.working > kPatience)
        Fail("a message took " + InSeconds(took.working) + " of work");
    if (took.waiting > kBlockedAfter)
        Fail("a message blocked the client for " + InSeconds(took.waiting));
    // A fault of the way back to the city is this input's too.
    const bool keep = ++g_inputsSinceBoot < kInputsPerBoot && (g_client->IsInCity() || g_client->Recover());
    if (const std::string faults = g_client->TakeFaults(); !faults.empty())
        Fail("an assertion box was shown: " + faults);
    if (!keep)
        delete std::exchange(g_client, nullptr);
    else
        g_client->KeepPictures(g_inputsSinceBoot % kInputsPerPurge != 0);
    return 0;
}
