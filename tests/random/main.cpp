// Plays the random player for as long as asked, or plays one of its traces again.

#include "tests/random/RandomPlayer.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

// Gives the player a test body of its own, so that main can register it with options known only at
// run time. A non-empty m_replay chooses Replay, and then the seed, the minutes and the trace name
// go unused.
class Run final : public RandomPlayer {
public:
    Run(Options options, std::string replay) : m_options(std::move(options)), m_replay(std::move(replay)) {}

    void TestBody() override
    {
        const auto start = std::chrono::steady_clock::now();
        if (m_replay.empty())
            Play(m_options);
        else
            Replay(m_replay);
        // Covers the login as well as the moves, while Frames counts the moves alone.
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("%.1f game minutes in %.0f s of real time\n",
                    static_cast<double>(Frames()) / (60 * Player::kFramesPerSecond), seconds);
        std::printf(
            "the slowest frame took %.0f ms of processor time, the slowest %.0f ms of real time, and the slowest "
            "drawing %.0f ms\n",
            SlowestFrame() * 1000, SlowestRealFrame() * 1000, SlowestDraw() * 1000);
        // A replay of the run's trace sends the very same messages.
        const auto [messages, digest] = SentSinceStart();
        std::printf("the client sent %zu messages, %016llx\n", messages, static_cast<unsigned long long>(digest));
    }

private:
    Options m_options;
    std::string m_replay;
};

} // namespace

int main(int argc, char** argv)
try {
    ::testing::InitGoogleTest(&argc, argv);
    // GoogleTest has already taken its own flags out of argv by now; parsed the other way round,
    // they would be unknown options here.
    CLI::App app{"Taps, drags and types at random against the practice server, or plays a trace of that again."};
    RandomPlayer::Options options;
    std::string replay;
    app.add_option("--seed", options.seed, "The seed of the player's choices")->capture_default_str();
    app.add_option("--minutes", options.minutes, "How many minutes of game time to play")->capture_default_str();
    app.add_option("--trace", options.traceFile, "Where to write the moves; by default a temporary file")
        ->capture_default_str();
    app.add_option("--replay", replay, "A trace to play again in place of new moves")->check(CLI::ExistingFile);
    // On an error or a request for help this macro returns from main. The test must be registered
    // after it, since the lambda copies options and replay as they stand at that moment.
    CLI11_PARSE(app, argc, argv);

    ::testing::RegisterTest("RandomPlayer", replay.empty() ? "Plays" : "Replays", nullptr, nullptr, __FILE__, __LINE__,
                            [=]() -> RandomPlayer* { return new Run(options, replay); });
    // GoogleTest creates the Run through the registered lambda and deletes it afterwards; a failed
    // run gives a non-zero exit code.
    return RUN_ALL_TESTS();
} catch (const std::exception& error) {
    std::fprintf(stderr, "marrowind-random: %s\n", error.what());
    return EXIT_FAILURE;
}
