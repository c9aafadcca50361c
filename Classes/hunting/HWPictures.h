#pragma once

#include "engine/Sprite.h"

#include <initializer_list>
#include <span>
#include <string_view>

/// The pictures of the hunting field. Their sizes are the hit boxes' measure.
namespace HWPicture {
inline constexpr std::string_view kPig[] = {"hunterworld/creature/pig1.png", "hunterworld/creature/pig2.png",
                                            "hunterworld/creature/pig3.png"};
inline constexpr std::string_view kTiger[] = {"hunterworld/creature/tiger1.png", "hunterworld/creature/tiger2.png",
                                              "hunterworld/creature/tiger3.png"};
inline constexpr std::string_view kElephant[] = {
    "hunterworld/creature/elephant1.png", "hunterworld/creature/elephant2.png", "hunterworld/creature/elephant3.png",
    "hunterworld/creature/elephant4.png"};
inline constexpr std::string_view kActor[] = {"hunterworld/creature/actor1.png", "hunterworld/creature/actor2.png",
                                              "hunterworld/creature/actor3.png", "hunterworld/creature/actor4.png"};
inline constexpr std::string_view kArrow = "hunterworld/arrow.png";
inline constexpr std::string_view kBombProp[] = {"hunterworld/props/bomb1.png", "hunterworld/props/bomb2.png"};
inline constexpr std::string_view kArrowsProp[] = {"hunterworld/props/arrows1.png", "hunterworld/props/arrows2.png"};
inline constexpr std::string_view kBombEffect[] = {
    "hunterworld/bombeffect/bombeffects1.png", "hunterworld/bombeffect/bombeffects2.png",
    "hunterworld/bombeffect/bombeffects3.png", "hunterworld/bombeffect/bombeffects4.png",
    "hunterworld/bombeffect/bombeffects5.png"};

/// Seconds per frame of the creatures' and the props' loops.
inline constexpr float kCreatureFrameDelay = 0.05f;
inline constexpr float kPropFrameDelay = 0.1f;
} // namespace HWPicture

/// A sprite of the first picture that runs through all of them, each frame the whole picture, for ever. Null when
/// the first picture is missing.
engine::Ref<engine::Sprite> MakeLoopingPicture(std::span<const std::string_view> pictures, float secondsPerFrame);

/// The path of the hunting picture that the sprite shows, or empty.
std::string_view HuntingPictureOf(const engine::Sprite* sprite);
