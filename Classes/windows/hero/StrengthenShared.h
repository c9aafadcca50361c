#pragma once

// What the strengthening window and its panel, kept in a file of their own, share.

#include "engine/Geometry.h"
#include "engine/Sprite.h"

#include <string>

namespace strengthen {

using engine::colors::kBlack;
/// The gold switch while it is off.
constexpr const char* kGoldOff = "common/radio_btn_65.png";

/// Scales the picture to the size less the margin in each direction and puts its centre there.
void FitInto(engine::Sprite& picture, engine::Size size, float margin, engine::Point centre);
/// The level of an item as the client writes it.
std::string LevelText(int level);

} // namespace strengthen
