#pragma once

// What the ghost shop's window and its jars, kept in a file of their own, share.

#include "engine/Geometry.h"
#include "protocol/GhostDraw.h"

#include <cstdint>
#include <string>

namespace ghostshop {

/// Where the amount of a jar's gain is shown.
constexpr engine::Point kBigAmountAt{512, 280};
/// The picture of a soul of each kind: none, blue, purple.
constexpr const char* kSoulPictures[] = {"", "windows/winehouse/winehouse_bluesoul.png",
                                         "windows/winehouse/winehouse_purplesoul.png"};

inline bool IsKind(int kind)
{
    return kind == SoulKind::Blue || kind == SoulKind::Purple;
}

/// "x12".
std::string AmountText(int32_t amount);

} // namespace ghostshop
