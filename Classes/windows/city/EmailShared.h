#pragma once

// What the mail window and its reading and writing panels, kept in files of their own, share.

#include "engine/Geometry.h"
#include "engine/Sprite.h"
#include "ui/widgets/XLabel.h"

#include <string_view>

namespace email {

constexpr engine::Color kBlack{0, 0, 0};
/// A sender's or a friend's head in its box.
constexpr float kHeadScale = 0.9f;

engine::Ref<XLabel> MakeLabel(std::string_view font, int size, engine::Color color, engine::Point anchor);
/// The longest start of a GBK text that the label shows within that width, with an ellipsis where it was cut.
void FitGbk(XLabel& label, std::string_view text, float width);
/// A black outline one point wide round the label's letters.
void Outline(XLabel& label);
/// The picture of that name; null for none.
engine::Ref<engine::Sprite> Picture(std::string_view name);

} // namespace email
