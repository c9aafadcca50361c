/*
 * Takes a scene's size from the director once, at construction.
 */
#include "engine/Scene.h"

#include "engine/Director.h"

namespace engine {

Scene::Scene()
{
    setContentSize(director().visibleSize());
    setAnchor({0.5f, 0.5f});
    setPlacedByCorner(true);
}

} // namespace engine
