#pragma once

// What the main menu's window and its row of activities, kept in a file of their own, share.

#include "engine/Geometry.h"

#include <string_view>

namespace menu {

/// The frames of the menu's animations.
constexpr float kFrameSeconds = 0.1f;
/// The timer that counts the online gift down.
constexpr std::string_view kGiftTimer = "online gift";
using engine::colors::kWhite;

} // namespace menu
