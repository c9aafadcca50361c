#pragma once

#include <initializer_list>
#include <string_view>

#include <tolua++.h>

class CScriptHandles;

/// What the bindings of the client's global functions share. Lua raises errors with a long jump, so a binding
/// checks all its arguments before it makes any C++ object, and raises nothing after that.
namespace binding {

enum class Arg : uint8_t {
    Number,
    String,
    Boolean,
    Function,
    OptionalNumber,
    OptionalBoolean,
    Node,  ///< an engine node, or a subclass
    Point, ///< a point of the engine
    Any,   ///< anything, even nothing
};

/// Checks the arguments in order, and that nothing follows them.
bool Check(lua_State* state, tolua_Error& error, std::initializer_list<Arg> arguments);

/// Raises the error that names the function; never returns.
int Raise(lua_State* state, tolua_Error& error, const char* function);

/// A Lua number as a 32-bit integer, truncated toward zero and held within range; NaN is 0.
int ToInt32(double value);

/// A number argument as a 32-bit integer, truncated toward zero (and held within range).
int Int(lua_State* state, int index, int fallback = 0);
float Float(lua_State* state, int index, float fallback = 0);
std::string_view String(lua_State* state, int index);

/// The table of object numbers of the running bridge.
CScriptHandles& Handles();

int PushNumber(lua_State* state, double value);
int PushString(lua_State* state, std::string_view text);

struct Function {
    const char* name;
    lua_CFunction call;
};

/// Sets each as a plain global, in order.
void Register(lua_State* state, std::initializer_list<Function> functions);

} // namespace binding
