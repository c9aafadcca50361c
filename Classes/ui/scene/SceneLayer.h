#pragma once

#include "engine/Layer.h"
#include "ui/scene/EventScene.h"

#include <initializer_list>

class XDesktop;

/// A window that a scene is built with.
struct SSceneWnd {
    enum Look { kShown, kHidden };

    SSceneWnd(unsigned windowId, Look firstLook = kShown) : id(windowId), look(firstLook) {}

    unsigned id;
    Look look;
};

/// The layer that makes a scene what it is; the desktop lies above it. The back key asks whether to leave the game.
class CSceneLayer : public engine::Layer {
public:
    CSceneLayer();

    void onBackKey() override;

    /// Makes a scene of this layer and a desktop with these windows, built in order up to the first that fails.
    engine::Ref<CEventScene> BuildScene(int sceneTag, std::initializer_list<SSceneWnd> windows);
    /// Whether `BuildScene` could make the desktop and all its windows.
    bool HasAllWindows() const { return m_hasAllWindows; }

protected:
    /// The desktop of this layer's scene, which need not be the running one.
    XDesktop* GetDesktop() const;

private:
    static engine::Ref<XDesktop> CreateDesktop(engine::Scene* scene);
    static bool CreateWnd(XDesktop* desktop, std::initializer_list<SSceneWnd> windows);

    bool m_hasAllWindows = false;
};

/// Gives a layer the size of the design area and stretches it over the screen.
void StretchOverScreen(engine::Layer& layer);
