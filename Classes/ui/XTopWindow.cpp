/*
 * Passes touches and activation on to the children of a top window, and fires its enter and exit
 * responses with its tag as data; without an event server nothing is fired.
 */
#include "ui/XTopWindow.h"

#include "IEventServer.h"
#include "core/GlobalClient.h"
#include "protocol/Actions.h"

namespace {

void Announce(XTopWindow& window, EventId response)
{
    const int32_t id = window.tag();
    if (IEventServer* events = g_GlobalClient.GetEventServer())
        events->FireResponse(AsBytes(id), response, en_Src_Type_ID_Wnd, &window);
}

} // namespace

XWindow* XTopWindow::SetActiveWindow(XWindow* window)
{
    // A main window is refused; other windows need not be direct children.
    return window && window->IsMainWindow() ? GetActiveWindow() : SwitchActiveWindow(window);
}

void XTopWindow::OnTouchCancelled(const engine::Touch& touch)
{
    if (XWindow* child = GetActiveWindow())
        child->OnTouchCancelled(touch);
}

void XTopWindow::AnnounceEnter()
{
    Announce(*this, Response::WndEnter);
}

void XTopWindow::AnnounceExit()
{
    Announce(*this, Response::WndExit);
}
