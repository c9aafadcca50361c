#include "ui/widgets/XButton.h"

#include "core/GlobalClient.h"

bool XButton::InitButtonView(std::string_view disabled, std::string_view down, std::string_view up)
{
    if (disabled.empty() || down.empty() || up.empty())
        return false;
    SetBitmapDisable(g_GlobalClient.GetSprite(disabled));
    SetBitmapDown(g_GlobalClient.GetSprite(down));
    SetBitmapUp(g_GlobalClient.GetSprite(up));
    return true;
}

bool XButton::OnTouchBegan(const engine::Touch& touch)
{
    if (!IsEnabled())
        return true;
    Press();
    return XWindow::OnTouchBegan(touch);
}

void XButton::OnTouchEnded(const engine::Touch& touch)
{
    if (!IsEnabled())
        return;
    SetButtonState(ButtonState::Up);
    XWindow::OnTouchEnded(touch);
}

void XButton::OnTouchCancelled(const engine::Touch& touch)
{
    SetButtonState(ButtonState::Up);
    XWindow::OnTouchCancelled(touch);
}
