#pragma once

#include "engine/RenderTexture.h"
#include "engine/Sprite.h"

/// A darkened screen with one bright rectangle, by which guide scripts point at a control.
class CBrightAreaSprite final : public engine::Sprite {
public:
    CBrightAreaSprite();
    ~CBrightAreaSprite() override;

    static engine::Ref<CBrightAreaSprite> create();
    bool init() { return true; }

    /// Darkens the whole screen and cuts out the rectangle whose lower left corner is at the point. A zero width or
    /// height leaves the screen dark throughout.
    void SetSpriteAndPosition(float width, float height, engine::Point point);

private:
    engine::Ref<engine::RenderTexture> m_canvas;
};
