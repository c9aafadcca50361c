#pragma once

// What the main menu's window and its parts kept in files of their own (the row of activities, the marks, the main
// task) share.

#include "engine/Geometry.h"

#include <string_view>

namespace menu {

/// The frames of the menu's animations.
constexpr float kFrameSeconds = 0.1f;
/// The timer that counts the online gift down.
constexpr std::string_view kGiftTimer = "online gift";
using engine::colors::kWhite;
using engine::colors::kYellow;

} // namespace menu
