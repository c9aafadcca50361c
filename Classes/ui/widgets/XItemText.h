#pragma once

#include "engine/Label.h"
#include "ui/widgets/CaptionStyle.h"
#include "ui/widgets/XItem.h"

/// An item that shows a centred text, at first in black.
class XItemText : public XItem, public CaptionStyle {
public:
    XItemText();

    WndType GetWindowType() const override { return WndType::ItemText; }
    void SetWindowPos(const engine::Rect& rect) override;
    void SetWindowText(std::string_view text) override;
    std::string GetWindowText() const override;
    void OnActivate(bool) override {}
    engine::Label* GetTrueTypeLabel() const override { return m_label; }

private:
    engine::Ref<engine::Label> m_label;
};

/// A text item that stands for a link.
class XItemTextLink : public XItemText {
public:
    WndType GetWindowType() const override { return WndType::ItemTextLink; }
};
