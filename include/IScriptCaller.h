#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

class XWindow;

/// A value on its way to or from a script: a number, a GBK text, or a window, which a script sees as its handle.
using ScriptValue = std::variant<int, std::string, XWindow*>;

/// Calls the scripts' global functions for the layers below the Lua bridge.
class IScriptCaller {
public:
    /// Each of `results` comes in holding the kind that is expected, a number or a text, and goes out with the value.
    /// False for a missing function, a script error or a result of another kind.
    virtual bool CallFunction(std::string_view name, std::span<const ScriptValue> arguments,
                              std::span<ScriptValue> results) = 0;

protected:
    ~IScriptCaller() = default;
};

/// Set by the Lua bridge for as long as it runs. While it is null, calls do nothing.
inline IScriptCaller* g_ScriptCaller = nullptr;

/// Calls a global function and answers whether it ran: `CallScript("SetActorsVisible", {1})`.
inline bool CallScript(std::string_view name, std::initializer_list<ScriptValue> arguments = {})
{
    return g_ScriptCaller && g_ScriptCaller->CallFunction(name, arguments, {});
}

/// The same for a function that returns a number.
inline std::optional<int> CallScriptForNumber(std::string_view name, std::initializer_list<ScriptValue> arguments = {})
{
    std::array<ScriptValue, 1> result{0};
    if (!g_ScriptCaller || !g_ScriptCaller->CallFunction(name, arguments, result))
        return std::nullopt;
    return std::get<int>(result[0]);
}
