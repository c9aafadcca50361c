/*
 * Builds the Lua interpreter, loads the client's modules into it, and runs files, chunks, global
 * functions and touch handlers there. Every call into a script goes through ProtectedCall, which
 * adds a traceback, logs the error and leaves only the results on the stack. The methods around it
 * note the stack's height first and put it back on every way out, so calls may nest. Modules asked
 * for with `require` and text from `print` are routed to the app's files and the log.
 */
#include "core/script/ScriptEngine.h"

#include "core/Log.h"
#include "core/script/Binding.h"
#include "core/script/EngineAPI.h"
#include "core/text/Gbk.h"
#include "engine/Assets.h"
#include "ui/XWindow.h"

#include <lua.hpp>
#include <tolua++.h>

namespace {

// The engine made last. Each engine remembers the one before it, so they must end in the reverse
// order of their making.
CScriptEngine* g_running = nullptr;

/// Stands in front of every protected call: turns an error into its message with the stack that led to it.
int AddTraceback(lua_State* state)
{
    // The original value stays at index 1; a text version goes on top, and that alone is returned
    // if the debug library is missing. Numbers count as strings here.
    if (!lua_isstring(state, 1))
        lua_pushliteral(state, "(an error that is not a text)");
    else
        lua_pushvalue(state, 1);
    lua_getfield(state, LUA_GLOBALSINDEX, "debug");
    if (!lua_istable(state, -1)) {
        lua_pop(state, 1);
        return 1;
    }
    lua_getfield(state, -1, "traceback");
    if (!lua_isfunction(state, -1)) {
        lua_pop(state, 2);
        return 1;
    }
    // The stack now holds error, message, debug table and traceback function, so -3 is the
    // message. Level 2 leaves this handler, which is level 1, out of the trace.
    lua_pushvalue(state, -3);
    lua_pushinteger(state, 2);
    lua_call(state, 2, 1);
    return 1;
}

/// `require` of a module that lies in the app's files: "a.b" is "a/b.lua", also under "luascript/".
int LoadFromAssets(lua_State* state)
{
    // Raises on a wrong argument, which is fine here because no C++ object exists yet.
    const char* wanted = luaL_checkstring(state, 1);
    int status = -1; // not found
    {
        // Lua raises its errors with a long jump, so the C++ objects end before one is raised.
        std::string name = wanted;
        // For "ui.bag" the tries are "ui/bag.lua" and then "luascript/ui/bag.lua"; the first that
        // exists decides, and the other isn't tried.
        std::ranges::replace(name, '.', '/');
        for (const std::string& path : {name + ".lua", "luascript/" + name + ".lua"}) {
            if (!engine::assets().exists(path))
                continue;
            const auto text = engine::assets().read(path);
            if (text) {
                // The leading "@" tells Lua that the chunk's name is a file name, so error
                // messages show the path and not the source text.
                const std::string chunk = "@" + path;
                status = luaL_loadbuffer(state, text->data(), text->size(), chunk.c_str());
            }
            break;
        }
    }
    if (status > 0)
        return lua_error(state);
    // A loader that finds nothing returns a text, which `require` joins to its own error; a found
    // module returns the loaded function instead.
    if (status < 0)
        lua_pushfstring(state, "\n\tno file '%s.lua' in the app's files", wanted);
    return 1;
}

/// `print` writes to the log: standard output may be somebody's channel, as the driver's is.
int PrintToLog(lua_State* state)
{
    const int count = lua_gettop(state);
    lua_getfield(state, LUA_GLOBALSINDEX, "tostring");
    // An absolute index, since the buffer may keep pieces of the line on the stack and a negative
    // index would then shift.
    const int tostring = lua_gettop(state);
    luaL_Buffer line;
    luaL_buffinit(state, &line);
    for (int index = 1; index <= count; ++index) {
        lua_pushvalue(state, tostring);
        lua_pushvalue(state, index);
        lua_call(state, 1, 1);
        if (!lua_isstring(state, -1))
            return luaL_error(state, "'tostring' must return a string to 'print'");
        if (index > 1)
            luaL_addchar(&line, '\t');
        luaL_addvalue(&line);
    }
    luaL_pushresult(&line);
    Log("%s", ToUtf8(lua_tostring(state, -1)));
    return 0;
}

// Appends behind the loaders that are there, so Lua's own search comes first and the app's files
// are asked last. After luaL_openlibs of Lua 5.1 there are four, and this becomes the fifth.
void AddAssetLoader(lua_State* state)
{
    lua_getfield(state, LUA_GLOBALSINDEX, "package");
    lua_getfield(state, -1, "loaders");
    const int count = static_cast<int>(lua_objlen(state, -1));
    lua_pushcfunction(state, LoadFromAssets);
    lua_rawseti(state, -2, count + 1);
    lua_pop(state, 2);
}

} // namespace

CScriptEngine::CScriptEngine() : m_state(luaL_newstate())
{
    // Must come first: it creates the `package` table that AddAssetLoader needs, and it would
    // overwrite the `print` set next.
    luaL_openlibs(m_state);
    lua_register(m_state, "print", PrintToLog);
    tolua_open(m_state);
    engine_api::Open(m_state);
    tolua_MiscAPI_open(m_state);
    tolua_WindowAPI_open(m_state);
    tolua_ActorAPI_open(m_state);
    tolua_TriggerAPI_open(m_state);
    tolua_ConstantAPI_open(m_state);
    tolua_ThingAPI_open(m_state);
    tolua_BrightArea_open(m_state);
    AddAssetLoader(m_state);

    // The engine becomes the running one only after all modules are open.
    m_previous = std::exchange(g_running, this);
    m_previousCaller = std::exchange(g_ScriptCaller, this);
}

CScriptEngine::~CScriptEngine()
{
    // Closing runs the finalizers of script objects, which may still need this engine, its held
    // nodes and its handles; so it comes before the globals are set back and the members end.
    lua_close(m_state);
    g_running = m_previous;
    g_ScriptCaller = m_previousCaller;
}

bool CScriptEngine::CallTouchHandler(int function, std::string_view phase, engine::Point point)
{
    if (!lua_checkstack(m_state, 8))
        return false;
    const int top = lua_gettop(m_state);
    lua_rawgeti(m_state, LUA_REGISTRYINDEX, function);
    // A reference that no longer names a function counts as a touch not claimed.
    if (!lua_isfunction(m_state, -1)) {
        lua_settop(m_state, top);
        return false;
    }
    lua_pushlstring(m_state, phase.data(), phase.size());
    lua_pushnumber(m_state, point.x);
    lua_pushnumber(m_state, point.y);
    // A failed call leaves nothing to read, hence the short circuit. By Lua's rules only nil and
    // false are untrue, so a handler that returns 0 claims the touch.
    const bool claimed = ProtectedCall(3, 1) && lua_toboolean(m_state, -1);
    lua_settop(m_state, top);
    return claimed;
}

void CScriptEngine::Hold(engine::Node* node)
{
    // One entry for each node, without a count: a second Hold changes nothing, and a single
    // Release lets go.
    if (node)
        m_held.emplace(node, node);
}

void CScriptEngine::Release(engine::Node* node)
{
    m_held.erase(node);
}

CScriptEngine* CScriptEngine::Running()
{
    return g_running;
}

bool CScriptEngine::ProtectedCall(int arguments, int results, std::string* error)
{
    // With three arguments and a height of 4 the function is at 1. The handler is inserted there
    // and moves the function to 2, and its removal afterwards leaves the results in the function's
    // old place.
    const int function = lua_gettop(m_state) - arguments;
    lua_pushcfunction(m_state, AddTraceback);
    lua_insert(m_state, function);
    const int status = lua_pcall(m_state, arguments, results, function);
    lua_remove(m_state, function);
    if (status == 0)
        return true;
    const std::string message = ToUtf8(lua_tostring(m_state, -1) ? lua_tostring(m_state, -1) : "");
    lua_pop(m_state, 1);
    Log("script error: %s", message);
    if (error)
        *error = message;
    return false;
}

bool CScriptEngine::RunFile(std::string_view path)
{
    if (!engine::assets().exists(path))
        return true;
    const auto text = engine::assets().read(path);
    // A file that exists but can't be read is a failure, unlike one that is missing.
    if (!text)
        return false;
    return RunChunk(*text, "@" + std::string(path)).has_value();
}

std::optional<std::string> CScriptEngine::RunChunk(std::string_view code, std::string_view name, std::string* error)
{
    lua_checkstack(m_state, 8);
    const int top = lua_gettop(m_state);
    const std::string chunkName(name);
    // Syntax errors show up here, before any protected call, so they are logged and handed over
    // separately.
    if (luaL_loadbuffer(m_state, code.data(), code.size(), chunkName.c_str()) != 0) {
        const std::string message = ToUtf8(lua_tostring(m_state, -1) ? lua_tostring(m_state, -1) : "");
        lua_settop(m_state, top);
        Log("script error: %s", message);
        if (error)
            *error = message;
        return std::nullopt;
    }
    if (!ProtectedCall(0, 1, error)) {
        lua_settop(m_state, top);
        return std::nullopt;
    }
    std::string first = "nil";
    // A number passes the string test and becomes its text, 42 giving "42"; a table or function
    // gives its type name. The text is copied before the stack is reset, as Lua may free it
    // afterwards.
    if (lua_isboolean(m_state, -1))
        first = lua_toboolean(m_state, -1) ? "true" : "false";
    else if (size_t size = 0;
             const char* text = lua_isstring(m_state, -1) ? lua_tolstring(m_state, -1, &size) : nullptr)
        first.assign(text, size);
    else if (!lua_isnil(m_state, -1))
        first = luaL_typename(m_state, -1);
    lua_settop(m_state, top);
    return first;
}

bool CScriptEngine::CallFunction(std::string_view name, std::span<const ScriptValue> arguments,
                                 std::span<ScriptValue> results)
{
    if (!lua_checkstack(m_state, 1024))
        return false;
    const int top = lua_gettop(m_state);
    const auto fail = [&] {
        lua_settop(m_state, top);
        return false;
    };

    lua_pushlstring(m_state, name.data(), name.size());
    // A raw read, so no metamethod of the globals table can raise an error outside the protected
    // call.
    lua_rawget(m_state, LUA_GLOBALSINDEX);
    if (!lua_isfunction(m_state, -1))
        return fail();
    for (const ScriptValue& argument : arguments) {
        if (const int* number = std::get_if<int>(&argument))
            lua_pushnumber(m_state, *number);
        else if (const std::string* text = std::get_if<std::string>(&argument))
            lua_pushlstring(m_state, text->data(), text->size());
        else
            lua_pushnumber(m_state, m_handles.OfNode(std::get<XWindow*>(argument)));
    }
    if (!ProtectedCall(static_cast<int>(arguments.size()), static_cast<int>(results.size())))
        return fail();
    // The last result lies on top, so they are taken from the back. What each slot holds
    // beforehand chooses the type: text needs a real string, anything else a real number, without
    // conversion. A mismatch gives false, though later slots may already be filled.
    for (auto result = results.rbegin(); result != results.rend(); ++result) {
        if (std::holds_alternative<std::string>(*result)) {
            if (lua_type(m_state, -1) != LUA_TSTRING)
                return fail();
            size_t size = 0;
            const char* text = lua_tolstring(m_state, -1, &size);
            *result = std::string(text, size);
        } else {
            if (lua_type(m_state, -1) != LUA_TNUMBER)
                return fail();
            *result = binding::ToInt32(lua_tonumber(m_state, -1));
        }
        lua_pop(m_state, 1);
    }
    lua_settop(m_state, top);
    return true;
}
