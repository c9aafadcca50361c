/*
 * Changes the button's face before XLuaWindow calls the script, so the Lua function finds the new
 * state. A disabled button stops the touch here, so unlike a plain XLuaWindow it does not call the
 * began function.
 */
#include "ui/widgets/XLuaButton.h"

bool XLuaButton::OnTouchBegan(const engine::Touch& touch)
{
    if (!IsEnabled())
        return true;
    Press();
    return XLuaWindow::OnTouchBegan(touch);
}

void XLuaButton::OnTouchEnded(const engine::Touch& touch)
{
    if (!IsEnabled())
        return;
    SetButtonState(ButtonState::Up);
    XLuaWindow::OnTouchEnded(touch);
}

void XLuaButton::OnTouchCancelled(const engine::Touch& touch)
{
    if (!IsEnabled())
        return;
    SetButtonState(ButtonState::Up);
    XLuaWindow::OnTouchCancelled(touch);
}
