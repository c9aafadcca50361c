#pragma once

// What the magic weapon window and its carousel, kept in a file of their own, share.

class IContainerGoods;

namespace magicweapon {

/// How long a soul takes to fade in or out.
constexpr float kSoulFadeSeconds = 0.5f;

bool IsMagicWeapon(const IContainerGoods& goods);

} // namespace magicweapon
