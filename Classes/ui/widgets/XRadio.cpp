/*
 * Draws a check box or a choice as a caption and two pictures, one for each state. ShowState turns
 * m_state into their visibility whenever the state or a picture is set. A touch flips the state,
 * or asks the XRadios parent, whose limits may refuse. New texts, pictures, places and intervals
 * do not move anything by themselves: UpdateLayout must run after them.
 */
#include "ui/widgets/XRadio.h"

#include "ui/widgets/Pictures.h"
#include "ui/widgets/XRadios.h"

namespace {

constexpr int kCaptionZOrder = 1;

struct SArrangement {
    engine::Point pictureCentre;
    engine::Point captionCentre;
    engine::Size size;
};

// Y grows upwards, and a row is as high as the picture alone. With a 20x20 picture, a 50x16
// caption and a gap of 2, the row is 72x20: After centres the picture at x 10 and the caption at
// 47, InFront at 62 and 25.
SArrangement Arrange(int place, engine::Size picture, engine::Size caption, float gap)
{
    const engine::Point middle = picture.center();
    const engine::Size row{picture.width + gap + caption.width, picture.height};
    const engine::Size column{picture.width, picture.height + gap + caption.height};
    switch (place) {
    case CaptionPlace::InFront:
        return {{row.width - middle.x, middle.y},
                {caption.width / 2, picture.height > 0 ? middle.y : caption.height / 2},
                row};
    case CaptionPlace::Above:
        return {middle, {middle.x, column.height - caption.height / 2}, column};
    case CaptionPlace::Below:
        return {{middle.x, column.height - middle.y}, caption.center(), column};
    default:
        return {middle, {row.width - caption.width / 2, middle.y}, row};
    }
}

} // namespace

XRadio::XRadio() : m_caption(XLabel::Create())
{
    addChild(m_caption, kCaptionZOrder);
}

void XRadio::ReplacePicture(engine::Ref<engine::Sprite>& slot, engine::Sprite* sprite)
{
    if (SwapPicture(slot, sprite))
        addChild(sprite, 0);
    ShowState();
}

void XRadio::SetRadioState(int state)
{
    // Unset cannot be restored. A radio still in that state counts as not selected, so its first
    // touch asks for selection.
    if (state != RadioState::NotSelected && state != RadioState::Selected)
        return;
    m_state = state;
    ShowState();
}

void XRadio::ShowState()
{
    if (m_unselected)
        m_unselected->setVisible(!IsSelected());
    if (m_selected)
        m_selected->setVisible(IsSelected());
}

void XRadio::SetWindowText(std::string_view text)
{
    m_caption->setGbkString(text);
    XWindow::SetWindowText(text);
}

void XRadio::SetRelativePos(int place)
{
    if (place >= CaptionPlace::After && place <= CaptionPlace::Below)
        m_captionPlace = place;
}

void XRadio::UpdateLayout()
{
    const auto arrange = [this](engine::Size picture) {
        return Arrange(m_captionPlace, picture, m_caption->GetContentSize(), static_cast<float>(m_interval));
    };

    // Each picture stands by its own size; the last one there decides the caption's place and the radio's size.
    SArrangement arrangement = arrange({});
    // The unselected picture comes last, so its size decides when both are set.
    for (engine::Sprite* picture : {m_selected, m_unselected}) {
        if (picture) {
            arrangement = arrange(picture->contentSize());
            picture->setPosition(arrangement.pictureCentre);
        }
    }
    m_caption->setPosition(arrangement.captionCentre);
    setContentSize(arrangement.size);
}

void XRadio::OnTouchEnded(const engine::Touch& touch)
{
    if (!IsEnabled())
        return;
    if (auto* group = dynamic_cast<XRadios*>(parent()))
        group->OnSelected(this);
    else
        SetRadioState(IsSelected() ? RadioState::NotSelected : RadioState::Selected);
    XWindow::OnTouchEnded(touch);
}
