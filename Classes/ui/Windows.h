#pragma once

#include "protocol/WndId.h"
#include "ui/XWindow.h"

// Short ways to the window manager, for the desktop of the running scene. A server's window may hold any
// id, so the typed forms give null for a window of another class. A main window has members of the same
// names for its own desktop.

XDesktop* RunningDesktop();

/// The window with that id, built if it is not open yet.
XWindow* OpenWnd(unsigned id);
template <class T>
T* OpenWnd(unsigned id)
{
    return dynamic_cast<T*>(OpenWnd(id));
}

/// The window with that id if it is open.
XWindow* FindWnd(unsigned id);
template <class T>
T* FindWnd(unsigned id)
{
    return dynamic_cast<T*>(FindWnd(id));
}

bool CloseWnd(unsigned id);

/// Gives an event to the window with that id, on whichever live scenes it is open.
int NotifyWnd(unsigned id, unsigned event, const WndArg& arg = {});
