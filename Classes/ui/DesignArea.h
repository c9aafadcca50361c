#pragma once

#include "engine/Touch.h"

/// Windows are laid out on an area of this size, which the desktop stretches over the screen.
constexpr float kDesignWidth = 1024;
constexpr float kDesignHeight = 640;

/// Screen points per design unit, along each axis.
engine::Point DesignScale();

/// A point of the screen in design units.
engine::Point DesignPoint(engine::Point world);

inline engine::Point DesignPoint(const engine::Touch& touch)
{
    return DesignPoint(touch.location);
}
