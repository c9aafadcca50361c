#pragma once

#include "IScriptCaller.h"
#include "core/script/ScriptHandles.h"
#include "engine/Geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

struct lua_State;

/// The scripts' interpreter with the client's functions, constants and classes in it. While one lives, the
/// layers below call scripts through `g_ScriptCaller`. A script error is logged with its traceback and
/// ends only the call that met it.
class CScriptEngine final : public IScriptCaller {
public:
    /// Opens the interpreter and everything that the client gives it.
    CScriptEngine();
    ~CScriptEngine();
    CScriptEngine(const CScriptEngine&) = delete;
    CScriptEngine& operator=(const CScriptEngine&) = delete;

    /// The one that runs, or null.
    static CScriptEngine* Running();

    /// Runs a script of the app's files. A missing file runs nothing and is no error; false after a script error.
    bool RunFile(std::string_view path);
    /// Runs a GBK chunk. Its first result, as text, when it gives one ("nil" otherwise); nullopt after an error,
    /// whose message then is in `error`.
    std::optional<std::string> RunChunk(std::string_view code, std::string_view name, std::string* error = nullptr);

    bool CallFunction(std::string_view name, std::span<const ScriptValue> arguments,
                      std::span<ScriptValue> results) override;

    /// Calls the function kept in the registry under that reference with the phase and the point of a touch.
    bool CallTouchHandler(int function, std::string_view phase, engine::Point point);

    lua_State* State() const { return m_state; }
    /// Keeps a node alive while a script holds it.
    void Hold(engine::Node* node);
    void Release(engine::Node* node);
    CScriptHandles& Handles() { return m_handles; }

private:
    /// Calls what lies on the stack under its arguments in protected mode, with the traceback added to an error.
    bool ProtectedCall(int arguments, int results, std::string* error = nullptr);

    lua_State* m_state = nullptr;
    CScriptHandles m_handles;
    std::unordered_map<const engine::Node*, engine::Ref<engine::Node>> m_held;
    IScriptCaller* m_previousCaller = nullptr;
    CScriptEngine* m_previous = nullptr;
};

/// Each module sets its globals on the interpreter and answers 1; the engine opens them in this order.
int tolua_MiscAPI_open(lua_State* state);
int tolua_WindowAPI_open(lua_State* state);
int tolua_ActorAPI_open(lua_State* state);
int tolua_TriggerAPI_open(lua_State* state);
int tolua_ConstantAPI_open(lua_State* state);
int tolua_ThingAPI_open(lua_State* state);
int tolua_BrightArea_open(lua_State* state);
