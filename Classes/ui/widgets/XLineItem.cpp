/*
 * Shows one run of text or a picture and sends its link request when a touch ends on it. Text goes
 * through an inner label, a picture through the window background, and whichever was set last
 * gives the run its size. A touch passes from OnTouchBegan, which clears the moved flag, through
 * OnTouchMove, which sets it, to OnTouchEnded, which sends the request only if the flag is still
 * clear.
 */
#include "ui/widgets/XLineItem.h"

#include "core/text/Gbk.h"
#include "engine/Shapes.h"
#include "engine/Sprite.h"
#include "ui/widgets/LinkMessages.h"

namespace {

constexpr int kFontSize = 26;
constexpr float kUnderlineHeight = 3;
constexpr engine::Point kUnderlineOffset{0, -0.5};

} // namespace

XLineItem::XLineItem() : m_label(XLabel::Create())
{
    SetWndTraits(WndTraits::Enabled, true);
    m_label->SetFontSize(kFontSize);
    m_label->setAlignZero();
    addChild(m_label, 1);
}

void XLineItem::SetWindowPos(const engine::Rect& rect)
{
    XWindow::SetWindowPos(rect);
    m_label->setPosition(rect.size.center());
}

engine::Ref<engine::Sprite> XLineItem::SetBackGroundBitmap(engine::Ref<engine::Sprite> sprite)
{
    // Setting the same sprite again also returns null, so null does not prove that there was no
    // picture before.
    if (!sprite || sprite == GetBackGroundBitmap())
        return nullptr;
    const auto previous = XWindow::SetBackGroundBitmap(sprite);
    sprite->setAnchor({});
    sprite->setPosition({});
    setContentSize(sprite->contentSize());
    return previous;
}

// Takes GBK. Text that is already UTF-8 must go to SetUtf8Text, or it would be converted twice.
void XLineItem::SetWindowText(std::string_view text)
{
    SetUtf8Text(ToUtf8(text));
}

void XLineItem::SetUtf8Text(std::string_view text)
{
    m_label->setUtf8String(text);
    setContentSize(GetContentSize());
}

void XLineItem::LinkNext(XLineItem* next)
{
    m_next = next;
    if (next)
        next->m_prev = this;
}

// Each call adds another strip, as wide as the text is now; earlier strips stay.
void XLineItem::setUnderLineColor(engine::Color color)
{
    const auto line = engine::make<engine::ColorLayer>(color, engine::Size{GetContentSize().width, kUnderlineHeight});
    line->setPosition(m_label->position() + kUnderlineOffset);
    m_label->addChild(line, 1);
}

bool XLineItem::OnTouchBegan(const engine::Touch& touch)
{
    // A touch that slid off the run never ended here, and must not cost the next one its link.
    m_moved = false;
    return !IsEnabled() || XWindow::OnTouchBegan(touch);
}

void XLineItem::OnTouchEnded(const engine::Touch& touch)
{
    if (!IsEnabled())
        return;
    if (!m_moved)
        SendInteractMsg();
    XWindow::OnTouchEnded(touch);
}

void XLineItem::SendInteractMsg() const
{
    SendLinkMessage(m_endLink);
}
