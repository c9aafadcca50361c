#pragma once

#include "benchmarks/Benchmark.h"

#include <optional>

namespace bench {

inline constexpr double kFramesPerSecond = 45;
inline constexpr double kFrameMilliseconds = 1000 / kFramesPerSecond;
/// A window's first opening, with its pictures read from disk.
inline constexpr double kFirstOpeningMilliseconds = 100;
/// What a drawn frame may cost against its floor.
inline constexpr double kMostTimesTheFloor = 1.25;

/// Milliseconds, one sample a frame; empty when there is no graphics device.
struct FrameTimes {
    /// The whole frame, until its last pixel is drawn.
    Samples frame;
    /// The part of it before drawing.
    Samples logic;
    /// The same frame's quads, handed straight to SDL just afterwards: what drawing them costs without the client.
    Samples floor;

    double TimesTheFloor() const { return frame.Median() / floor.Median(); }
};

/// Runs and draws that many frames of the running scene. `step` runs one frame without drawing it; by default the
/// director does. The scene is drawn once beforehand, untimed, to open the device and upload what it shows.
FrameTimes MeasureFrames(int count, const std::function<void()>& step = {});

/// Does the work, then draws the running scene; the wall-clock milliseconds of both, or -1 without a graphics device.
double MeasureDrawnWork(const std::function<void()>& work);

/// Limits of drawn frames; those without one are only noted.
struct FrameLimits {
    /// The 99th percentile of the whole frame: 45 frames a second.
    std::optional<double> frame = kFrameMilliseconds;
    /// The median of the work without drawing.
    std::optional<double> work;
};

/// Reports drawn frames: the 99th percentile and median of the frame, the median work without drawing, and the frame
/// against its floor. Each figure is named after `what`.
void ReportFrames(Report& report, std::string_view what, const FrameTimes& times, const FrameLimits& limits = {});

/// Reports only the frame against its floor, with both medians in the figure's name.
void ReportFloor(Report& report, std::string_view what, const FrameTimes& times);

/// Opens a window once with its pictures new and ten times more once they are cached, closing it after each, and
/// reports the first and the slowest of the others against their limits; without `firstLimit` the first opening is
/// only noted. Then opens it once more and reports a second of its frames standing open against their floor. `open`
/// answers the drawn milliseconds of an opening, or -1 when the window did not open. False, with the failure reported,
/// when it did not.
bool ReportOpenings(Report& report, std::string_view what, const std::function<double()>& open,
                    const std::function<void()>& close, std::optional<double> firstLimit = kFirstOpeningMilliseconds);

} // namespace bench
