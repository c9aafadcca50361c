/*
 * Gives scripts a set of global functions for loading, logging, reading archives, converting text,
 * sound, map lookups, node casts and city walkers. Each one checks its arguments before it uses
 * them, raises a script error under its own name when they don't fit, and returns how many results
 * it left for the script. Objects cross over either as handle numbers, where 0 stands for none, or
 * as typed nodes pushed by engine_api. A handle whose object is gone reads as null, and the
 * functions then answer with a failure value or do nothing. tolua_MiscAPI_open makes them known to
 * the interpreter.
 */
#include "IColdTimePart.h"
#include "IInteractClient.h"
#include "IMapItem.h"
#include "core/DataArchive.h"
#include "core/GlobalClient.h"
#include "core/Log.h"
#include "core/SoundUtil.h"
#include "core/script/Binding.h"
#include "core/script/EngineAPI.h"
#include "core/script/ScriptEngine.h"
#include "core/sdk/PlatformSdk.h"
#include "core/text/Gbk.h"
#include "engine/Director.h"
#include "ui/DesignArea.h"
#include "wndevents/Feedback.h"
#include "world/Lord.h"
#include "world/city/RobotMapItem.h"
#include "world/maps/MapState.h"

#include <lua.hpp>

using namespace binding;

namespace {

/// The text converted last, which a script may read until the next conversion.
std::string g_strUTF;
// The same for the other direction. The two are kept apart so that a conversion one way leaves the
// last text of the other way readable.
std::string g_strGB;

/// Where a script's walker stands among the city map's items.
constexpr int kWalkerZOrder = 2;
/// Of a task NPC's width, the part that a guide's frame takes in.
constexpr float kNpcFrameWidth = 0.8f;

// Answers -1 only when no engine runs. The 1 means that the file was handed to RunFile, whose own
// result is not passed on: a missing file and a script error, which the engine logs, give 1 as
// well.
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
    // The script's text goes in as an argument and not as the format, so a percent sign in it is
    // printed as it is. It is converted because scripts work in GBK while the log gets UTF-8.
    Log("%s", ToUtf8(String(state, 1)));
    return PushNumber(state, 1);
}

// Takes the archive from the handle in argument 1, so the caller must have checked that argument
// first. An unknown or forgotten handle, or one of another kind, gives nullopt just as a failed
// read does, and callers can't tell these apart.
template <class T>
std::optional<T> ReadArchive(lua_State* state)
{
    CDataArchive* archive = Handles().Archive(Int(state, 1));
    return archive ? archive->Read<T>() : std::nullopt;
}

// Reads a uid and answers with a handle to the thing that bears it now. The script gets 0 when the
// archive is gone, when the read fails, and also when the client knows no thing of that uid, since
// OfThing turns null into 0.
int A_ReadContext_Thing(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number}))
        return Raise(state, error, "A_ReadContext_Thing");
    const auto uid = ReadArchive<Uid>(state);
    return PushNumber(state, uid ? Handles().OfThing(g_GlobalClient.GetThingByUID(*uid)) : 0);
}

// Shared body of the three number readers; `function` is only the name shown in the error. A
// failed read gives -1. For the unsigned types that can't be mistaken for data, but an int32_t
// that was stored as -1 looks the same to the script as a failure.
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

// Unsigned, so the script sees 0 to 65535, and -1 means only that nothing was read.
int A_ReadContext_word(lua_State* state)
{
    return ReadNumber<uint16_t>(state, "A_ReadContext_word");
}

// Despite the name the byte is read as unsigned: 0xFF arrives as 255, which keeps -1 free for a
// failed read.
int A_ReadContext_char(lua_State* state)
{
    return ReadNumber<uint8_t>(state, "A_ReadContext_char");
}

// Three answers for the script: -1 for an empty request, -2 when there is no interact client, 1
// once the request was passed on. The 1 says nothing about a reply.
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

// Scripts call this by the spelling in the table at the end, so the string there must stay as it
// is even if the C++ function is renamed.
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
    // The second argument is a flag passed as a number: 0 is false, any other integer true. The
    // same holds for A_PlayEffectMusic.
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
    // Unlike in A_LogMsg, the text is passed on in the script's own encoding, without conversion.
    g_GlobalClient.FloatMsg(Int(state, 1), String(state, 2), Int(state, 3));
    return PushNumber(state, 1);
}

// Sets the city and the gate together and returns no value to the script.
int A_SetExpedtionData(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number, Arg::Number}))
        return Raise(state, error, "A_SetExpedtionData");
    g_ExpedtionData.cityId = Int(state, 1);
    g_ExpedtionData.gateId = Int(state, 2);
    // A new target also clears both ids of the unlock data, so values left from an earlier
    // expedition don't stay beside the new city and gate.
    g_ExpeditionUnlockData.newCityId = 0;
    g_ExpeditionUnlockData.lastCityId = 0;
    return 0;
}

// The number of results depends on the outcome: none at all without a lord, a single 0 when the
// part or the entry is missing, and 1, time left and state when it is found. A script should test
// the first value before it uses the other two.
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

int A_SetIsTaskLoadArea(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number}))
        return Raise(state, error, "A_SetIsTaskLoadArea");
    g_GlobalClient.SetIsTaskLoadArea(Int(state, 1));
    return 0;
}

// Finds the first task NPC with that id among the map's direct children and gives its frame as
// four numbers: x, y, width and height, in units of the design area. With no map, or no such NPC,
// it gives the single number -1, so a script has to tell the cases apart by the first value and
// the missing rest.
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
        // Children that are no map items come out of the cast as null and are then skipped
        // together with items that carry no data.
        const auto* item = dynamic_cast<const IMapItem*>(child.get());
        const IMapThing* thing = item ? item->GetData() : nullptr;
        // The order matters: the null test guards both calls after it, and the NPC id is asked
        // only of a thing already known to be a task NPC.
        if (!thing || thing->GetThingClass()->GetThingClass() != en_ThingTaskNpc
            || thing->GetPropNum(en_Creature_PropID_NPCID) != npcId)
            continue;
        const engine::Size size = item->contentSize();
        const engine::Point at = item->position();
        const engine::Point anchor = item->anchor();
        const float scale = map->scale();
        const engine::Size visible = engine::director().visibleSize();
        // The position marks the anchor, not a corner, so the anchor's share of the size is taken
        // off to reach the lower left corner. At x 500 with anchor 0.5 and width 100, the left
        // edge is 450.
        const float left = at.x - anchor.x * size.width;
        const float bottom = at.y - anchor.y * size.height;
        // How many visible units one design unit takes in each direction. Dividing by these turns
        // screen measures into design measures, each axis by its own factor.
        const float across = visible.width / kDesignWidth;
        const float up = visible.height / kDesignHeight;
        // The map's shift is brought into map units, added to the edge, then scaled and converted.
        // With map x -300, scale 1.5, left 450 and across 2: -300 / 1.5 + 450 = 250, times 1.5 is
        // 375, halved is 187.5.
        lua_pushnumber(state, (map->position().x / scale + left) * scale / across);
        lua_pushnumber(state, bottom * scale / up);
        // With the same numbers a width of 100 gives 100 * 0.8 * 1.5 / 2 = 60. The height is not
        // narrowed this way.
        lua_pushnumber(state, size.width * kNpcFrameWidth * scale / across);
        lua_pushnumber(state, scale * size.height / up);
        return 4;
    }
    return PushNumber(state, -1);
}

int A_RunSuccessActionNode(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {}))
        return Raise(state, error, "A_RunSuccessActionNode");
    g_GlobalClient.RunAnimation(AnimationEvent::TaskDone);
    return 0;
}

int A_NodeToLabelTTF(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Node}))
        return Raise(state, error, "A_NodeToLabelTTF");
    // PushNodeAs pushes nothing when the node is no label, so nil is pushed here to keep the
    // result count at one. A_TypeCast and A_ConvertIntToObject return no result at all in that
    // case.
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
    // The second argument may be any value, as the check lets all types through. ToNode gives null
    // for what is no node, and the cast then yields nothing instead of an error.
    return engine_api::PushNodeAs(state, engine_api::ToNode(state, 2), String(state, 1)) ? 1 : 0;
}

// The number is a handle from the table, such as A_CreateRobotMapItem returns, and never an
// address. A handle of a dead node, or of a thing or archive, looks up as null and gives no
// result.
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
    // The 1 is given as soon as the request call returns; it tells nothing about how the payment
    // ends.
    return PushNumber(state, 1);
}

// Puts a walker on the city map and returns its handle, which the other robot functions take as
// their first argument. The answer is 0 when the walker can't be made or no map is there.
int A_CreateRobotMapItem(lua_State* state)
{
    // The scale and the height may be left out: the arguments then start one later, or end one sooner.
    const int first = lua_type(state, 1) == LUA_TNUMBER ? 2 : 1;
    tolua_Error error;
    // `first` is the index of the anchor point, and all later reads count from it. With a scale
    // the arguments are 1 scale, 2 anchor, 3 name, 4 look, 5 figure, 6 flip, 7 position, 8 height;
    // without it each moves down by one and the height is 7. A change to one list needs the same
    // change in the other and in the offsets below.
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
    // This is index 8 or 7, the one argument that may be missing at the end; 140 is used then.
    const float height = Float(state, first + 6, 140);

    const auto walker = CRobotMapItem::Create(scale, anchor, height, name, flip);
    engine::Node* map = g_GlobalClient.GetMapNode();
    if (!walker || !map)
        return PushNumber(state, 0);
    // Scripts pass the look before the figure, while SetAction takes the figure first, so the swap
    // is intended by the argument order.
    walker->SetAction(figure, look);
    walker->setPosition(at);
    map->addChild(walker, kWalkerZOrder);
    return PushNumber(state, Handles().OfNode(walker));
}

// Reads argument 1, so it must come after the check. Callers test for null, which lets a script go
// on naming a walker that has left the map: the call then does nothing.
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
    // An empty text is dropped silently, as is a text for a walker that is gone.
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
    // All three numbers may be left out from the end; 20, 5 and 150 then stand in for them.
    if (CRobotMapItem* walker = Walker(state))
        walker->Talk(Float(state, 2, 20), Float(state, 3, 5), Float(state, 4, 150));
    return 0;
}

// Gives no result when the hero has no sprite to show as a CCSprite, so an assignment in the
// script yields nil.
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
    // The string is the name that scripts use. A function missing from this list compiles but
    // stays unknown to them, and a call to it fails as a call of a nil value.
    Register(state, {
                        {"A_LoadScript", A_LoadScript},
                        {"A_LogMsg", A_LogMsg},
                        {"A_ReadContext_Thing", A_ReadContext_Thing},
                        {"A_ReadContext_int", A_ReadContext_int},
                        {"A_ReadContext_word", A_ReadContext_word},
                        {"A_ReadContext_char", A_ReadContext_char},
                        {"A_SendInteractData", A_SendInteractData},
                        {"A_GB_TO_UTF", A_GB_TO_UTF},
                        {"A_UTF_TO_GB", A_UTF_TO_GB},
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
                        {"A_GetColdInfoByID", A_GetColdInfoByID},
                        {"A_SetIsTaskLoadArea", A_SetIsTaskLoadArea},
                        {"A_GetNpcPosByID", A_GetNpcPosByID},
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
