#pragma once

#include "engine/Layer.h"
#include "ui/scene/TransitionAction.h"

namespace engine {
class Scene;
}

/// What the player sees while the client waits for the server: a loading screen, or an overlay on the running scene.
/// Its progress runs at its speed up to the current maximum, which in turn stays within the maximum.
class CTransitionLayer : public engine::Layer {
public:
    /// Its tag in the scene that it belongs to.
    static constexpr int kTag = 201;

    /// The transition layer of the running scene, or null.
    static CTransitionLayer* Running(int tag = kTag);

    /// False for null.
    bool AddEnterAction(std::unique_ptr<ITransitionAction> action);
    bool AddExitAction(std::unique_ptr<ITransitionAction> action);

    /// Each setter answers whether it had to refuse or clamp the value.
    bool SetMaxProgress(float progress);
    bool SetCurMaxProgress(float progress);
    bool SetCurProgress(float progress);
    /// In progress a frame.
    bool SetSpeed(float speed);
    float GetMaxProgress() const { return m_maxProgress; }
    float GetCurMaxProgress() const { return m_curMaxProgress; }
    float GetCurProgress() const { return m_curProgress; }
    float GetSpeed() const { return m_speed; }

    /// A second start does nothing, and neither does a finish before the start.
    void Start();
    void Finish();
    bool IsStart() const { return m_started; }

    /// The scene that a loading screen has built and will give way to.
    virtual engine::Scene* GetTargetScene() const { return nullptr; }

    void onEnter() override;
    void onExit() override;

protected:
    virtual void OnStart() = 0;
    virtual void OnFinish() = 0;
    /// Called each frame from the start on, after the progress has moved.
    virtual void OnProgress() {}

    /// Darkens the screen.
    void AddVeil();
    /// The sprite that turns in the middle of the screen.
    static engine::Ref<engine::Node> MakeSpinner();

    bool m_started = false;

private:
    using Actions = std::vector<std::unique_ptr<ITransitionAction>>;

    Actions m_enterActions;
    Actions m_exitActions;
    float m_speed = 0.6f;
    float m_curProgress = 0;
    float m_curMaxProgress = 100;
    float m_maxProgress = 100;
};
