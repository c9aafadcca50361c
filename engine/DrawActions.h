#pragma once

#include "engine/Action.h"

namespace engine {

struct Animation;

// Each of these needs a certain kind of node; on any other it only takes its time.

/// Shows the frames once on a `Sprite`. A null or empty animation takes no time.
Action animate(Animation* animation);
/// Mirror a `Sprite`, at once.
Action flipX(bool flipped);
Action flipY(bool flipped);

/// Run the percentage of a `ProgressTimer`.
Action progressTo(float duration, float percentage);
Action progressFromTo(float duration, float from, float to);

/// Turns a `Page` over to the left, and leaves it there.
Action pageTurn(float duration, int columns, int rows);

} // namespace engine
