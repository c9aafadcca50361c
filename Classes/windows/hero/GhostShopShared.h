#pragma once

// What the ghost shop's window and its parts kept in files of their own (the breaking jars, the big jar's holder)
// share.

#include "engine/Geometry.h"
#include "engine/Sprite.h"
#include "protocol/GhostDraw.h"
#include "ui/widgets/XButton.h"

#include <cstdint>
#include <string>

namespace ghostshop {

constexpr float kTwoThirds = 2.0f / 3;
constexpr engine::Size kScreen{1024, 640};
/// From one jar of the row to the next.
constexpr float kJarStep = 205;
/// How long the row or the holder takes to slide out or in.
constexpr float kRowSlide = 0.5f;
/// The tag of the slide that a panel or the holder runs.
constexpr int kSlideTag = 1;
constexpr const char* kBigJarPicture = "ghostshop_bigjar.png";
constexpr const char* kBrokenJarPicture = "ghostshop_brokenjar.png";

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
/// A jar that can be struck: a button of that size with the big jar's picture, at two thirds of its size.
engine::Ref<XButton> MakeJarButton(engine::Size size, engine::Point anchor, engine::Point at, XWndHandler onClick);
/// A picture placed on its anchor; null when the picture is missing.
engine::Ref<engine::Sprite> Picture(std::string_view name, engine::Point anchor, engine::Point at, int tag,
                                    bool visible);

} // namespace ghostshop
