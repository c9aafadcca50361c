#pragma once

#include "tests/support/CityJourney.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace fuzz {

/// A logged-in lord in the city with the chat window open, whose practice server has fallen silent, and
/// who takes the fuzzer's bytes as if the server had sent them. See Input.h for what an input holds.
class Client : public CityJourney {
public:
    /// A quiet client logs nothing once it has started.
    explicit Client(bool quiet = false) : m_quiet(quiet) {}
    void TestBody() override {}

    /// Logs in, enters the city and opens the chat; the server is mute from then on.
    Result Boot();
    /// Cuts the input into messages as the link's thread would, hands them to the client's queue as they come,
    /// and runs the frames that handle them.
    void Feed(Bytes input);
    /// The longest that one message of the last input took, with its frames.
    std::chrono::steady_clock::duration LongestMessage() const { return m_longestMessage; }
    /// Whether the next input may follow this one: the city is running with its lord, and both links are up and
    /// in the game.
    bool IsInCity() const;
    /// Brings a client whose links are still in the game back to its city by a change of map, which is quicker
    /// than a fresh one; false when it can't.
    Result Recover();
    /// The assertion boxes shown since the last call, one a line.
    std::string TakeFaults();

    /// The folder of tests/fuzz in the source tree, which holds the seed corpus and the regressions.
    static std::filesystem::path InputsFolder();

private:
    bool m_quiet;
    size_t m_dialogsSeen = 0;
    std::chrono::steady_clock::duration m_longestMessage{};
};

} // namespace fuzz
