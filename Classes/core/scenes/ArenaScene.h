#pragma once

#include "ui/scene/SceneLayer.h"

/// The arena with its opponents.
class CArenaScene : public CSceneLayer {
public:
    static engine::Ref<engine::Scene> Scene();
};
