#pragma once

#include "engine/TextInput.h"
#include "ui/widgets/XEditBase.h"

/// A framed one-line input. The engine's box takes its touches ahead of the desktop, and picks its own font.
/// The BeganFilterHandler runs when editing begins, and the ClickHandler when it ends.
class XEditBox : public XEditBase {
public:
    XEditBox(engine::Size size, std::string_view background);
    static engine::Ref<XEditBox> Create(engine::Size size, std::string_view background)
    {
        return engine::make<XEditBox>(size, background);
    }

    WndType GetWindowType() const override { return WndType::EditBox; }
    engine::Label* GetTrueTypeLabel() const override { return nullptr; }

    void SetPlaceHolderColor(engine::Color color) { Field().setPlaceholderColor(color); }
    void SetMaxLen(int length) override;
    void SetReadOnly(bool readOnly) override;
    /// The box's own switch, which is on at first and apart from the window's trait.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_boxEnabled; }
    /// Zero stands for the usual priority, ahead of everything else.
    void SetDefaultTouchPriority(int priority);
    int GetDefaultTouchPriority() const;

private:
    engine::TextField& Field() const override { return m_box->field(); }
    void PlaceInput(engine::Point centre) override;
    bool TakesTouches() const override { return m_boxEnabled; }
    /// Whether the touch lands on the box's own window and not on one that covers it.
    bool IsUncoveredAt(engine::Point world) const;
    void OnEditBegan();
    void OnEditEnded();
    void OnEditReturn() const;

    engine::Ref<engine::EditBox> m_box;
    bool m_boxEnabled = true;
};
