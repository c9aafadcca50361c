#pragma once

#include "ILordLoadBar.h"
#include "core/scenes/LoadingScreen.h"

/// A landscape with a bar, a runner and a tip.
class CBarLoadingScreen : public CLoadingScreen {
public:
    enum Child { kRunner = 101, kBar = 102 };

protected:
    CBarLoadingScreen(const char* name, SSceneOrder order);

    engine::Ref<engine::Scene> BuildSceneWithPrompt(int sceneTag);
    void OnProgress() override;
};

/// The loading screen between the city and the other places.
class CLoadScene final : public CBarLoadingScreen {
public:
    explicit CLoadScene(SSceneOrder order) : CBarLoadingScreen("CLoadScene", std::move(order)) {}

    /// Null while one is running already.
    static engine::Ref<engine::Scene> Scene(SSceneOrder order);

private:
    bool Builds(en_SceneClass kind) const override;
    void OnStart() override;
};

/// The loading screen after the login. Its bar only gets as far as the lord's data has come, and it never gives up.
class CLoginLoadScene final : public CBarLoadingScreen, public ILordLoadBar {
public:
    explicit CLoginLoadScene(SSceneOrder order);

    static engine::Ref<engine::Scene> Scene(SSceneOrder order);

    void SetCurMaxProgress(float progress) override { CTransitionLayer::SetCurMaxProgress(progress); }

private:
    bool Builds(en_SceneClass kind) const override { return kind == en_SceneClass_Game; }
    void OnStart() override {}
    void OnFinish() override;
};

/// A tip at the top of a loading screen.
class CLoadingPromptLayer : public engine::Layer {
public:
    void onEnter() override;
};
