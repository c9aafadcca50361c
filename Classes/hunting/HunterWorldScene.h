#pragma once

#include "ui/scene/SceneLayer.h"

class CHunterWorldLayer;

/// The hunting scene's key layer. The scene holds it, a desktop for the floating messages, the play layer and,
/// after a hunt, the game-over layer.
class CHunterWorldScene : public CSceneLayer {
public:
    /// The play layer's tag on the scene.
    static constexpr int kPlayLayerTag = 237;
    /// The desktop lies over the game-over layer.
    static constexpr int kDesktopZ = 1;

    /// The hunting scene, tagged 1015.
    static engine::Ref<engine::Scene> Scene();
    static engine::Ref<CHunterWorldScene> create();

    /// The play layer of the running scene, when that is the hunting scene.
    static CHunterWorldLayer* RunningPlayLayer();

    /// Pauses the hunt and asks whether to quit the game.
    void onBackKey() override;
    void onMenuKey() override {}
    void OnBackKey() { onBackKey(); }
    void OnMenuKey() { onMenuKey(); }

private:
    bool init();
};
