#pragma once

#include "engine/TextInput.h"
#include "ui/widgets/XItem.h"

/// An item that can be typed into.
class XItemInput : public XItem {
public:
    XItemInput();

    WndType GetWindowType() const override { return WndType::ItemInput; }
    void SetWindowPos(const engine::Rect& rect) override;
    void SetWindowText(std::string_view text) override;
    std::string GetWindowText() const override;
    bool IsTransparent(engine::Point) const override { return false; }

    void OnActivate(bool active) override;
    void OnTouchEnded(const engine::Touch& touch) override;

private:
    bool OnInsertText(std::string_view character) const;
    void OnKeyboardAttach() const;
    void OnKeyboardDetach() const;

    engine::Ref<engine::TextField> m_field;
};
