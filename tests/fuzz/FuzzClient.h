#pragma once

#include "tests/support/CityJourney.h"

#include <filesystem>

namespace fuzz {

/// A logged-in lord in the city with the bag and the chat open, whose practice server has fallen silent, and
/// who takes the fuzzer's bytes as if the server had sent them. See Input.h for what an input holds.
class Client : public CityJourney {
public:
    void TestBody() override {}

    /// Logs in, enters the city and opens the windows; the server is mute from then on.
    Result Boot();
    /// Cuts the input into messages as the link's thread would, hands them to the client's queue as they come,
    /// and runs the frames that handle them.
    void Feed(Bytes input);
    /// Whether the next input may follow this one: the city is running and both links are up.
    bool IsInCity() const;
    /// The assertion boxes shown since the last call, one a line.
    std::string TakeFaults();

    /// The folder of tests/fuzz in the source tree, which holds the seed corpus and the regressions.
    static std::filesystem::path InputsFolder();

private:
    size_t m_dialogsSeen = 0;
};

} // namespace fuzz
