// The fuzzer of the client's receive path: libFuzzer's inputs, fed to a client that stands in its city.

#include "tests/fuzz/FuzzClient.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

/// A fresh client now and then keeps what inputs leave behind (chat lines, log, things) from piling up.
constexpr int kInputsPerBoot = 5000;
/// A message that the client takes longer than this to handle, with the frames that follow it, counts as a hang.
constexpr std::chrono::seconds kPatience{1};

/// Never destroyed at the exit: the client's global links go before it would.
fuzz::Client* g_client = nullptr;
int g_inputsSinceBoot = 0;

[[noreturn]] void Fail(const std::string& why)
{
    std::fprintf(stderr, "==fuzz== %s\n", why.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!g_client) {
        g_client = new fuzz::Client(!std::getenv("MARROWIND_FUZZ_LOG"));
        if (auto booted = g_client->Boot(); !booted)
            Fail(std::string("the client did not boot: ") + booted.message());
        g_inputsSinceBoot = 0;
    }

    g_client->Feed({data, size});
    if (const auto took = g_client->LongestMessage(); took > kPatience)
        Fail("a message took " + std::to_string(std::chrono::duration<double>(took).count()) + " s");
    // A fault of the way back to the city is this input's too.
    const bool keep = ++g_inputsSinceBoot < kInputsPerBoot && (g_client->IsInCity() || g_client->Recover());
    if (const std::string faults = g_client->TakeFaults(); !faults.empty())
        Fail("an assertion box was shown: " + faults);
    if (!keep)
        delete std::exchange(g_client, nullptr);
    return 0;
}
