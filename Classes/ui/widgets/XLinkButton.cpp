/*
 * Changes the button's face first and then lets TLinkWidget handle the touch. A cancel releases
 * the button even while it is disabled, an end only while it is enabled.
 */
#include "ui/widgets/XLinkButton.h"

bool XLinkButton::OnTouchBegan(const engine::Touch& touch)
{
    if (IsEnabled())
        Press();
    return TLinkWidget::OnTouchBegan(touch);
}

void XLinkButton::OnTouchEnded(const engine::Touch& touch)
{
    if (IsEnabled())
        SetButtonState(ButtonState::Up);
    TLinkWidget::OnTouchEnded(touch);
}

void XLinkButton::OnTouchCancelled(const engine::Touch& touch)
{
    SetButtonState(ButtonState::Up);
    TLinkWidget::OnTouchCancelled(touch);
}
