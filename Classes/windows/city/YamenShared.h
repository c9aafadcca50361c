#pragma once

// What the yamen's window and its cards of wanted players, kept in a file of their own, share.

#include "engine/Sprite.h"
#include "ui/widgets/XLabel.h"

#include <string>
#include <string_view>

namespace yamen {

/// Where a card rests among the others, below the mask and the zoomed card.
constexpr int kCardZ = 1;

/// The name of a country of the yamen's records, which know three: any number but Wei's and Shu's is Wu.
std::string CountryName(int country);
/// A label of the cards and rows, in black.
engine::Ref<XLabel> CardLabel(std::string_view gbk, engine::Point at, engine::Point anchor = {0, 0.5f});
/// The picture of that name, placed on its anchor and scaled; null when it is missing.
engine::Ref<engine::Sprite> PictureAt(std::string_view name, engine::Point at, engine::Point anchor, float scale = 1);
/// Adds the picture unless it is missing.
void AddIf(engine::Node& parent, const engine::Ref<engine::Sprite>& child, int z = 0);
/// Red marks in a row from the point, at most five.
void AddRedMarks(engine::Node& parent, int redLevel, engine::Point from);

} // namespace yamen
