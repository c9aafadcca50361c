#pragma once

#include "core/scenes/OpeningScene.h"
#include "ui/XWindow.h"

/// Makes the scenes of the opening story, and the captions within them, by number.
class COpeningFactory final : public XWindow {
public:
    static engine::Ref<COpeningFactory> Create() { return engine::make<COpeningFactory>(); }

    /// Scenes count from 1; null past the last.
    engine::Ref<COpeningScene> CreateScene(int scene) const;
    /// Captions count from 1 within their scene; null past the scene's last. A caption ends by telling the scene
    /// that shows it.
    engine::Ref<engine::Node> CreateActionNode(int scene, int caption) const;

    /// How long a line of dialogue stays.
    float GetHoldTime() const { return m_holdTime; }

private:
    float m_holdTime = 3.0f;
};
