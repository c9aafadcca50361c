#pragma once

#include "EventSource.h"
#include "ui/XPanel.h"

/// What the two kinds of window that stand on a desktop have in common. They only route touches: their
/// own handler slots never run, and they never take the active trait.
class XTopWindow : public XPanel, public IEventSource {
public:
    WndType GetWindowType() const override { return WndType::MainWnd; }
    void OnActivate(bool) override {}
    XWindow* SetActiveWindow(XWindow* window) override;

    bool OnTouchBegan(const engine::Touch& touch) override { return RouteBeganToChild(touch); }
    void OnTouchMove(const engine::Touch& touch) override { RouteMoveToChild(touch); }
    void OnTouchEnded(const engine::Touch& touch) override { RouteEndToChild(touch); }
    void OnTouchCancelled(const engine::Touch& touch) override;

protected:
    /// Tell the rest of the client, through the event server, that the window has come or is going.
    void AnnounceEnter();
    void AnnounceExit();
};
