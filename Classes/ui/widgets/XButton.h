#pragma once

#include "ui/widgets/ButtonFace.h"

/// The push button. Its caption is set with setString; the window text is not shown.
class XButton : public XWindow, public ButtonFace {
public:
    XButton() : ButtonFace(static_cast<XWindow&>(*this)) {}
    static engine::Ref<XButton> Create() { return engine::make<XButton>(); }

    WndType GetWindowType() const override { return WndType::Button; }

    /// Loads the state pictures by name. False, and nothing set, if a name is empty.
    bool InitButtonView(std::string_view disabled, std::string_view down, std::string_view up);

    bool OnTouchBegan(const engine::Touch& touch) override;
    void OnTouchEnded(const engine::Touch& touch) override;
    void OnTouchCancelled(const engine::Touch& touch) override;
};
