#include "tests/fuzz/FuzzClient.h"

#include <fstream>
#include <iterator>
#include <thread>

namespace {

Buffer ReadFile(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

std::vector<std::filesystem::path> InputsIn(const std::string& folder)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(fuzz::Client::InputsFolder() / folder)) {
        if (entry.is_regular_file() && entry.path().extension() != ".md"
            && !entry.path().filename().string().starts_with('.'))
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

/// Feeds each input to a client in the city, which is brought back, or booted afresh, whenever an input has taken
/// it elsewhere, as the fuzzer does; fails at an assertion box (and, under the sanitizers, at what they find).
/// `freshEach` boots one for every input.
void Replay(const std::vector<std::filesystem::path>& inputs, bool freshEach)
{
    std::unique_ptr<fuzz::Client> client;
    for (const auto& file : inputs) {
        SCOPED_TRACE(file.filename().string());
        if (!client) {
            client = std::make_unique<fuzz::Client>();
            ASSERT_TRUE(client->Boot());
        }
        client->Feed(ReadFile(file));
        const bool keep = !freshEach && (client->IsInCity() || client->Recover());
        EXPECT_EQ(client->TakeFaults(), "");
        if (!keep)
            client.reset();
    }
}

/// The corpus is replayed in shards, which the tests' runner runs side by side. Under the sanitizers on a busy machine
/// an eighth of it took most of a test's five minutes; a sixteenth leaves room.
constexpr int kCorpusShards = 16;

class FuzzCorpus : public ::testing::TestWithParam<int> {};

} // namespace

// A machine busy with other work once made the fuzzer take slow messages for hangs: the patience counts only the
// work of the client's thread.
TEST(FuzzClock, TimeSpentWaitingIsNotWork)
{
    using namespace std::chrono_literals;
    const auto start = fuzz::ThreadTime();
    std::this_thread::sleep_for(300ms);
    EXPECT_LT(fuzz::ThreadTime() - start, 100ms);

    // Work moves it, however slowly the machine lets this thread run.
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (fuzz::ThreadTime() - start < 150ms && std::chrono::steady_clock::now() < deadline) {
    }
    EXPECT_GE(fuzz::ThreadTime() - start, 150ms);
}

TEST(FuzzReplay, InputsThatFoundFaultsAreHandled)
{
    Replay(InputsIn("regressions"), true);
}

TEST_P(FuzzCorpus, SeedsAreHandled)
{
    std::vector<std::filesystem::path> shard;
    const auto inputs = InputsIn("corpus");
    for (size_t at = static_cast<size_t>(GetParam()); at < inputs.size(); at += kCorpusShards)
        shard.push_back(inputs[at]);
    Replay(shard, false);
}

INSTANTIATE_TEST_SUITE_P(Shards, FuzzCorpus, ::testing::Range(0, kCorpusShards));
