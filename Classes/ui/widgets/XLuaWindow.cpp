#include "ui/widgets/XLuaWindow.h"

#include "IScriptCaller.h"

void XLuaWindow::Call(const std::string& function)
{
    if (!function.empty())
        CallScript(function, {this});
}

bool XLuaWindow::OnTouchBegan(const engine::Touch& touch)
{
    Call(m_beganFunction);
    if (IsEnabled())
        return RouteBeganToChild(touch);
    // Should the window be enabled before the finger lifts, the end must not click the last gesture's child.
    SetActiveWindow(nullptr);
    return true;
}

void XLuaWindow::OnTouchEnded(const engine::Touch& touch)
{
    if (!IsEnabled())
        return;
    RouteEndToChild(touch);
    Call(m_endedFunction);
}

void XLuaWindow::OnTouchCancelled(const engine::Touch&)
{
    if (IsEnabled())
        Call(m_cancelFunction);
}
