#pragma once

#include "engine/Texture.h"
#include "tests/support/CityJourney.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <utility>
#include <vector>

namespace fuzz {

/// The processor time that the calling thread has had; unlike the clock it stands still while the thread waits or
/// other programs have the processor.
std::chrono::nanoseconds ThreadTime();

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
    /// What one message of the last input took at most, with its frames: `working` is the main thread's processor
    /// time, which the load of the machine does not stretch, and `waiting` the time on the clock.
    struct Took {
        std::chrono::nanoseconds working{};
        std::chrono::nanoseconds waiting{};
        /// The main and sub id of the message that worked longest.
        std::pair<int, int> message;
    };
    Took LongestMessage() const { return m_longestMessage; }
    /// Whether the next input may follow this one: the city is running with its lord, and both links are up and
    /// in the game.
    bool IsInCity() const;
    /// Brings a client whose links are still in the game back to its city by a change of map, which is quicker
    /// than a fresh one; false when it can't.
    Result Recover();
    /// Holds every picture that is loaded now, so that the next city is built without reading its pictures again,
    /// or, with false, lets them go, so that the next purge frees them.
    void KeepPictures(bool keep = true);
    /// The assertion boxes shown since the last call, one a line.
    std::string TakeFaults();

    /// The folder of tests/fuzz in the source tree, which holds the seed corpus and the regressions.
    static std::filesystem::path InputsFolder();

private:
    bool m_quiet;
    size_t m_dialogsSeen = 0;
    Took m_longestMessage;
    std::vector<engine::Ref<engine::Texture>> m_pictures;
};

} // namespace fuzz
