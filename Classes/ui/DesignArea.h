#pragma once

#include "engine/Touch.h"

/// Windows are laid out on an area of this size, which the desktop stretches over the screen.
constexpr float kDesignWidth = 1024;
constexpr float kDesignHeight = 640;

/// Screen points per design unit, along each axis.
engine::Point DesignScale();

/// Where a touch is, in design units.
engine::Point DesignPoint(const engine::Touch& touch);
