/*
 * Shows a value as a cropped fill picture with a text over it. SetCurValue drives both: it crops
 * the fill by the value's share of the maximum and writes the numbers into a text label that
 * LabelToStyle makes on first use. SetMaxValue, SetDirection and SetUpImgAlign only store a
 * setting, which takes effect at the next SetCurValue, as does the crop of a new picture.
 */
#include "ui/widgets/XProgressbar.h"

#include "core/text/Format.h"
#include "core/text/Gbk.h"
#include "ui/widgets/Pictures.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kTextZOrder = 1;

/// The whole part, for any float.
int64_t Whole(float value)
{
    constexpr float kLimit = 1e18f;
    // Converting a float outside the range of int64_t is undefined, and clamp lets NaN through, so
    // both cases are dealt with before the cast.
    return std::isnan(value) ? 0 : static_cast<int64_t>(std::clamp(value, -kLimit, kLimit));
}

} // namespace

void XProgressbar::SetWindowPos(const engine::Rect& rect)
{
    XWindow::SetWindowPos(rect);
    if (m_text)
        m_text->setPosition(rect.size.center());
}

void XProgressbar::SetBitmapUp(engine::Sprite* sprite)
{
    if (!SwapPicture(m_fill, sprite))
        return;
    // Taken before any crop. CropFill starts from this rectangle every time, so that successive
    // crops do not add up.
    m_fullRect = m_fill->textureRect();
    m_fill->setAnchor({});
    m_fill->setPosition({});
    addChild(m_fill, 0);
}

void XProgressbar::SetDirection(int direction)
{
    if (direction == BarDirection::Horizontal || direction == BarDirection::Vertical)
        m_direction = direction;
}

void XProgressbar::SetCurValue(float value)
{
    m_value = value;
    if (m_fill)
        CropFill();
    SetWindowText(Format("%d/%d", Whole(m_value), Whole(m_maxValue)));
}

void XProgressbar::CropFill()
{
    const float ratio = m_value > 0 && m_maxValue > 0 ? std::min(1.0f, m_value / m_maxValue) : 0;
    const bool horizontal = m_direction == BarDirection::Horizontal;

    engine::Rect crop = m_fullRect;
    float& start = horizontal ? crop.origin.x : crop.origin.y;
    float& length = horizontal ? crop.size.width : crop.size.height;
    // The start needs the uncropped length, so it moves first. At 25 of 100, a picture 200 wide
    // from x 0 keeps 50, here from 150 on.
    if (m_keepsFarEnd)
        start += length - length * ratio;
    length *= ratio;
    m_fill->setTextureRect(crop);
}

engine::Label* XProgressbar::LabelToStyle()
{
    if (!m_text) {
        m_text = engine::make<engine::Label>("", kPlainFont, kDefaultFontSize);
        m_text->setPosition(contentSize().center());
        addChild(m_text, kTextZOrder);
    }
    return m_text;
}

void XProgressbar::SetWindowText(std::string_view text)
{
    XWindow::SetWindowText(text);
    LabelToStyle()->setText(ToUtf8(text));
}

std::string XProgressbar::GetWindowText() const
{
    return m_text ? m_text->text() : XWindow::GetWindowText();
}

void XProgressbar::HideText()
{
    if (m_text)
        m_text->setVisible(false);
}

void XProgressbar::setString(std::string_view text, float scale)
{
    // The scale counts only when the bitmap label is made; later calls change just the text.
    if (!m_bitmapText && !m_fontFile.empty()) {
        m_bitmapText = engine::make<engine::BitmapLabel>("", m_fontFile);
        m_bitmapText->setScale(scale);
        m_bitmapText->setAnchor({});
        addChild(m_bitmapText, kTextZOrder);
        // The exchanged reference keeps the label alive until removeChild returns, while m_text is
        // already null.
        if (m_text)
            removeChild(std::exchange(m_text, nullptr));
    }
    if (m_bitmapText && !m_text)
        m_bitmapText->setText(ToUtf8(text));
    else
        SetWindowText(text);
}

void XProgressbar::setAlignZero()
{
    // The bitmap-font text is anchored so from the start.
    if (m_text)
        m_text->setAnchor({});
}
