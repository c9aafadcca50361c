/*
 * Opening, finding and closing fetch the window manager at each call and hand it the running
 * desktop; without a manager they answer null or false, and a notification answers 0. Notifying
 * passes no desktop, because the manager searches its own scenes.
 */
#include "ui/Windows.h"

#include "IWndMgr.h"
#include "core/GlobalClient.h"

XDesktop* RunningDesktop()
{
    return g_GlobalClient.GetDeskTop();
}

XWindow* OpenWnd(unsigned id)
{
    IWndMgr* windows = g_GlobalClient.GetWndMgr();
    return windows ? windows->CreateWnd(id, RunningDesktop()) : nullptr;
}

XWindow* FindWnd(unsigned id)
{
    IWndMgr* windows = g_GlobalClient.GetWndMgr();
    return windows ? windows->GetWnd(id, RunningDesktop()) : nullptr;
}

bool CloseWnd(unsigned id)
{
    IWndMgr* windows = g_GlobalClient.GetWndMgr();
    return windows && windows->CloseWnd(id, RunningDesktop());
}

int NotifyWnd(unsigned id, unsigned event, const WndArg& arg)
{
    IWndMgr* windows = g_GlobalClient.GetWndMgr();
    return windows ? windows->OnEvent(id, event, arg) : 0;
}
