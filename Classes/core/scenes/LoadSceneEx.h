#pragma once

#include "core/scenes/LoadingScreen.h"

/// The loading screen into and out of a battle: the screen that is being left, darkened, under a turning sprite.
/// When the server never finishes, it goes back to the previous kind of scene.
class CLoadSceneEx final : public CLoadingScreen {
public:
    CLoadSceneEx(en_SceneClass kind, en_SceneClass previous);

    /// Null while one is running already.
    static engine::Ref<engine::Scene> Scene(en_SceneClass kind, en_SceneClass previous, engine::Node* picture);

    void OnReplace() override;

private:
    bool Builds(en_SceneClass kind) const override;
    void OnStart() override;

    en_SceneClass m_previous;
};
