#pragma once

#include "engine/Geometry.h"

/// The scale at which a map of that size is shown on that screen.
float CityMapScale(engine::Size map, engine::Size screen);

/// The x of the map that brings its pixel column `focus` to the middle of the screen, or as near as its ends allow.
float CityMapX(float focus, float mapWidth, float mapScale, float screenWidth);
