/*
 * Leads each touch to one receiver. The start of a touch picks the window under it and makes that
 * the active one, and the later phases go to the active window. A touch that starts on no window
 * goes to the script's handler, if there is one, which gets the later phases only if it answered
 * true. The desktop also enters itself with the window manager for as long as it lives, unless a
 * newer one takes its place.
 */
#include "ui/XDesktop.h"

#include "IWndMgr.h"
#include "SceneTag.h"
#include "core/GlobalClient.h"
#include "engine/Director.h"
#include "protocol/WndId.h"
#include "ui/scene/SceneLayer.h"

XDesktop::XDesktop()
{
    StretchOverScreen(*this);
    setTag(en_NodeIdentify_Desktop);
    setTouchPriority(TouchPriority::Desktop);
    setTouchEnabled(true);

    if (IWndMgr* windows = g_GlobalClient.GetWndMgr())
        windows->SetActiveDesktop(this);
}

XDesktop::~XDesktop()
{
    // The next scene's desktop may be constructed before this one is destroyed; clearing without
    // the comparison would wipe out the newer entry.
    if (IWndMgr* windows = g_GlobalClient.GetWndMgr(); windows && windows->GetActiveDesktop() == this)
        windows->SetActiveDesktop(nullptr);
}

engine::Ref<XDesktop> XDesktop::Create()
{
    return engine::make<XDesktop>();
}

void XDesktop::attachChild(engine::Node& child, int zOrder, int tag)
{
    // Any other child is ignored without an error and stays off the desktop.
    if (const auto* window = dynamic_cast<XWindow*>(&child); window && window->IsMainWindow())
        Layer::attachChild(child, zOrder, tag);
}

void XDesktop::onEnter()
{
    Layer::onEnter();

    // The hero window is slow to build, so the scenes that offer it have it ready and hidden.
    const engine::Scene* scene = engine::director().runningScene();
    if (!scene || (scene->tag() != en_NodeIdentify_GameScene && scene->tag() != en_NodeIdentify_ExpedtionScene))
        return;
    // If the desktop already holds this window, CreateWnd returns that one, and it is hidden as
    // well.
    if (XWindow* hero = g_GlobalClient.GetWndMgr()->CreateWnd(WndId::HeroAttr, this))
        hero->setVisible(false);
}

XWindow* XDesktop::SetActiveWindow(XWindow* window)
{
    // A control inside a window cannot take the slot; the call changes nothing and returns the
    // current holder.
    if (window && !window->IsMainWindow())
        return m_activeWindow;
    return XWindow::HandOverActiveSlot(m_activeWindow, window);
}

XWindow* XDesktop::ItemForTouch(const engine::Touch& touch) const
{
    return XWindow::HitChildOf(*this, touch.location);
}

void XDesktop::RegisterScriptTouchHandler(ScriptTouchHandler handler, int priority, bool swallows)
{
    m_scriptTouch = std::move(handler);
    setTouchPriority(priority);
    setSwallowsTouches(swallows);
}

bool XDesktop::onTouchBegan(const engine::Touch& touch)
{
    XWindow* target = ItemForTouch(touch);
    // Also done with null, so a touch on empty space takes the slot from its holder, which is what
    // closes a popup.
    SetActiveWindow(target);
    m_scriptTouching = false;
    if (!target && m_scriptTouch) {
        // A copy is called, because the handler may replace or unregister itself while it runs and
        // would otherwise destroy the function being executed.
        const ScriptTouchHandler handler = m_scriptTouch;
        return m_scriptTouching = handler("began", touch.location);
    }
    return target && target->OnTouchBegan(touch);
}

void XDesktop::onTouchMoved(const engine::Touch& touch)
{
    if (m_scriptTouching && m_scriptTouch) {
        const ScriptTouchHandler handler = m_scriptTouch;
        handler("moved", touch.location);
        return;
    }
    if (!m_activeWindow)
        return;
    // Worked out before the window hears of the move, since it may shift or close in answer. It
    // still gets this move and then loses the slot, so the rest of the touch does not reach it
    // even if the finger comes back.
    const bool left = ItemForTouch(touch) != m_activeWindow;
    m_activeWindow->OnTouchMove(touch);
    if (left)
        SetActiveWindow(nullptr);
}

void XDesktop::onTouchEnded(const engine::Touch& touch)
{
    // The flag is read and cleared first, so the script's touch ends here even if the handler was
    // unregistered midway.
    if (std::exchange(m_scriptTouching, false) && m_scriptTouch) {
        const ScriptTouchHandler handler = m_scriptTouch;
        handler("ended", touch.location);
        return;
    }
    if (m_activeWindow)
        m_activeWindow->OnTouchEnded(touch);
}

void XDesktop::onTouchCancelled(const engine::Touch& touch)
{
    if (std::exchange(m_scriptTouching, false) && m_scriptTouch) {
        const ScriptTouchHandler handler = m_scriptTouch;
        handler("cancelled", touch.location);
        return;
    }
    if (m_activeWindow)
        m_activeWindow->OnTouchCancelled(touch);
}
