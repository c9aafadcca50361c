#pragma once

#include "engine/Layer.h"

/// The full-screen layer that the opening story is drawn on. It lies over the running scene and takes every touch;
/// a lifted finger hurries the story along.
class COpening final : public engine::Layer {
public:
    COpening();

    static engine::Ref<COpening> Create();

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override;

    void onExit() override;
};
