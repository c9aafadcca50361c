/*
 * Gives feature windows their shared behaviour: touches are held back while the window is
 * disabled, long sideways drags become swipes, and a popup closes when it loses the desktop's
 * active slot. Build has to come first in a window's Create, because the calls that bind or look
 * up controls need them to exist. It also remembers the parent, through which other windows can be
 * opened, found and closed while this one is not on its desktop.
 */
#include "ui/XMainWnd.h"

#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "engine/Sprite.h"
#include "ui/DesignArea.h"
#include "ui/Paging.h"
#include "ui/Windows.h"
#include "ui/XDesktop.h"
#include "ui/builder/WndSysHelper.h"

void XMainWnd::OnActivate(bool active)
{
    if (m_popup && !active)
        DoExit();
}

bool XMainWnd::OnTouchBegan(const engine::Touch& touch)
{
    if (IsEnabled())
        return XTopWindow::OnTouchBegan(touch);
    // The touch is still claimed by the answer true, so nothing behind the disabled window gets
    // it.
    SetActiveWindow(nullptr);
    return true;
}

void XMainWnd::OnTouchMove(const engine::Touch& touch)
{
    if (IsEnabled())
        XTopWindow::OnTouchMove(touch);
}

void XMainWnd::OnTouchEnded(const engine::Touch& touch)
{
    if (!IsEnabled())
        return;
    if (const auto swipe = SSwipe::Between(DesignPoint(touch.start), DesignPoint(touch))) {
        // Runs over a copy, since a handler may bind another swipe and so reallocate the list.
        for (const auto& handler : std::vector(m_swipeHandlers))
            handler(*swipe);
    }
    XTopWindow::OnTouchEnded(touch);
}

void XMainWnd::onEnterFinished()
{
    XTopWindow::onEnterFinished();
    // This has to wait until the window is on its desktop; during Create GetDesktop has none to
    // give.
    if (XDesktop* desktop = GetDesktop(); desktop && m_popup)
        desktop->SetActiveWindow(this);
    AnnounceEnter();
}

void XMainWnd::onExitStarting()
{
    AnnounceExit();
    XTopWindow::onExitStarting();
}

bool XMainWnd::Build(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    // A window is built for the desktop that will hold it; without one there is nothing to build it for.
    if (!parent)
        return false;
    // Set before the builder runs, so that HomeDesktop already works while the controls are being
    // made. The reference is weak and does not keep the desktop alive.
    m_builtFor = parent;
    return builder && builder->CreateMainWndProperty(this, definition) && builder->CreateControls(this, definition);
}

bool XMainWnd::RepeatRow(CWndSysHelper* builder, const TiXmlElement* row, int first, int copies, float step)
{
    const XWindow* model = TryFind<XWindow>(first);
    if (!builder || !row || !model)
        return false;
    for (int copy = 1; copy <= copies; ++copy) {
        XWindow* built = builder->CreateXWindow(this, row);
        if (!built)
            return false;
        // With first 10, three copies, a step of 40 and the first row at y 200, the copies get
        // tags 11, 12 and 13 at y 160, 120 and 80. Those tags must be free in the definition. If a
        // copy fails, the ones before it stay.
        built->setTag(first + copy);
        built->setPosition({model->position().x, model->position().y - step * static_cast<float>(copy)});
    }
    return true;
}

bool XMainWnd::BindClose(const ControlPath& path)
{
    return BindClick(path, [this] { DoExit(); });
}

bool XMainWnd::CoverScreen(const ControlPath& path)
{
    const XWindow* control = Find(path);
    engine::Sprite* picture = control ? control->GetBackGroundBitmap() : nullptr;
    if (picture) {
        picture->setAnchor({});
        // The picture is placed relative to its control, so both offsets are taken off to reach
        // the corner of the design area: a control at (30, 20) in a window at (100, 50) gives
        // (-130, -70). This counts on the control being a direct child of the window. It is worked
        // out once, so a window that moves later takes the picture along.
        picture->setPosition(-control->position() - position());
        picture->setScale(kDesignWidth / picture->contentSize().width, kDesignHeight / picture->contentSize().height);
    }
    // A control without a picture still counts as success; only a missing control fails.
    return control != nullptr;
}

bool XMainWnd::MakePopup()
{
    m_popup = true;
    return true;
}

bool XMainWnd::BindSwipe(std::function<void(const SSwipe&)> handler)
{
    m_swipeHandlers.push_back(std::move(handler));
    return true;
}

bool XMainWnd::BindSwipe(const ControlPath& area, std::function<void(const SSwipe&)> handler)
{
    // The path is checked now for the answer and looked up again at each swipe, so no pointer is
    // kept to a control that may be gone by then.
    return Find(area) && BindSwipe([this, area, handler = std::move(handler)](const SSwipe& swipe) {
               const XWindow* control = TryFind(area);
               // Swipes are in design units while the hit test takes scaled points: with a scale
               // of (2, 1.5), an end at (100, 40) is tested as (200, 60).
               const engine::Point scale = DesignScale();
               if (control && control->isVisibleInTree()
                   && control->ContainsPoint({swipe.end.x * scale.x, swipe.end.y * scale.y}))
                   handler(swipe);
           });
}

bool XMainWnd::Listen(EventId response, uint8_t sourceType, Subscriptions::Handler handler)
{
    // An empty source stands for any source of the type.
    return Listen(response, sourceType, {}, std::move(handler));
}

bool XMainWnd::Listen(EventId response, uint8_t sourceType, EventSource source, Subscriptions::Handler handler)
{
    return m_subscriptions.OnResponse(response, sourceType, source, std::move(handler));
}

XWindow* XMainWnd::OpenWnd(unsigned id) const
{
    IWndMgr* windows = g_GlobalClient.GetWndMgr();
    return windows ? windows->CreateWnd(id, HomeDesktop()) : nullptr;
}

XWindow* XMainWnd::FindWnd(unsigned id) const
{
    IWndMgr* windows = g_GlobalClient.GetWndMgr();
    return windows ? windows->GetWnd(id, HomeDesktop()) : nullptr;
}

bool XMainWnd::CloseWnd(unsigned id) const
{
    IWndMgr* windows = g_GlobalClient.GetWndMgr();
    return windows && windows->CloseWnd(id, HomeDesktop());
}

int XMainWnd::NotifyWnd(unsigned id, unsigned event, const WndArg& arg)
{
    // The leading colons are needed: without them the call would find this member again and never
    // end.
    return ::NotifyWnd(id, event, arg);
}

/// A window is not on its desktop yet during Create, and no longer after it has closed itself.
XDesktop* XMainWnd::HomeDesktop() const
{
    XDesktop* desktop = GetDesktop();
    // Once the desktop is gone the weak reference gives null and so does the cast, and the window
    // manager then answers null or false.
    return desktop ? desktop : dynamic_cast<XDesktop*>(m_builtFor.get());
}
