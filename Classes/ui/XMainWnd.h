#pragma once

#include "core/events/Subscriptions.h"
#include "protocol/WndId.h"
#include "ui/XTopWindow.h"

class CWndSysHelper;
class TiXmlElement;
struct SSwipe;

/// The base of every feature window; docs/adding-a-window.md shows how to write one.
///
/// The window manager constructs a window and calls its
/// `bool Create(CWndSysHelper*, engine::Node* parent, const TiXmlElement* definition)`.
/// A disabled main window swallows touches and passes none on.
class XMainWnd : public XTopWindow {
public:
    /// The sprite sheet that the window's definition loaded.
    void SetPlistName(std::string_view name) { m_plistName = name; }
    const std::string& GetPlistName() const { return m_plistName; }

    void OnActivate(bool active) override;
    bool OnTouchBegan(const engine::Touch& touch) override;
    void OnTouchMove(const engine::Touch& touch) override;
    void OnTouchEnded(const engine::Touch& touch) override;

    void onEnterFinished() override;
    void onExitStarting() override;

protected:
    /// Applies the definition to this window and builds its controls.
    bool Build(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    /// For a list whose definition holds its first row: builds `copies` more rows from that row's element `row`,
    /// tags them `first + 1` on, and stands each `step` lower than the one before. The first row is the control
    /// tagged `first`, built by Build; without it, or when a copy cannot be built, the answer is false.
    bool RepeatRow(CWndSysHelper* builder, const TiXmlElement* row, int first, int copies, float step);

    // Like BindClick, these answer whether they succeeded, so that Create can chain them.

    /// A click on the control closes the window.
    bool BindClose(const ControlPath& path);
    /// Stretches the control's background picture over the whole design area.
    bool CoverScreen(const ControlPath& path);
    /// The window takes the desktop's active slot when it appears, and closes on a touch anywhere else.
    bool MakePopup();
    /// Calls the handler at the end of each swipe on this window, before the controls hear of the end.
    bool BindSwipe(std::function<void(const SSwipe&)> handler);
    /// The same for the swipes that end on that control.
    bool BindSwipe(const ControlPath& area, std::function<void(const SSwipe&)> handler);

    /// Hears a response for as long as the window lives, from any source of that type or from just one.
    bool Listen(EventId response, uint8_t sourceType, Subscriptions::Handler handler);
    bool Listen(EventId response, uint8_t sourceType, EventSource source, Subscriptions::Handler handler);
    /// For votes and actions, and for ending a subscription early.
    Subscriptions& GetSubscriptions() { return m_subscriptions; }

    // Other windows on this window's desktop, also from inside Create. A server's window may hold any id,
    // so the typed forms give null for a window of another class.

    /// The window with that id, built if it is not open yet.
    XWindow* OpenWnd(unsigned id) const;
    template <class T>
    T* OpenWnd(unsigned id) const
    {
        return dynamic_cast<T*>(OpenWnd(id));
    }
    /// The window with that id if it is open.
    XWindow* FindWnd(unsigned id) const;
    template <class T>
    T* FindWnd(unsigned id) const
    {
        return dynamic_cast<T*>(FindWnd(id));
    }
    bool CloseWnd(unsigned id) const;
    /// Gives an event to the window with that id, on whichever live scenes it is open.
    static int NotifyWnd(unsigned id, unsigned event, const WndArg& arg = {});

private:
    XDesktop* HomeDesktop() const;

    std::string m_plistName;
    engine::WeakRef<engine::Node> m_builtFor;
    Subscriptions m_subscriptions;
    std::vector<std::function<void(const SSwipe&)>> m_swipeHandlers;
    bool m_popup = false;
};
