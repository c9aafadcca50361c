#pragma once

#include "engine/Caches.h"
#include "ui/scene/SceneLayer.h"

#include <functional>

namespace engine {
class Sprite;
}
class XContainer;

/// The first screen: hills, drifting clouds, a waving flag and a flashing blade behind the login windows.
class CLoginScene : public CSceneLayer {
public:
    /// The tags of the two big clouds that drift towards the middle.
    enum BigCloud { kLeftCloud = 1, kRightCloud = 2 };

    CLoginScene();

    /// Null when its desktop or one of the windows that a player needs to get in cannot be made.
    static engine::Ref<engine::Scene> Scene();
    static engine::Ref<CLoginScene> create();

    bool init();

private:
    bool CreateBackground();
    void StartBigClouds();
    void StartSmallClouds();
    /// A small cloud that drifts at that height to the right edge and goes; it starts where `start` says for its
    /// width.
    void AddSmallCloud(const std::function<engine::Point(float width)>& start, float y);
    void StartFlag();
    void StartWeapon();
    void FlashWeapon();

    /// A button that ends the game; kept for a build without the exit dialog, and called by none.
    void CreateClose();
    /// Closes the login and lord-creation windows; kept for a way back to the login that has no caller yet.
    void CloseWnd();

    /// Holds everything drawn; a child of this layer.
    XContainer* m_stage = nullptr;
    engine::Ref<engine::Animation> m_flag;
    engine::Ref<engine::Animation> m_weapon;
    engine::Ref<engine::Sprite> m_blade;
    engine::Ref<engine::Sprite> m_bladeTurn;
};
