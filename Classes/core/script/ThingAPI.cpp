/*
 * Lets Lua scripts ask about things in the game world and switch map items on, off or out of
 * sight. A call checks its Lua arguments first, then turns the handle into an object and answers
 * in plain numbers. Scripts can collect handles by walking the map things by index and pass them
 * back to the other calls. Nothing is cached here, so a handle is looked up afresh on each call.
 */
#include "IGameWorld.h"
#include "IMapItem.h"
#include "IThing.h"
#include "core/GlobalClient.h"
#include "core/script/Binding.h"
#include "core/script/ScriptEngine.h"

using namespace binding;

namespace {

/// The thing that a handle names; null for a handle below 1, a stale one or one of another kind.
template <class Kind = IThing>
Kind* ThingArg(lua_State* state, int index)
{
    const int handle = Int(state, index);
    return handle >= 1 ? Handles().ThingAs<Kind>(handle) : nullptr;
}

int A_GetThingPropNum(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number, Arg::Number}))
        return Raise(state, error, "A_GetThingPropNum");
    // A missing thing gives -1, which a script can't tell from a property whose value is -1.
    const IThing* thing = ThingArg(state, 1);
    return PushNumber(state, thing ? thing->GetPropNum(Int(state, 2)) : -1);
}

int A_GetThingClass(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number}))
        return Raise(state, error, "A_GetThingClass");
    const IThing* thing = ThingArg(state, 1);
    return PushNumber(state, thing ? thing->GetThingClass()->GetThingClass() : -1);
}

// Filters the world's whole thing list on each call, keeping the list's order; without a game
// world the result is empty.
std::vector<IMapThing*> MapThings()
{
    std::vector<IMapThing*> found;
    if (const IGameWorld* world = g_GlobalClient.GetGameWorld())
        for (IThing* thing : world->GetThingList())
            if (auto* mapThing = dynamic_cast<IMapThing*>(thing))
                found.push_back(mapThing);
    return found;
}

int A_GetMapThingNum(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {}))
        return Raise(state, error, "A_GetMapThingNum");
    return PushNumber(state, static_cast<double>(MapThings().size()));
}

int A_GetMapThingByIndex(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number}))
        return Raise(state, error, "A_GetMapThingByIndex");
    const int index = Int(state, 1);
    // The list is rebuilt for each index, so an index holds only while the world's things stay the
    // same. Indexes start at 0: with 3 map things, 0 to 2 give handles and 3 gives 0.
    const std::vector<IMapThing*> things = MapThings();
    return PushNumber(state,
                      index >= 0 && index < static_cast<int>(things.size()) ? Handles().OfThing(things[index]) : 0);
}

/// Does something to the thing's map item: 1, -1 without the thing, -2 without its item.
template <class Do>
int WithMapItem(lua_State* state, const char* function, std::initializer_list<Arg> arguments, Do doIt)
{
    tolua_Error error;
    if (!Check(state, error, arguments))
        return Raise(state, error, function);
    const auto* thing = ThingArg<IMapThing>(state, 1);
    if (!thing) {
        // Looks the handle up again without the type, to tell the two failures apart: a live
        // creature's handle gives -2, a stale handle -1.
        const bool isThing = ThingArg(state, 1) != nullptr;
        return PushNumber(state, isThing ? -2 : -1);
    }
    IMapItem* item = thing->GetMapItem();
    if (!item)
        return PushNumber(state, -2);
    doIt(*item);
    return PushNumber(state, 1);
}

int A_HideMapThing(lua_State* state)
{
    return WithMapItem(state, "A_HideMapThing", {Arg::Number}, [](IMapItem& item) { item.setVisible(false); });
}

int A_ShowMapThing(lua_State* state)
{
    return WithMapItem(state, "A_ShowMapThing", {Arg::Number}, [](IMapItem& item) { item.setVisible(true); });
}

int A_SetMapThingHeadVisable(lua_State* state)
{
    // Read before WithMapItem has checked the arguments, so the stack height is tested first. If
    // the check then fails, the lambda never runs and the value is dropped.
    const bool visible = lua_gettop(state) >= 2 && Int(state, 2) != 0;
    return WithMapItem(state, "A_SetMapThingHeadVisable", {Arg::Number, Arg::Number}, [visible](IMapItem& item) {
        item.Command(MapItemCommand::SetPropVisable, kMapItemHead, visible ? 1 : 0);
    });
}

int A_SetMapThingEnable(lua_State* state)
{
    const bool enabled = lua_gettop(state) >= 2 && Int(state, 2) != 0;
    return WithMapItem(state, "A_SetMapThingEnable", {Arg::Number, Arg::Number},
                       [enabled](IMapItem& item) { item.SetEnable(enabled); });
}

/// Checks what it is given: anything that is not the handle of a creature gives 0.
int A_GetThingLoc(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Any}))
        return Raise(state, error, "A_GetThingLoc");
    // The type test keeps out a numeric string such as "5", which Lua would otherwise convert to a
    // number.
    auto* creature = lua_type(state, 1) == LUA_TNUMBER ? ThingArg<ICreature>(state, 1) : nullptr;
    if (!creature)
        return PushNumber(state, 0);
    const tagPOINTS tile = creature->GetLoc();
    // Success returns three values and failure one: a creature on tile (12, 34) gives 1, 12, 34,
    // so scripts must test the first before using the others.
    lua_pushnumber(state, 1);
    lua_pushnumber(state, tile.x);
    lua_pushnumber(state, tile.y);
    return 3;
}

} // namespace

int tolua_ThingAPI_open(lua_State* state)
{
    Register(state, {
                        {"A_GetThingPropNum", A_GetThingPropNum},
                        {"A_GetThingClass", A_GetThingClass},
                        {"A_GetMapThingNum", A_GetMapThingNum},
                        {"A_GetMapThingByIndex", A_GetMapThingByIndex},
                        {"A_HideMapThing", A_HideMapThing},
                        {"A_ShowMapThing", A_ShowMapThing},
                        {"A_SetMapThingHeadVisable", A_SetMapThingHeadVisable},
                        {"A_SetMapThingEnable", A_SetMapThingEnable},
                        {"A_GetThingLoc", A_GetThingLoc},
                    });
    return 1;
}
