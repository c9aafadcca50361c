/*
 * Declares the window manager, which ties ids to window classes and finds open windows through the
 * desktops of scenes. Create fills the table and the definitions that building depends on. A scene
 * has to be in the cache for its windows to receive events through OnEvent.
 */
#pragma once

#include "IWndMgr.h"
#include "core/XmlParser.h"
#include "ui/WindowClass.h"

#include <vector>

/// The client's one window manager.
class CWndMgr final : public IWndMgr, public IEventSource {
public:
    /// Loads the window definitions, and learns which class each id stands for.
    bool Create(std::vector<SWindowClass> classes);

    engine::Ref<XDesktop> CreateDesktop(engine::Scene* scene) override;
    XWindow* CreateWnd(unsigned id, XDesktop* desktop) override;
    bool CloseWnd(unsigned id, XDesktop* desktop) override;
    bool ShowWnd(unsigned id, XDesktop* desktop, int show) override;
    XDesktop* GetDesktop(engine::Scene* scene) const override;
    XWindow* GetWnd(unsigned id, XDesktop* desktop) const override;
    int OnMessage(unsigned, const WndArg&) override { return 0; }
    int OnEvent(unsigned id, unsigned event, const WndArg& arg = {}) override;
    int CreateWndWithEvent(unsigned id, unsigned event, const WndArg& arg) override;
    bool IsWindowOpened(unsigned) const override { return false; }
    bool PushSceneToCache(engine::Scene* scene) override;
    bool PopSceneFromCache(engine::Scene* scene) override;
    void SetActiveDesktop(XDesktop* desktop) override { m_activeDesktop = desktop; }
    XDesktop* GetActiveDesktop() const override { return m_activeDesktop; }
    XWindow* ShowServerWnd(std::string_view xml) override;

private:
    XMainWnd* BuildWnd(unsigned id, XDesktop& desktop);
    XMainWnd* CreateRollMsg(XDesktop& desktop);
    void FireCreateEvent(const XWindow& window);

    CXmlParser m_definitions;
    std::vector<SWindowClass> m_classes;
    // Plain pointers that keep no scene alive, so a scene must be popped before it is destroyed;
    // OnEvent visits each entry.
    std::vector<engine::Scene*> m_scenes;
    engine::Ref<XMainWnd> m_rollMsg; ///< Moves from desktop to desktop, so that its queue outlives a scene.
    // Not owned. A desktop enters itself when constructed and takes itself out when destroyed, if
    // it is still the one named here.
    XDesktop* m_activeDesktop = nullptr;
};
