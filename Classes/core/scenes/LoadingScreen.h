#pragma once

#include "core/scenes/SceneTable.h"
#include "ui/scene/TransitionLayer.h"

/// The layer of a scene that stands in while another one is loaded. It builds that target on its first frame, so that
/// the server's data finds the target's windows, and gives way to it once it is complete and its progress has run out.
class CLoadingScreen : public CTransitionLayer {
public:
    engine::Scene* GetTargetScene() const override { return m_target; }
    void update(float seconds) override;

    virtual void OnReplace();

protected:
    /// `name` is for the log.
    CLoadingScreen(const char* name, SSceneOrder order);

    /// Whether this form of loading screen has a scene for that kind; it builds nothing for any other.
    virtual bool Builds(en_SceneClass kind) const = 0;

    /// Frees the pictures that nothing uses any more and makes the scene that holds this layer.
    engine::Ref<engine::Scene> BuildScene(int sceneTag);

    /// Lets the progress run out at that speed.
    void Complete(float speed);
    /// Completes by itself if the server has not finished within that time.
    void GiveUpAfter(float seconds);
    bool HasTimedOut() const { return m_timedOut; }
    void DropTarget() { m_target.reset(); }

    void OnFinish() override;
    void OnProgress() override;

private:
    const char* m_name;
    SSceneOrder m_order;
    engine::Ref<engine::Scene> m_target;
    bool m_complete = false;
    bool m_timedOut = false;
};
