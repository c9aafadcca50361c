#include "ui/widgets/XImgLabel.h"

#include "core/text/Gbk.h"
#include "ui/widgets/Pictures.h"

namespace {

constexpr int kCaptionZOrder = 11;

bool Replace(engine::Ref<engine::Sprite>& slot, engine::Sprite* sprite)
{
    if (!sprite || !SwapPicture(slot, sprite))
        return false;
    PlaceAtOrigin(*sprite);
    return true;
}

} // namespace

XImgLabel::XImgLabel() : m_caption(engine::make<engine::Label>("", kScriptFont, kDefaultFontSize))
{
    addChild(m_caption, kCaptionZOrder);
}

void XImgLabel::SetWindowPos(const engine::Rect& rect)
{
    XWindow::SetWindowPos(rect);
    m_caption->setPosition(rect.size.center());
}

void XImgLabel::SetWindowText(std::string_view text)
{
    XWindow::SetWindowText(text);
    m_caption->setText(ToUtf8(text));
}

void XImgLabel::SetBitmapNormal(engine::Sprite* sprite)
{
    if (Replace(m_normal, sprite))
        addChild(sprite);
}

void XImgLabel::SetBitmapSelect(engine::Sprite* sprite)
{
    Replace(m_select, sprite);
}

void XImgLabel::SetBitmapThing(engine::Sprite* sprite)
{
    Replace(m_thing, sprite);
}

void XImgLabel::SetImgLabelState(int state)
{
    if (state != ImgLabelState::Normal && state != ImgLabelState::Select)
        return;
    engine::Sprite* look = state == ImgLabelState::Normal ? m_normal : m_select;
    if (!look)
        return;

    removeAllChildren();
    PlaceAtOrigin(*look);
    addChild(look);
    if (m_thing) {
        m_thing->setPosition((m_normal ? m_normal.get() : look)->contentSize().center());
        addChild(m_thing);
    }
    addChild(m_caption);
}

bool XImgLabel::OnTouchBegan(const engine::Touch& touch)
{
    if (!IsEnabled())
        return true;
    SetImgLabelState(ImgLabelState::Select);
    return XWindow::OnTouchBegan(touch);
}

void XImgLabel::OnTouchMove(const engine::Touch& touch)
{
    if (IsEnabled() && !ContainsPoint(touch.location))
        SetImgLabelState(ImgLabelState::Normal);
}
