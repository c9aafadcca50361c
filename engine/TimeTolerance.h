#pragma once

namespace engine {

/// A moment counts as reached this many seconds early, so that rounding never costs a frame: 45 frames of 1/45 s
/// make one second.
inline constexpr double kTimeTolerance = 1e-5;

} // namespace engine
