#pragma once

#include "ui/scene/TransitionLayer.h"

/// Covers the running scene and swallows its touches, until it is finished or its seconds are over.
class COverlayLayer : public CTransitionLayer {
public:
    bool onTouchBegan(const engine::Touch&) override { return true; }

    virtual void Close();

protected:
    COverlayLayer(int tag, float seconds);

    void OnStart() override;
    void OnFinish() override { Close(); }

private:
    float m_seconds;
};

/// The overlay that the server or a login screen asks for. It shows from its start on.
class CLoadLayer final : public COverlayLayer {
public:
    explicit CLoadLayer(float seconds) : COverlayLayer(kTag, seconds) {}

    static engine::Ref<CLoadLayer> Create(float seconds) { return engine::make<CLoadLayer>(seconds); }

    void Close() override;

private:
    void OnStart() override;
};

/// The waiting overlay that a request raises. It can lie over a loading screen or the other overlay.
class CShamLoadLayer final : public COverlayLayer {
public:
    static constexpr int kShamTag = 2013;

    explicit CShamLoadLayer(float seconds) : COverlayLayer(kShamTag, seconds) {}

    /// Shows at once; null when no scene runs.
    static engine::Ref<CShamLoadLayer> Create(float seconds);
};
