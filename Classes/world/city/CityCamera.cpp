/*
 * Works out how large the city map is drawn and how far it is scrolled.
 */
#include "world/city/CityCamera.h"

#include <algorithm>
#include <cmath>

float CityMapScale(engine::Size map, engine::Size screen)
{
    const float spareHeight = map.height - screen.height;
    const float spareWidth = map.width - screen.width;
    const bool isSmaller = spareHeight < 0 && spareWidth < 0;
    const bool fitsHeight = isSmaller ? std::trunc(spareWidth) <= std::trunc(spareHeight) : spareHeight <= spareWidth;
    return fitsHeight ? screen.height / map.height : screen.width / map.width;
}

float CityMapX(float focus, float mapWidth, float mapScale, float screenWidth)
{
    // At scale 1 on a screen 960 wide, focus 1000 gives x = -520. Focus 300 would show a gap at
    // the left end, so x stays 0.
    const float scroll = mapScale * focus - screenWidth / 2;
    return scroll < 0 ? 0 : -std::min(scroll, std::trunc(mapScale * mapWidth - screenWidth));
}
