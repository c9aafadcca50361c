#pragma once

#include "engine/TextInput.h"
#include "ui/widgets/XEditBase.h"

/// A bare text field.
class XEdit : public XEditBase {
public:
    XEdit();
    static engine::Ref<XEdit> Create() { return engine::make<XEdit>(); }

    WndType GetWindowType() const override { return WndType::Edit; }
    engine::Label* GetTrueTypeLabel() const override { return m_field; }

private:
    engine::TextField& Field() const override { return *m_field; }
    void PlaceInput(engine::Point centre) override;
    bool OnInsertText(std::string_view character) const;
    static bool OnDeleteBackward(std::string_view character) { return !character.empty() && character != "\n"; }

    engine::Ref<engine::TextField> m_field;
};
