/*
 * Converts screen points to the 1024 by 640 design area: at 2048 by 960, (200, 150) becomes (100,
 * 100).
 */
#include "ui/DesignArea.h"

#include "engine/Director.h"

engine::Point DesignScale()
{
    const engine::Size screen = engine::director().visibleSize();
    return {screen.width / kDesignWidth, screen.height / kDesignHeight};
}

engine::Point DesignPoint(engine::Point world)
{
    const engine::Point scale = DesignScale();
    return {world.x / scale.x, world.y / scale.y};
}
