// What scripts do with windows: make, show, close and tell them, the controls and layers that take touches, and the
// desktop's own touch handler.

#include "IFoldingMenu.h"
#include "ISecretaryRows.h"
#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "core/script/Binding.h"
#include "core/script/EngineAPI.h"
#include "core/script/ScriptEngine.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "protocol/Messages.h"
#include "protocol/Request.h"
#include "protocol/WndId.h"
#include "ui/XDesktop.h"
#include "ui/XWindow.h"
#include "wndevents/Activity.h"

#include <lua.hpp>

#include <memory>

using namespace binding;

namespace {

/// The window manager and the active desktop, or the code of the first that is missing.
struct SDesk {
    IWndMgr* windows = nullptr;
    XDesktop* desktop = nullptr;
    // Stays 0 only when both pointers are set, so callers test this alone before using them.
    int missing = 0;
};

// Looks both up afresh for each call, so no pointer is kept between script calls. The desktop is
// asked for only once the manager is known to exist.
SDesk Desk()
{
    SDesk desk{g_GlobalClient.GetWndMgr()};
    if (!desk.windows) {
        desk.missing = -1;
        return desk;
    }
    desk.desktop = desk.windows->GetDesktop(nullptr);
    if (!desk.desktop)
        desk.missing = -2;
    return desk;
}

/// -1 without a running scene, -2 without the layer.
int FindLayer(int tag, engine::Layer*& layer)
{
    // Without a scene the caller's pointer is left as it was, so callers must go by the result and
    // not by the pointer.
    engine::Scene* scene = engine::director().runningScene();
    if (!scene)
        return -1;
    layer = scene->childByTag<engine::Layer>(tag);
    return layer ? 1 : -2;
}

int A_IsLayerTouchEnabled(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number}))
        return Raise(state, error, "A_IsLayerTouchEnabled");
    engine::Layer* layer = nullptr;
    const int found = FindLayer(Int(state, 1), layer);
    // The negative code is tested first because the layer is null in that case. A script gets 1 or
    // 0 for a layer that was found, and -1 or -2 otherwise.
    return PushNumber(state, found < 0 ? found : layer->isTouchEnabled() ? 1 : 0);
}

int A_SetLayerTouchEnabled(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number, Arg::Number}))
        return Raise(state, error, "A_SetLayerTouchEnabled");
    engine::Layer* layer = nullptr;
    const int found = FindLayer(Int(state, 1), layer);
    // Zero and negative numbers turn touches off. The answer says whether the layer was found, not
    // which state it now has.
    if (found > 0)
        layer->setTouchEnabled(Int(state, 2) > 0);
    return PushNumber(state, found);
}

int A_IsExistWnd(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number}))
        return Raise(state, error, "A_IsExistWnd");
    const SDesk desk = Desk();
    if (desk.missing)
        return PushNumber(state, desk.missing);
    // Lua treats 0 and negative numbers as true, so a script has to compare the answer with 1
    // instead of testing it directly.
    return PushNumber(state, desk.windows->GetWnd(Int(state, 1), desk.desktop) ? 1 : 0);
}

int A_CreateWnd(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number}))
        return Raise(state, error, "A_CreateWnd");
    const SDesk desk = Desk();
    if (desk.missing)
        return PushNumber(state, desk.missing);
    // -3 follows on from Desk's -1 and -2, so the script can tell which step failed.
    return PushNumber(state, desk.windows->CreateWnd(Int(state, 1), desk.desktop) ? 1 : -3);
}

int A_CloseWnd(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number}))
        return Raise(state, error, "A_CloseWnd");
    const SDesk desk = Desk();
    if (desk.missing)
        return PushNumber(state, desk.missing);
    desk.windows->CloseWnd(Int(state, 1), desk.desktop);
    // Says that the request was handed to the manager; it doesn't tell whether such a window was
    // open.
    return PushNumber(state, 1);
}

int A_IsShowWnd(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number}))
        return Raise(state, error, "A_IsShowWnd");
    const SDesk desk = Desk();
    if (desk.missing)
        return PushNumber(state, desk.missing);
    const XWindow* window = desk.windows->GetWnd(Int(state, 1), desk.desktop);
    // A window that doesn't exist (-3) is kept apart from one that exists but is hidden (0).
    return PushNumber(state, !window ? -3 : window->isVisible() ? 1 : 0);
}

int A_ShowWnd(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number, Arg::Number}))
        return Raise(state, error, "A_ShowWnd");
    const SDesk desk = Desk();
    if (desk.missing)
        return PushNumber(state, desk.missing);
    // The manager's result isn't looked at, so 1 is answered for any window number once there is a
    // desktop.
    desk.windows->ShowWnd(Int(state, 1), desk.desktop, Int(state, 2));
    return PushNumber(state, 1);
}

int A_ShowWndControl(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number, Arg::Number, Arg::Number}))
        return Raise(state, error, "A_ShowWndControl");
    const SDesk desk = Desk();
    if (desk.missing)
        return PushNumber(state, desk.missing);
    // Each step needs the one before it, and each has its own code: -1 manager, -2 desktop, -3
    // window, -4 control. A script can thus see how far the look-up got.
    XWindow* window = desk.windows->GetWnd(Int(state, 1), desk.desktop);
    if (!window)
        return PushNumber(state, -3);
    engine::Node* control = window->childByTag(Int(state, 2));
    if (!control)
        return PushNumber(state, -4);
    control->setVisible(Int(state, 3) > 0);
    return PushNumber(state, 1);
}

/// A script gives a window two plain numbers; an event that wants more gets nothing that it can read.
int A_WndEvent(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number, Arg::Number, Arg::Number, Arg::Number}))
        return Raise(state, error, "A_WndEvent");
    // Events go through the manager without a desktop, so Desk isn't used and -1 is the only
    // failure code.
    IWndMgr* windows = g_GlobalClient.GetWndMgr();
    if (!windows)
        return PushNumber(state, -1);
    windows->OnEvent(Int(state, 1), Int(state, 2), WndArg::Numbers(Int(state, 3), Int(state, 4)));
    return PushNumber(state, 1);
}

int A_SendMsgCallActivityLotteryWnd(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {}))
        return Raise(state, error, "A_SendMsgCallActivityLotteryWnd");
    const SDesk desk = Desk();
    // Desk's codes are moved up by one here: no manager gives 0 and no desktop gives -1, which
    // leaves -2 for a window that couldn't be made. Scripts can't read this answer like those of
    // the other window calls.
    if (desk.missing)
        return PushNumber(state, desk.missing + 1);
    // The window has to exist before the event below is sent to it.
    if (!desk.windows->CreateWnd(WndId::ActivityLottery, desk.desktop))
        return PushNumber(state, -2);
    desk.windows->OnEvent(WndId::ActivityLottery, LotteryEvent::AskState, WndArg::Numbers(0, 0));
    return PushNumber(state, 1);
}

int A_ReorderWnd(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number}))
        return Raise(state, error, "A_ReorderWnd");
    g_GlobalClient.ReorderWnd(Int(state, 1));
    // Pushes no result, so a script that assigns the call gets nil.
    return 0;
}

int A_SetMenuWndScale(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number}))
        return Raise(state, error, "A_SetMenuWndScale");
    // The code can be ignored because the desktop is null whenever Desk reports something missing.
    XDesktop* desktop = Desk().desktop;
    // Only exactly 1 passes true; 0, 2 and -1 all pass false.
    if (auto* menu = desktop ? desktop->childByTag<IFoldingMenu>(WndId::Menu) : nullptr)
        menu->DoIconScaleMove(Int(state, 1) == 1);
    return 0;
}

int A_SendMsgCallHunterWnd(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {}))
        return Raise(state, error, "A_SendMsgCallHunterWnd");
    const SDesk desk = Desk();
    // Makes the window but keeps it out of sight for now. Without a desktop both steps are
    // skipped.
    if (!desk.missing)
        desk.windows->CreateWnd(WndId::Hunter, desk.desktop);
    if (!desk.missing)
        desk.windows->ShowWnd(WndId::Hunter, desk.desktop, false);
    // Both requests go out even when the window couldn't be made.
    SendToScene(MainId::Sort, SortMsg::AskHunting);
    SendRequest(Request::AskReport, static_cast<int>(ReportMsg::BuyHuntTimesNeedGold));
    return 0;
}

/// The script's function for the desktop's touches, kept in the interpreter's registry.
int RegisterTouchFunction(lua_State* state, XDesktop& desktop, bool swallows, int priority)
{
    // luaL_ref pops the value on top of the stack, so a copy is pushed and the script's own
    // arguments stay where they are.
    lua_pushvalue(state, 1);
    const int function = luaL_ref(state, LUA_REGISTRYINDEX);
    // Remembered because the reference number means something only in the interpreter that issued
    // it.
    CScriptEngine* engine = CScriptEngine::Running();
    struct SUnref {
        lua_State* state;
        int function;
        CScriptEngine* engine;
        // Gives the reference back only while the same engine is running; after a change of engine
        // the saved Lua state may already be closed and must not be touched.
        ~SUnref()
        {
            if (CScriptEngine::Running() == engine)
                luaL_unref(state, LUA_REGISTRYINDEX, function);
        }
    };
    // The handler may be copied, so its copies share one reference, which is given back when the
    // last copy goes. Freeing it per copy would release the same number twice.
    const std::shared_ptr<SUnref> keep(new SUnref{state, function, engine});
    desktop.RegisterScriptTouchHandler(
        [keep](std::string_view phase, engine::Point point) {
            // Checked on each touch as well: once another engine runs, or none, the handler
            // answers false and no Lua code is called.
            CScriptEngine* running = CScriptEngine::Running();
            return running == keep->engine && running->CallTouchHandler(keep->function, phase, point);
        },
        priority, swallows);
    return 1;
}

int A_RegisterDesktopScriptTouchHandler(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Function, Arg::Boolean, Arg::Number, Arg::Boolean}))
        return Raise(state, error, "A_RegisterDesktopScriptTouchHandler");
    const SDesk desk = Desk();
    if (desk.missing)
        return PushNumber(state, desk.missing);
    // The script gives the priority third and the swallow flag fourth, the reverse of the order
    // taken here. The function must be argument 1, where RegisterTouchFunction looks for it.
    RegisterTouchFunction(state, *desk.desktop, lua_toboolean(state, 4), Int(state, 3));
    return PushNumber(state, 1);
}

int A_UnRegisterDesktopScriptTouchHandler(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {}))
        return Raise(state, error, "A_UnRegisterDesktopScriptTouchHandler");
    const SDesk desk = Desk();
    if (desk.missing)
        return PushNumber(state, desk.missing);
    // The script function itself is let go when the desktop drops the last copy of the handler.
    desk.desktop->UnregisterScriptTouchHandler();
    return PushNumber(state, 1);
}

/// The index is a number, or a text that holds one. Nil while the secretary window is not on the desktop.
int A_AddBtnContainerToWndWithIndex(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::String}))
        return Raise(state, error, "A_AddBtnContainerToWndWithIndex");
    XDesktop* desktop = Desk().desktop;
    auto* secretary = desktop ? desktop->childByTag<ISecretaryRows>(WndId::Secretary) : nullptr;
    return engine_api::PushNode(state, secretary ? secretary->addBtnContainerToWndWithIndex(Int(state, 1)) : nullptr);
}

int A_SetWndEnable(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Node, Arg::Number}))
        return Raise(state, error, "A_SetWndEnable");
    // The cast also gives null for a null node, so a missing node and one that isn't a window are
    // both passed over silently. Any nonzero number enables, so -1 enables a window here but turns
    // a layer's touches off.
    if (auto* window = dynamic_cast<XWindow*>(engine_api::ToNode(state, 1)))
        window->SetWndTraits(WndTraits::Enabled, Int(state, 2) != 0);
    return 0;
}

} // namespace

int tolua_WindowAPI_open(lua_State* state)
{
    // A function becomes callable from scripts through its row here, under the quoted name. The
    // name given to Raise is typed separately, so a renamed function needs both changed.
    Register(state, {
                        {"A_IsLayerTouchEnabled", A_IsLayerTouchEnabled},
                        {"A_SetLayerTouchEnabled", A_SetLayerTouchEnabled},
                        {"A_IsExistWnd", A_IsExistWnd},
                        {"A_CreateWnd", A_CreateWnd},
                        {"A_CloseWnd", A_CloseWnd},
                        {"A_IsShowWnd", A_IsShowWnd},
                        {"A_ShowWnd", A_ShowWnd},
                        {"A_ShowWndControl", A_ShowWndControl},
                        {"A_WndEvent", A_WndEvent},
                        {"A_SendMsgCallActivityLotteryWnd", A_SendMsgCallActivityLotteryWnd},
                        {"A_ReorderWnd", A_ReorderWnd},
                        {"A_SetMenuWndScale", A_SetMenuWndScale},
                        {"A_SendMsgCallHunterWnd", A_SendMsgCallHunterWnd},
                        {"A_RegisterDesktopScriptTouchHandler", A_RegisterDesktopScriptTouchHandler},
                        {"A_UnRegisterDesktopScriptTouchHandler", A_UnRegisterDesktopScriptTouchHandler},
                        {"A_AddBtnContainerToWndWithIndex", A_AddBtnContainerToWndWithIndex},
                        {"A_SetWndEnable", A_SetWndEnable},
                    });
    return 1;
}
