#pragma once

#include "ui/XWindow.h"

/// A window that plays an animation of an animation file over and over.
class XAnimate : public XWindow {
public:
    /// The tag of the sprite that plays it.
    static constexpr int kSpriteTag = 1;

    static engine::Ref<XAnimate> Create() { return engine::make<XAnimate>(); }
    ~XAnimate() override;

    WndType GetWindowType() const override { return WndType::Animate; }

    /// With an unknown animation the first frame stands still.
    void setSpriteAnimate(std::string_view sheet, std::string_view animationFile, std::string_view firstFrame,
                          std::string_view animation);

private:
    std::string m_sheet;
};
