#pragma once

#include "engine/Sprite.h"

/// Takes the slot's picture out of its parent and keeps the new one, which may be null, in its place.
/// Answers whether the slot now holds a new picture, for the caller to add and to place.
bool SwapPicture(engine::Ref<engine::Sprite>& slot, engine::Sprite* picture);

/// Puts the lower left corner of a centre-anchored picture on its parent's origin.
void PlaceAtOrigin(engine::Sprite& picture);

/// Scales a picture, if there is one, to that size. An axis along which it has no extent is left alone.
void ScaleToSize(engine::Sprite* picture, engine::Size size);
