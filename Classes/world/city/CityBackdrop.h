#pragma once

#include "engine/Node.h"

/// What lies behind the street: the sky with its mountains, and before it the city wall under drifting clouds.
class CCityBackdrop {
public:
    static constexpr int kWallTag = 10000;
    static constexpr int kSkyTag = 10001;

    /// Adds both layers to the city layer, behind its map.
    void Build(engine::Node& city, float mapScale);
    /// Moves each layer at its own pace with the map.
    void Follow(float mapX);

private:
    engine::Ref<engine::Node> m_sky;
    engine::Ref<engine::Node> m_wall;
};
