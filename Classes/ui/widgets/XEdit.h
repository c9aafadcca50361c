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

    /// The typing rules of a text field, which an XItemInput's field keeps too. Nothing and the return key are let
    /// through; a character is refused once `count` characters fill `maxLength`, and a character of several bytes
    /// also for the last place when `wholeLastPlace` is set.
    static bool AllowsInsert(std::string_view character, int count, int maxLength, bool wholeLastPlace);
    /// Nothing and the return key cannot be deleted.
    static bool OnDeleteBackward(std::string_view character) { return !IsControl(character); }

private:
    engine::TextField& Field() const override { return *m_field; }
    void PlaceInput(engine::Point centre) override;
    static bool IsControl(std::string_view character) { return character.empty() || character == "\n"; }
    bool OnInsertText(std::string_view character) const;

    engine::Ref<engine::TextField> m_field;
};
