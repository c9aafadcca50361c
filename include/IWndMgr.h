#pragma once

#include "WndArg.h"
#include "engine/Ref.h"

#include <string_view>

namespace engine {
class Scene;
}

class XDesktop;
class XWindow;

/// Builds, finds and closes windows by their id, and carries window events to them.
/// A null scene means the running scene; a null desktop has no windows.
class IWndMgr {
public:
    virtual ~IWndMgr() = default;

    /// The scene's desktop, or a new one that the caller adds to the scene.
    virtual engine::Ref<XDesktop> CreateDesktop(engine::Scene* scene) = 0;
    /// The window with that id on the desktop, built if absent; null for an unknown id or a failed build.
    virtual XWindow* CreateWnd(unsigned id, XDesktop* desktop) = 0;
    /// Answers whether the window was open.
    virtual bool CloseWnd(unsigned id, XDesktop* desktop) = 0;
    /// Shows an open window for a positive `show` and hides it otherwise. Always answers false.
    virtual bool ShowWnd(unsigned id, XDesktop* desktop, int show) = 0;
    virtual XDesktop* GetDesktop(engine::Scene* scene) const = 0;
    virtual XWindow* GetWnd(unsigned id, XDesktop* desktop) const = 0;
    /// Reserved; answers 0.
    virtual int OnMessage(unsigned message, const WndArg& arg) = 0;
    /// Gives the event to the window with that id on every live scene, oldest scene first.
    /// Answers as the last of them did, 0 when the window is open nowhere.
    virtual int OnEvent(unsigned id, unsigned event, const WndArg& arg = {}) = 0;
    /// Opens the window on the running scene and gives that one window the event. 0 when it cannot be opened.
    virtual int CreateWndWithEvent(unsigned id, unsigned event, const WndArg& arg) = 0;
    /// Always answers false; use GetWnd to learn whether a window is open.
    virtual bool IsWindowOpened(unsigned id) const = 0;

    /// A scene lists itself here for as long as it lives.
    virtual bool PushSceneToCache(engine::Scene* scene) = 0;
    virtual bool PopSceneFromCache(engine::Scene* scene) = 0;

    /// The active desktop is the newest one alive.
    virtual void SetActiveDesktop(XDesktop* desktop) = 0;
    virtual XDesktop* GetActiveDesktop() const = 0;

    /// Shows on the running scene the window that a server describes in GBK XML, in place of any window
    /// with the same id. Null when there is no desktop or the text has no root element.
    virtual XWindow* ShowServerWnd(std::string_view xml) = 0;
};
