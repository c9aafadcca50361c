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

bool XEdit::AllowsInsert(std::string_view character, int count, int maxLength, bool wholeLastPlace)
{
    if (IsControl(character))
        return true;
    const int places = wholeLastPlace && character.size() > 1 ? 2 : 1;
    return count + places <= maxLength;
}

bool XEdit::OnInsertText(std::string_view character) const
{
    // The last place is too small for a character of several bytes.
    return AllowsInsert(character, m_field->characterCount(), GetMaxLen(), true);
}
