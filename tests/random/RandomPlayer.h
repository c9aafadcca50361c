#pragma once

#include "tests/support/CityJourney.h"

#include <atomic>
#include <deque>
#include <fstream>
#include <random>
#include <thread>

/// A player who knows nothing of the game: from the lord in its city it taps what is shown, drags maps and lists,
/// types all kinds of text into edit boxes, presses the back key and leaves the app now and then, against the practice
/// server. It never confirms leaving the game.
///
/// Every move is written to a trace as it is made, one driver command a line (`tap 512 300`, `step 30`; a typed text
/// has its line breaks and backslashes escaped), so that `Replay` plays a failing run again move by move. The run stops
/// at the first fault: an assertion box, a log line that the journeys refuse, a frame whose work takes seconds, a
/// loading scene that does not end, the game ending, or a failed expectation of the fixture. A crash or a
/// sanitizer's report leaves the trace on disk.
class RandomPlayer : public CityJourney {
public:
    struct Options {
        uint32_t seed = 1;
        double minutes = 1;
        /// Empty picks a file in the temporary folder, which is removed again when the run passes.
        std::string traceFile;
    };

protected:
    /// Plays that much game time, or until the first fault, which fails the test and shows the end of the trace.
    void Play(const Options& options);
    /// Plays a trace that `Play` wrote, from the same start, with the same checks. A line `shot FILE` added to it saves
    /// the screen at that moment.
    void Replay(const std::string& traceFile);
    /// The game time played so far, in frames.
    int64_t Frames() const { return m_frames; }
    /// How many messages the client has sent since the moves began, and a digest of their bytes. The login before
    /// carries a key that the server makes up anew each time.
    std::pair<size_t, uint64_t> SentSinceStart() const;
    /// The slowest frame so far without its drawing, in seconds of processor and of real time, and the slowest
    /// drawing in real time.
    double SlowestFrame() const { return m_slowestFrame; }
    double SlowestRealFrame() const { return m_slowestRealFrame; }
    double SlowestDraw() const { return m_slowestDraw; }

private:
    bool Start(const std::string& traceFile, std::string_view heading);
    /// Writes the command to the trace, runs it and looks for faults; false at the first one.
    bool Run(const std::string& command);
    bool Perform(std::string_view command);
    bool Frame(const std::function<void()>& frame);
    /// Draws the frame that has run.
    bool Drawn();
    /// Empty while all is well.
    std::string Fault();
    bool Fail(const std::string& fault);
    void Finish(bool passed);

    bool MakeMove();
    std::optional<engine::Point> AnyPoint();
    std::string AnyText();
    bool Tap(engine::Point point);
    bool Drag(engine::Point from, engine::Point to);
    int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }

    std::mt19937 m_random;
    std::string m_traceFile;
    bool m_keepTrace = false;
    std::ofstream m_trace;
    std::deque<std::string> m_lastMoves;
    int64_t m_frames = 0;
    size_t m_sentAtStart = 0;
    double m_slowestFrame = 0;
    double m_slowestRealFrame = 0;
    double m_slowestDraw = 0;
    int64_t m_loadingFrames = 0;
    size_t m_dialogsSeen = 0;
    size_t m_logSeen = 0;

    /// When the frame under way began, or zero between frames; a watch thread ends a frame that never finishes.
    std::atomic<int64_t> m_frameStart{0};
    std::jthread m_watch;
};
