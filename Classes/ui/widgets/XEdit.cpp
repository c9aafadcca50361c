#include "ui/widgets/XEdit.h"

XEdit::XEdit() : m_field(engine::make<engine::TextField>("", kScriptFont, kDefaultFontSize))
{
    m_field->setDelegate({.attached = [this] { OnKeyboardAttach(); },
                          .detached = [this] { OnKeyboardDetach(); },
                          .allowInsert = [this](std::string_view character) { return OnInsertText(character); },
                          .allowDelete = OnDeleteBackward,
                          .changed = [this] { OnEditChanged(); }});
    addChild(m_field, 1);
}

void XEdit::PlaceInput(engine::Point centre)
{
    m_field->setDimensions(contentSize());
    m_field->setPosition(centre);
}

bool XEdit::OnInsertText(std::string_view character) const
{
    if (character.empty() || character == "\n")
        return true;
    // The last place is too small for a character of several bytes.
    const int places = character.size() > 1 ? 2 : 1;
    return m_field->characterCount() + places <= GetMaxLen();
}
