#include "ui/widgets/XItemInput.h"

#include "core/Log.h"
#include "core/text/Gbk.h"
#include "ui/widgets/Typeface.h"
#include "ui/widgets/XEdit.h"

namespace {

constexpr float kFontSize = 30;
constexpr int kMaxLength = 64;
constexpr engine::Point kMargin{2, 0};

} // namespace

XItemInput::XItemInput() : m_field(engine::make<engine::TextField>("", Typeface::kScript, kFontSize))
{
    m_field->setDelegate({.attached = [this] { OnKeyboardAttach(); },
                          .detached = [this] { OnKeyboardDetach(); },
                          .allowInsert = [this](std::string_view character) { return OnInsertText(character); },
                          .allowDelete = XEdit::OnDeleteBackward});
    addChild(m_field, 1);
}

bool XItemInput::OnInsertText(std::string_view character) const
{
    return XEdit::AllowsInsert(character, m_field->characterCount(), kMaxLength, false);
}

void XItemInput::OnKeyboardAttach() const
{
    Log("XItemInput::OnKeyboardAttach item %d has the keyboard", tag());
}

void XItemInput::OnKeyboardDetach() const
{
    Log("XItemInput::OnKeyboardDetach item %d lost the keyboard", tag());
}

void XItemInput::SetWindowPos(const engine::Rect& rect)
{
    XItem::SetWindowPos(rect);
    m_field->setDimensions(rect.size);
    m_field->setPosition(rect.size.center() + kMargin);
}

void XItemInput::SetWindowText(std::string_view text)
{
    m_field->setText(ToUtf8(text));
}

std::string XItemInput::GetWindowText() const
{
    return ToGbk(m_field->text());
}

void XItemInput::OnActivate(bool active)
{
    if (!active)
        m_field->detachKeyboard();
}

void XItemInput::OnTouchEnded(const engine::Touch& touch)
{
    m_field->attachKeyboard();
    XItem::OnTouchEnded(touch);
}
