#pragma once

#include "ui/scene/SceneLayer.h"

/// The world map, and the areas that lie on it.
class CAreaScene : public CSceneLayer {
public:
    static engine::Ref<engine::Scene> Scene();

    /// Goes back to where the player was.
    void onEnter() override;
};
