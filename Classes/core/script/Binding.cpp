/*
 * Tests the arguments of a Lua call, converts them to C++ values and pushes results back. A
 * binding runs Check first, which walks the stack from slot 1 and leaves the first mismatch in the
 * tolua_Error for Raise to report. The readers then convert slots without testing their types
 * again.
 */
#include "core/script/Binding.h"

#include "core/script/ScriptEngine.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace binding {

namespace {

bool CheckOne(lua_State* state, int index, Arg arg, tolua_Error& error)
{
    switch (arg) {
    case Arg::Number:
        return tolua_isnumber(state, index, 0, &error);
    case Arg::OptionalNumber:
        return tolua_isnumber(state, index, 1, &error);
    case Arg::OptionalBoolean:
        return tolua_isboolean(state, index, 1, &error);
    case Arg::String:
        return tolua_isstring(state, index, 0, &error);
    case Arg::Boolean:
        return tolua_isboolean(state, index, 0, &error);
    case Arg::Function:
        if (lua_isfunction(state, index))
            return true;
        // lua_isfunction leaves no details, so the error is filled in by hand for Raise.
        error.index = index;
        error.array = 0;
        error.type = "function";
        return false;
    case Arg::Node:
        return tolua_isusertype(state, index, "CCNode", 0, &error);
    case Arg::Point:
        return tolua_isusertype(state, index, "CCPoint", 0, &error);
    case Arg::Any:
        return true;
    }
    return false;
}

} // namespace

bool Check(lua_State* state, tolua_Error& error, std::initializer_list<Arg> arguments)
{
    int index = 1;
    for (const Arg arg : arguments)
        if (!CheckOne(state, index++, arg, error))
            return false;
    // The index is now one past the last expected slot: after two numbers it is 3, and a third
    // argument fails.
    return tolua_isnoobj(state, index, &error);
}

int Raise(lua_State* state, tolua_Error& error, const char* function)
{
    char message[128];
    std::snprintf(message, sizeof message, "#ferror in function '%s'.", function);
    tolua_error(state, message, &error);
    return 0;
}

int Int(lua_State* state, int index, int fallback)
{
    return ToInt32(tolua_tonumber(state, index, fallback));
}

int ToInt32(double value)
{
    // NaN would pass through clamp unchanged, and casting it to int is undefined.
    if (std::isnan(value))
        return 0;
    constexpr double kLowest = std::numeric_limits<int>::min();
    constexpr double kHighest = std::numeric_limits<int>::max();
    // The cast is undefined out of range, so clamping comes first: 3e9 gives 2147483647, and -2.9
    // gives -2.
    return static_cast<int>(std::trunc(std::clamp(value, kLowest, kHighest)));
}

float Float(lua_State* state, int index, float fallback)
{
    return static_cast<float>(tolua_tonumber(state, index, fallback));
}

std::string_view String(lua_State* state, int index)
{
    size_t size = 0;
    // The view points into Lua's memory, so it must not outlive the string on the stack. Nil,
    // which tolua's string test accepts, gives an empty view.
    const char* text = lua_tolstring(state, index, &size);
    return text ? std::string_view(text, size) : std::string_view();
}

CScriptHandles& Handles()
{
    return CScriptEngine::Running()->Handles();
}

int PushNumber(lua_State* state, double value)
{
    lua_pushnumber(state, value);
    return 1;
}

int PushString(lua_State* state, std::string_view text)
{
    lua_pushlstring(state, text.data(), text.size());
    return 1;
}

void Register(lua_State* state, std::initializer_list<Function> functions)
{
    tolua_module(state, nullptr, 0);
    tolua_beginmodule(state, nullptr);
    for (const Function& function : functions)
        tolua_function(state, function.name, function.call);
    tolua_endmodule(state);
}

} // namespace binding
