/*
 * Builds windows from a table of classes and a file of XML definitions, and keeps them as children
 * of a scene's desktop. There is no list of open windows: finding, closing and showing one all
 * search the desktop for a child whose tag is the id. Create has to run first, because building
 * reads both the table and the definitions. Events go to the windows of all scenes in the cache,
 * while the other calls work on a single desktop.
 */
#include "ui/WndMgr.h"

#include "SceneTag.h"
#include "core/GlobalClient.h"
#include "core/Log.h"
#include "engine/Director.h"
#include "protocol/Actions.h"
#include "ui/XDesktop.h"
#include "ui/builder/ActivityWndHelper.h"
#include "ui/builder/WndSysHelper.h"

#include <algorithm>

bool CWndMgr::Create(std::vector<SWindowClass> classes)
{
    m_classes = std::move(classes);
    return m_definitions.LoadXmlFile("scp/window.xml");
}

engine::Ref<XDesktop> CWndMgr::CreateDesktop(engine::Scene* scene)
{
    // A new desktop is not added to the scene here. Until the caller does that, GetDesktop cannot
    // find it and a second call makes another.
    if (XDesktop* desktop = GetDesktop(scene))
        return desktop;
    return XDesktop::Create();
}

XDesktop* CWndMgr::GetDesktop(engine::Scene* scene) const
{
    if (!scene)
        scene = engine::director().runningScene();
    return scene ? scene->childByTag<XDesktop>(en_NodeIdentify_Desktop) : nullptr;
}

XWindow* CWndMgr::GetWnd(unsigned id, XDesktop* desktop) const
{
    return desktop ? desktop->childByTag<XWindow>(static_cast<int>(id)) : nullptr;
}

XWindow* CWndMgr::CreateWnd(unsigned id, XDesktop* desktop)
{
    if (!desktop)
        return nullptr;
    if (XWindow* open = GetWnd(id, desktop))
        return open;
    Log("CreateWnd = %u", id);
    return id == WndId::RollMsg ? CreateRollMsg(*desktop) : BuildWnd(id, *desktop);
}

XMainWnd* CWndMgr::BuildWnd(unsigned id, XDesktop& desktop)
{
    const auto row = std::ranges::find(m_classes, id, &SWindowClass::id);
    if (row == m_classes.end()) {
        Log("unknown window id is %d", id);
        return nullptr;
    }

    // The definition is found by the id in decimal, so id 12 takes the element with id="12". No
    // tag is set here: the window must carry its id as its tag, or GetWnd will not find it.
    const auto window = row->make(&g_WndSysHelper, &desktop, m_definitions.GetNodeByProp("id", std::to_string(id)));
    if (!window) {
        Log("window %u could not be built", id);
        return nullptr;
    }
    desktop.addChild(window);
    // Fired once the window is on the desktop, so that a listener can look it up by its id.
    FireCreateEvent(*window);
    return window;
}

XMainWnd* CWndMgr::CreateRollMsg(XDesktop& desktop)
{
    if (m_rollMsg) {
        // The member's reference keeps the window alive between the two desktops. The create event
        // is fired only when it is first built, not on a move; after a failed build the member
        // stays null and the next call tries again.
        m_rollMsg->removeFromParent(false);
        desktop.addChild(m_rollMsg);
    } else {
        m_rollMsg = BuildWnd(WndId::RollMsg, desktop);
    }
    return m_rollMsg;
}

void CWndMgr::FireCreateEvent(const XWindow& window)
{
    // The event's data is the window's tag as the raw bytes of an int32_t.
    const int32_t id = window.tag();
    if (IEventServer* events = g_GlobalClient.GetEventServer())
        events->FireResponse(AsBytes(id), Response::WndCreate, en_Src_Type_ID_Wnd, this);
}

bool CWndMgr::CloseWnd(unsigned id, XDesktop* desktop)
{
    XWindow* window = GetWnd(id, desktop);
    if (window)
        window->RemoveWindow();
    return window != nullptr;
}

bool CWndMgr::ShowWnd(unsigned id, XDesktop* desktop, int show)
{
    if (XWindow* window = GetWnd(id, desktop))
        window->setVisible(show > 0);
    return false;
}

int CWndMgr::OnEvent(unsigned id, unsigned event, const WndArg& arg)
{
    // Gathered first: a window may answer by building or dropping a scene.
    std::vector<engine::Ref<XWindow>> windows;
    for (engine::Scene* scene : m_scenes) {
        if (XWindow* window = GetWnd(id, GetDesktop(scene)))
            windows.emplace_back(window);
    }

    int result = 0;
    // The references keep every gathered window alive until its turn, even if an earlier one
    // closes it. The last answer wins: after 3 and then 0 the result is 0, as it is when no window
    // is open.
    for (XWindow* window : windows)
        result = window->OnEvent(event, arg);
    return result;
}

int CWndMgr::CreateWndWithEvent(unsigned id, unsigned event, const WndArg& arg)
{
    XWindow* window = CreateWnd(id, GetDesktop(nullptr));
    return window ? window->OnEvent(event, arg) : 0;
}

bool CWndMgr::PushSceneToCache(engine::Scene* scene)
{
    // Null is kept out because GetDesktop would take it for the running scene, whose window could
    // then get an event twice.
    if (scene)
        m_scenes.push_back(scene);
    return scene != nullptr;
}

bool CWndMgr::PopSceneFromCache(engine::Scene* scene)
{
    const auto found = std::ranges::find(m_scenes, scene);
    if (found == m_scenes.end())
        return false;
    // Removes one entry, so a scene that was pushed twice has to be popped twice.
    m_scenes.erase(found);
    return true;
}

XWindow* CWndMgr::ShowServerWnd(std::string_view xml)
{
    XDesktop* desktop = GetDesktop(nullptr);
    return desktop ? g_ActivityWndHelper.ShowWindow(*desktop, xml) : nullptr;
}
