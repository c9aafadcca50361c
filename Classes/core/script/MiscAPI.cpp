#include "IColdTimePart.h"
#include "IFoldingMenu.h"
#include "IInteractClient.h"
#include "IMapItem.h"
#include "ISecretaryRows.h"
#include "IWndMgr.h"
#include "WndId.h"
#include "core/DataArchive.h"
#include "core/GlobalClient.h"
#include "core/Log.h"
#include "core/SoundUtil.h"
#include "core/net/Send.h"
#include "core/script/Binding.h"
#include "core/script/EngineAPI.h"
#include "core/script/ScriptEngine.h"
#include "core/sdk/PlatformSdk.h"
#include "core/text/Gbk.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "protocol/Messages.h"
#include "protocol/Request.h"
#include "ui/DesignArea.h"
#include "ui/XDesktop.h"
#include "ui/XWindow.h"
#include "wndevents/Activity.h"
#include "wndevents/Feedback.h"
#include "world/Lord.h"
#include "world/city/RobotMapItem.h"
#include "world/maps/MapState.h"

#include <lua.hpp>

using namespace binding;

namespace {

/// The text converted last, which a script may read until the next conversion.
std::string g_strUTF;
std::string g_strGB;

/// Where a script's walker stands among the city map's items.
constexpr int kWalkerZOrder = 2;
/// Of a task NPC's width, the part that a guide's frame takes in.
constexpr float kNpcFrameWidth = 0.8f;

XDesktop* ActiveDesktop()
{
    IWndMgr* windows = g_GlobalClient.GetWndMgr();
    return windows ? windows->GetDesktop(nullptr) : nullptr;
}

/// The window manager and the active desktop, or the code of the first that is missing.
struct SDesk {
    IWndMgr* windows = nullptr;
    XDesktop* desktop = nullptr;
    int missing = 0;
};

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

int A_LoadScript(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::String}))
        return Raise(state, error, "A_LoadScript");
    CScriptEngine* engine = CScriptEngine::Running();
    if (!engine)
        return PushNumber(state, -1);
    engine->RunFile(std::string(String(state, 1)));
    return PushNumber(state, 1);
}

int A_LogMsg(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::String}))
        return Raise(state, error, "A_LogMsg");
    Log("%s", ToUtf8(String(state, 1)));
    return PushNumber(state, 1);
}

template <class T>
std::optional<T> ReadArchive(lua_State* state)
{
    CDataArchive* archive = Handles().Archive(Int(state, 1));
    return archive ? archive->Read<T>() : std::nullopt;
}

int A_ReadContext_Thing(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number}))
        return Raise(state, error, "A_ReadContext_Thing");
    const auto uid = ReadArchive<Uid>(state);
    return PushNumber(state, uid ? Handles().OfThing(g_GlobalClient.GetThingByUID(*uid)) : 0);
}

template <class T>
int ReadNumber(lua_State* state, const char* function)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number}))
        return Raise(state, error, function);
    const auto value = ReadArchive<T>(state);
    return PushNumber(state, value ? static_cast<double>(*value) : -1);
}

int A_ReadContext_int(lua_State* state)
{
    return ReadNumber<int32_t>(state, "A_ReadContext_int");
}

int A_ReadContext_word(lua_State* state)
{
    return ReadNumber<uint16_t>(state, "A_ReadContext_word");
}

int A_ReadContext_char(lua_State* state)
{
    return ReadNumber<uint8_t>(state, "A_ReadContext_char");
}

/// -1 without a running scene, -2 without the layer.
int FindLayer(int tag, engine::Layer*& layer)
{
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
    return PushNumber(state, found < 0 ? found : layer->isTouchEnabled() ? 1 : 0);
}

int A_SetLayerTouchEnabled(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number, Arg::Number}))
        return Raise(state, error, "A_SetLayerTouchEnabled");
    engine::Layer* layer = nullptr;
    const int found = FindLayer(Int(state, 1), layer);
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
    XWindow* window = desk.windows->GetWnd(Int(state, 1), desk.desktop);
    if (!window)
        return PushNumber(state, -3);
    engine::Node* control = window->childByTag(Int(state, 2));
    if (!control)
        return PushNumber(state, -4);
    control->setVisible(Int(state, 3) > 0);
    return PushNumber(state, 1);
}

int A_SendInteractData(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::String}))
        return Raise(state, error, "A_SendInteractData");
    const std::string_view request = String(state, 1);
    if (request.empty())
        return PushNumber(state, -1);
    IInteractClient* interact = g_GlobalClient.GetInteractClient();
    if (!interact)
        return PushNumber(state, -2);
    interact->RequestUrl(request);
    return PushNumber(state, 1);
}

int A_GB_TO_UTF(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::String}))
        return Raise(state, error, "A_GB_TO_UTF");
    g_strUTF = ToUtf8(String(state, 1));
    return PushString(state, g_strUTF);
}

int A_UTF_TO_GB(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::String}))
        return Raise(state, error, "A_UTF_TO_GB");
    g_strGB = ToGbk(String(state, 1));
    return PushString(state, g_strGB);
}

/// A script gives a window two plain numbers; an event that wants more gets nothing that it can read.
int A_WndEvent(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number, Arg::Number, Arg::Number, Arg::Number}))
        return Raise(state, error, "A_WndEvent");
    IWndMgr* windows = g_GlobalClient.GetWndMgr();
    if (!windows)
        return PushNumber(state, -1);
    windows->OnEvent(Int(state, 1), Int(state, 2), WndArg::Numbers(Int(state, 3), Int(state, 4)));
    return PushNumber(state, 1);
}

int A_SetFigthMode(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number}))
        return Raise(state, error, "A_SetFigthMode");
    g_iFightMode = Int(state, 1);
    return PushNumber(state, 1);
}

int A_PreloadBGMusic(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number}))
        return Raise(state, error, "A_PreloadBGMusic");
    g_SoundUtil.PreloadBackgroundMusic(Int(state, 1));
    return PushNumber(state, 1);
}

int A_PreloadEffectMusic(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number}))
        return Raise(state, error, "A_PreloadEffectMusic");
    g_SoundUtil.PreloadEffectMusic(Int(state, 1));
    return PushNumber(state, 1);
}

int A_AllMusicEnd(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {}))
        return Raise(state, error, "A_AllMusicEnd");
    g_SoundUtil.End();
    return PushNumber(state, 1);
}

int A_StopBGMusic(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {}))
        return Raise(state, error, "A_StopBGMusic");
    g_SoundUtil.StopBGMusic(true);
    return PushNumber(state, 1);
}

int A_UnLoadEffectMusic(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number}))
        return Raise(state, error, "A_UnLoadEffectMusic");
    g_SoundUtil.UnloadEffectMusic(Int(state, 1));
    return PushNumber(state, 1);
}

int A_PlayBGMusic(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number, Arg::Number}))
        return Raise(state, error, "A_PlayBGMusic");
    g_SoundUtil.PlayBGMusic(Int(state, 1), Int(state, 2) != 0);
    return PushNumber(state, 1);
}

int A_PlayEffectMusic(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number, Arg::Number}))
        return Raise(state, error, "A_PlayEffectMusic");
    g_SoundUtil.PlayEffectMusic(Int(state, 1), Int(state, 2) != 0);
    return PushNumber(state, 1);
}

int A_FloatMsg(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number, Arg::String, Arg::Number}))
        return Raise(state, error, "A_FloatMsg");
    g_GlobalClient.FloatMsg(Int(state, 1), String(state, 2), Int(state, 3));
    return PushNumber(state, 1);
}

int A_SetExpedtionData(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number, Arg::Number}))
        return Raise(state, error, "A_SetExpedtionData");
    g_ExpedtionData.cityId = Int(state, 1);
    g_ExpedtionData.gateId = Int(state, 2);
    g_ExpeditionUnlockData.newCityId = 0;
    g_ExpeditionUnlockData.lastCityId = 0;
    return 0;
}

int A_GetColdInfoByID(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number}))
        return Raise(state, error, "A_GetColdInfoByID");
    if (!Lord())
        return 0;
    const auto* part = LordPart<IColdTimePart>();
    const SColdTimeClientContext* cold = part ? part->GetColdInfo(Int(state, 1)) : nullptr;
    if (!cold)
        return PushNumber(state, 0);
    lua_pushnumber(state, 1);
    lua_pushnumber(state, cold->timeLeft);
    lua_pushnumber(state, cold->state);
    return 3;
}

int A_SendMsgCallActivityLotteryWnd(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {}))
        return Raise(state, error, "A_SendMsgCallActivityLotteryWnd");
    const SDesk desk = Desk();
    if (desk.missing)
        return PushNumber(state, desk.missing + 1);
    if (!desk.windows->CreateWnd(WndId::ActivityLottery, desk.desktop))
        return PushNumber(state, -2);
    desk.windows->OnEvent(WndId::ActivityLottery, LotteryEvent::AskState, WndArg::Numbers(0, 0));
    return PushNumber(state, 1);
}

int A_SetIsTaskLoadArea(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number}))
        return Raise(state, error, "A_SetIsTaskLoadArea");
    g_GlobalClient.SetIsTaskLoadArea(Int(state, 1));
    return 0;
}

int A_ReorderWnd(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number}))
        return Raise(state, error, "A_ReorderWnd");
    g_GlobalClient.ReorderWnd(Int(state, 1));
    return 0;
}

int A_GetNpcPosByID(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number}))
        return Raise(state, error, "A_GetNpcPosByID");
    const int npcId = Int(state, 1);
    const engine::Node* map = g_GlobalClient.GetMapNode();
    if (!map)
        return PushNumber(state, -1);
    for (const auto& child : map->children()) {
        const auto* item = dynamic_cast<const IMapItem*>(child.get());
        const IMapThing* thing = item ? item->GetData() : nullptr;
        if (!thing || thing->GetThingClass()->GetThingClass() != en_ThingTaskNpc
            || thing->GetPropNum(en_Creature_PropID_NPCID) != npcId)
            continue;
        const engine::Size size = item->contentSize();
        const engine::Point at = item->position();
        const engine::Point anchor = item->anchor();
        const float scale = map->scale();
        const engine::Size visible = engine::director().visibleSize();
        const float left = at.x - anchor.x * size.width;
        const float bottom = at.y - anchor.y * size.height;
        const float across = visible.width / kDesignWidth;
        const float up = visible.height / kDesignHeight;
        lua_pushnumber(state, (map->position().x / scale + left) * scale / across);
        lua_pushnumber(state, bottom * scale / up);
        lua_pushnumber(state, size.width * kNpcFrameWidth * scale / across);
        lua_pushnumber(state, scale * size.height / up);
        return 4;
    }
    return PushNumber(state, -1);
}

int A_SetMenuWndScale(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number}))
        return Raise(state, error, "A_SetMenuWndScale");
    XDesktop* desktop = ActiveDesktop();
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
    if (!desk.missing)
        desk.windows->CreateWnd(WndId::Hunter, desk.desktop);
    if (!desk.missing)
        desk.windows->ShowWnd(WndId::Hunter, desk.desktop, false);
    SendToScene(MainId::Sort, SortMsg::AskHunting);
    SendRequest(Request::AskReport, static_cast<int>(ReportMsg::BuyHuntTimesNeedGold));
    return 0;
}

int A_RunSuccessActionNode(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {}))
        return Raise(state, error, "A_RunSuccessActionNode");
    g_GlobalClient.RunAnimation(AnimationEvent::TaskDone);
    return 0;
}

/// The script's function for the desktop's touches, kept in the interpreter's registry.
int RegisterTouchFunction(lua_State* state, XDesktop& desktop, bool swallows, int priority)
{
    lua_pushvalue(state, 1);
    const int function = luaL_ref(state, LUA_REGISTRYINDEX);
    CScriptEngine* engine = CScriptEngine::Running();
    struct SUnref {
        lua_State* state;
        int function;
        CScriptEngine* engine;
        ~SUnref()
        {
            if (CScriptEngine::Running() == engine)
                luaL_unref(state, LUA_REGISTRYINDEX, function);
        }
    };
    const std::shared_ptr<SUnref> keep(new SUnref{state, function, engine});
    desktop.RegisterScriptTouchHandler(
        [keep](std::string_view phase, engine::Point point) {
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
    desk.desktop->UnregisterScriptTouchHandler();
    return PushNumber(state, 1);
}

/// The index is a number, or a text that holds one. Nil while the secretary window is not on the desktop.
int A_AddBtnContainerToWndWithIndex(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::String}))
        return Raise(state, error, "A_AddBtnContainerToWndWithIndex");
    XDesktop* desktop = ActiveDesktop();
    auto* secretary = desktop ? desktop->childByTag<ISecretaryRows>(WndId::Secretary) : nullptr;
    return engine_api::PushNode(state, secretary ? secretary->addBtnContainerToWndWithIndex(Int(state, 1)) : nullptr);
}

int A_SetWndEnable(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Node, Arg::Number}))
        return Raise(state, error, "A_SetWndEnable");
    if (auto* window = dynamic_cast<XWindow*>(engine_api::ToNode(state, 1)))
        window->SetWndTraits(WndTraits::Enabled, Int(state, 2) != 0);
    return 0;
}

int A_NodeToLabelTTF(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Node}))
        return Raise(state, error, "A_NodeToLabelTTF");
    if (!engine_api::PushNodeAs(state, engine_api::ToNode(state, 1), "CCLabelTTF"))
        lua_pushnil(state);
    return 1;
}

/// Gives the object as that class only when it is one; anything else gives nothing.
int A_TypeCast(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::String, Arg::Any}))
        return Raise(state, error, "A_TypeCast");
    return engine_api::PushNodeAs(state, engine_api::ToNode(state, 2), String(state, 1)) ? 1 : 0;
}

int A_ConvertIntToObject(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::String, Arg::Number}))
        return Raise(state, error, "A_ConvertIntToObject");
    return engine_api::PushNodeAs(state, Handles().Node(Int(state, 2)), String(state, 1)) ? 1 : 0;
}

int A_RequestThirdPartyPay(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {}))
        return Raise(state, error, "A_RequestThirdPartyPay");
    RequestThirdPartyPay();
    return PushNumber(state, 1);
}

int A_CreateRobotMapItem(lua_State* state)
{
    // The scale and the height may be left out: the arguments then start one later, or end one sooner.
    const int first = lua_type(state, 1) == LUA_TNUMBER ? 2 : 1;
    tolua_Error error;
    const bool fine =
        first == 2
            ? Check(state, error,
                    {Arg::Number, Arg::Point, Arg::String, Arg::Number, Arg::Number, Arg::Number, Arg::Point,
                     Arg::OptionalNumber})
            : Check(state, error,
                    {Arg::Point, Arg::String, Arg::Number, Arg::Number, Arg::Number, Arg::Point, Arg::OptionalNumber});
    if (!fine)
        return Raise(state, error, "A_CreateRobotMapItem");
    const float scale = first == 2 ? Float(state, 1) : 1.0f;
    const engine::Point anchor = engine_api::ToPoint(state, first);
    const std::string name(String(state, first + 1));
    const int look = Int(state, first + 2);
    const int figure = Int(state, first + 3);
    const bool flip = Int(state, first + 4) != 0;
    const engine::Point at = engine_api::ToPoint(state, first + 5);
    const float height = Float(state, first + 6, 140);

    const auto walker = CRobotMapItem::Create(scale, anchor, height, name, flip);
    engine::Node* map = g_GlobalClient.GetMapNode();
    if (!walker || !map)
        return PushNumber(state, 0);
    walker->SetAction(figure, look);
    walker->setPosition(at);
    map->addChild(walker, kWalkerZOrder);
    return PushNumber(state, Handles().OfNode(walker));
}

CRobotMapItem* Walker(lua_State* state)
{
    return Handles().NodeAs<CRobotMapItem>(Int(state, 1));
}

int A_PushRobotPath(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number, Arg::Point, Arg::Number}))
        return Raise(state, error, "A_PushRobotPath");
    if (CRobotMapItem* walker = Walker(state))
        walker->PushPath(engine_api::ToPoint(state, 2), Float(state, 3));
    return 0;
}

int A_RobotRun(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number}))
        return Raise(state, error, "A_RobotRun");
    if (CRobotMapItem* walker = Walker(state))
        walker->RunPath();
    return 0;
}

int A_PushRobotTalk(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number, Arg::String}))
        return Raise(state, error, "A_PushRobotTalk");
    CRobotMapItem* walker = Walker(state);
    if (walker && !String(state, 2).empty())
        walker->PushTalk(String(state, 2));
    return 0;
}

int A_RobotTalk(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number, Arg::OptionalNumber, Arg::OptionalNumber, Arg::OptionalNumber}))
        return Raise(state, error, "A_RobotTalk");
    if (CRobotMapItem* walker = Walker(state))
        walker->Talk(Float(state, 2, 20), Float(state, 3, 5), Float(state, 4, 150));
    return 0;
}

int A_GetFullBodySprite(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number}))
        return Raise(state, error, "A_GetFullBodySprite");
    return engine_api::PushNodeAs(state, g_GlobalClient.GetHeroFullBodySprite(Int(state, 1)), "CCSprite") ? 1 : 0;
}

} // namespace

int tolua_MiscAPI_open(lua_State* state)
{
    Register(state, {
                        {"A_LoadScript", A_LoadScript},
                        {"A_LogMsg", A_LogMsg},
                        {"A_ReadContext_Thing", A_ReadContext_Thing},
                        {"A_ReadContext_int", A_ReadContext_int},
                        {"A_ReadContext_word", A_ReadContext_word},
                        {"A_ReadContext_char", A_ReadContext_char},
                        {"A_IsLayerTouchEnabled", A_IsLayerTouchEnabled},
                        {"A_SetLayerTouchEnabled", A_SetLayerTouchEnabled},
                        {"A_IsExistWnd", A_IsExistWnd},
                        {"A_CreateWnd", A_CreateWnd},
                        {"A_CloseWnd", A_CloseWnd},
                        {"A_IsShowWnd", A_IsShowWnd},
                        {"A_ShowWnd", A_ShowWnd},
                        {"A_ShowWndControl", A_ShowWndControl},
                        {"A_RegisterDesktopScriptTouchHandler", A_RegisterDesktopScriptTouchHandler},
                        {"A_UnRegisterDesktopScriptTouchHandler", A_UnRegisterDesktopScriptTouchHandler},
                        {"A_SendInteractData", A_SendInteractData},
                        {"A_GB_TO_UTF", A_GB_TO_UTF},
                        {"A_UTF_TO_GB", A_UTF_TO_GB},
                        {"A_WndEvent", A_WndEvent},
                        {"A_SetFigthMode", A_SetFigthMode},
                        {"A_PreloadBGMusic", A_PreloadBGMusic},
                        {"A_PreloadEffectMusic", A_PreloadEffectMusic},
                        {"A_AllMusicEnd", A_AllMusicEnd},
                        {"A_PlayBGMusic", A_PlayBGMusic},
                        {"A_PlayEffectMusic", A_PlayEffectMusic},
                        {"A_StopBGMusic", A_StopBGMusic},
                        {"A_UnLoadEffectMusic", A_UnLoadEffectMusic},
                        {"A_FloatMsg", A_FloatMsg},
                        {"A_SetExpedtionData", A_SetExpedtionData},
                        {"A_AddBtnContainerToWndWithIndex", A_AddBtnContainerToWndWithIndex},
                        {"A_GetColdInfoByID", A_GetColdInfoByID},
                        {"A_SendMsgCallActivityLotteryWnd", A_SendMsgCallActivityLotteryWnd},
                        {"A_SetIsTaskLoadArea", A_SetIsTaskLoadArea},
                        {"A_ReorderWnd", A_ReorderWnd},
                        {"A_GetNpcPosByID", A_GetNpcPosByID},
                        {"A_SetWndEnable", A_SetWndEnable},
                        {"A_SetMenuWndScale", A_SetMenuWndScale},
                        {"A_SendMsgCallHunterWnd", A_SendMsgCallHunterWnd},
                        {"A_NodeToLabelTTF", A_NodeToLabelTTF},
                        {"A_TypeCast", A_TypeCast},
                        {"A_ConvertIntToObject", A_ConvertIntToObject},
                        {"A_RunSuccessActionNode", A_RunSuccessActionNode},
                        {"A_RequestThirdPartyPay", A_RequestThirdPartyPay},
                        {"A_CreateRobotMapItem", A_CreateRobotMapItem},
                        {"A_PushRobotPath", A_PushRobotPath},
                        {"A_RobotRun", A_RobotRun},
                        {"A_PushRobotTalk", A_PushRobotTalk},
                        {"A_RobotTalk", A_RobotTalk},
                        {"A_GetFullBodySprite", A_GetFullBodySprite},
                    });
    return 1;
}
