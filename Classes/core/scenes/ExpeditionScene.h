#pragma once

#include "ui/scene/SceneLayer.h"

/// The expedition map, and the gates of its cities and campaign battles.
class CExpeditionScene : public CSceneLayer {
public:
    static engine::Ref<engine::Scene> Scene();

    /// Goes back to where the player was.
    void onEnter() override;
};
