/*
 * Lets Lua scripts subscribe a global function to a response event and end that subscription by
 * handle, with CTriggerMgr owning the triggers.
 */
#include "core/script/Binding.h"
#include "core/script/ScriptEngine.h"
#include "core/script/TriggerMgr.h"

using namespace binding;

namespace {

int A_CreateResponseTrigger(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number, Arg::Number, Arg::String}))
        return Raise(state, error, "A_CreateResponseTrigger");
    const STriggerParam param{Int(state, 1), Int(state, 2), std::string(String(state, 3))};
    return PushNumber(state, CTriggerMgr::Instance()->CreateTrigger(CTriggerMgr::kResponse, param));
}

int A_DestroyTrigger(lua_State* state)
{
    tolua_Error error;
    if (!Check(state, error, {Arg::Number}))
        return Raise(state, error, "A_DestroyTrigger");
    const int handle = Int(state, 1);
    CTriggerMgr* triggers = CTriggerMgr::Instance();
    // Unsubscribes before the removal, because RemoveTrigger doesn't do so. Only a handle outside
    // the slot table gives -1; a free slot holds a null object that accepts both steps, so it
    // answers 1.
    if (!triggers->DisableTrigger(handle))
        return PushNumber(state, -1);
    return PushNumber(state, triggers->RemoveTrigger(handle) ? 1 : -2);
}

} // namespace

int tolua_TriggerAPI_open(lua_State* state)
{
    Register(state, {{"A_CreateResponseTrigger", A_CreateResponseTrigger}, {"A_DestroyTrigger", A_DestroyTrigger}});
    return 1;
}
