#include "ui/widgets/XItemText.h"

#include "core/text/Gbk.h"

XItemText::XItemText() : m_label(engine::make<engine::Label>("", kScriptFont, kDefaultFontSize))
{
    m_label->setColor(engine::colors::kBlack);
    addChild(m_label, 1);
}

void XItemText::SetWindowPos(const engine::Rect& rect)
{
    XItem::SetWindowPos(rect);
    m_label->setPosition(rect.size.center());
}

void XItemText::SetWindowText(std::string_view text)
{
    m_label->setText(ToUtf8(text));
}

std::string XItemText::GetWindowText() const
{
    return ToGbk(m_label->text());
}
