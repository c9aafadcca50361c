/*
 * Connects game events to script functions. CTriggerMgr keeps the triggers in a slot table whose
 * free places all point to one shared null object, so code can call a slot's methods without
 * testing for null. A response trigger subscribes itself while it is being created; when its event
 * fires, it turns the source and payload into handles, calls the script and then takes the
 * payload's handle back. A script may destroy a trigger from inside that trigger's own call.
 */
#include "core/script/TriggerMgr.h"

#include "IThing.h"
#include "core/DataArchive.h"
#include "core/GlobalClient.h"
#include "core/Log.h"
#include "core/script/ScriptEngine.h"
#include "core/text/Gbk.h"
#include "engine/Node.h"

namespace {

std::unique_ptr<CTriggerMgr> g_triggerMgr;

/// A script may hold a thing or a node that fires an event; other sources have no handle.
int SourceHandle(CScriptHandles& handles, EventSource source)
{
    if (auto* thing = source.As<IThing>())
        return handles.OfThing(thing);
    if (auto* node = source.As<engine::Node>())
        return handles.OfNode(node);
    return 0;
}

} // namespace

bool CResponseTrigger::Create(const STriggerParam& param)
{
    m_sourceType = param.sourceType;
    m_eventNumber = param.eventNumber;
    m_function = param.function;
    // Succeeds even when there is no event server or it refuses the listener; a refusal is only
    // logged, and the script still gets a handle.
    Enable();
    return true;
}

void CResponseTrigger::Enable()
{
    IEventServer* server = g_GlobalClient.GetEventServer();
    if (server && !server->AddListener(this, Id(), SourceType(), {}, " CResponseTrigger::Enable"))
        Log("CResponseTrigger::Enable 错误, 回调函数为: %s", ToUtf8(m_function));
}

void CResponseTrigger::Disable()
{
    IEventServer* server = g_GlobalClient.GetEventServer();
    if (server && !server->RemoveListener(this, Id(), SourceType(), {}))
        Log("CResponseTrigger::Disable 错误, 回调函数为: %s", ToUtf8(m_function));
}

void CResponseTrigger::Release()
{
    // A call is still on the stack and will use the members when it returns, so deletion is left
    // to OnResponse.
    if (m_calls > 0)
        m_released = true;
    else
        delete this;
}

void CResponseTrigger::OnResponse(const IEvent& event)
{
    CScriptEngine* engine = CScriptEngine::Running();
    if (!engine)
        return;
    CScriptHandles& handles = engine->Handles();
    // Lives on this stack frame, so its handle must be forgotten before the method returns.
    CDataArchive archive(event.GetContext());
    const int source = SourceHandle(handles, event.GetSrcPointer());
    const int archiveHandle = handles.OfArchive(&archive);

    ++m_calls;
    const std::array<ScriptValue, 2> arguments{source, archiveHandle};
    engine->CallFunction(m_function, arguments, {});
    handles.Forget(archiveHandle);
    // Calls can nest, so only the outermost one deletes: with two running, the inner leaves the
    // count at 1 and the outer brings it to 0. No member may be touched after this.
    if (--m_calls == 0 && m_released)
        delete this;
}

CTriggerMgr::CTriggerMgr() : m_slots(kFirstSlots, &m_null) {}

CTriggerMgr::~CTriggerMgr()
{
    for (CTriggerObject*& slot : m_slots) {
        slot->Disable();
        slot->Release();
        slot = &m_null;
    }
}

CTriggerMgr* CTriggerMgr::Instance()
{
    if (!g_triggerMgr) {
        g_triggerMgr = std::make_unique<CTriggerMgr>();
        g_triggerMgr->Create();
    }
    return g_triggerMgr.get();
}

void CTriggerMgr::Release()
{
    g_triggerMgr.reset();
}

int CTriggerMgr::CreateTrigger(int type, const STriggerParam& param)
{
    if (type == kResponse) {
        auto trigger = std::make_unique<CResponseTrigger>();
        if (trigger->Create(param)) {
            // Taken only after the trigger is ready, and before the table is indexed, because the
            // table may grow here.
            const size_t slot = AllotATriggerID();
            trigger->SetTriggerID(static_cast<uint32_t>(slot + 1));
            m_slots[slot] = trigger.release();
            return static_cast<int>(slot + 1);
        }
    }
    Log("CTriggerMgr::CreateTrigger: 警告, 创建触发器失败 (type:%d) ", type);
    return -1;
}

size_t CTriggerMgr::AllotATriggerID()
{
    // The search starts after the last slot given, so the first trigger in a new table gets slot 1
    // and handle 2. Slot 0 is reached only after going round.
    for (size_t slot = m_lastAllotted + 1; slot < m_slots.size(); ++slot)
        if (m_slots[slot]->isNULL())
            return m_lastAllotted = slot;
    for (size_t slot = 0; slot <= m_lastAllotted && slot < m_slots.size(); ++slot)
        if (m_slots[slot]->isNULL())
            return m_lastAllotted = slot;
    const size_t first = m_slots.size();
    // With all 50,000 slots taken, the table grows to 60,000 and the new trigger gets slot 50,000,
    // handle 50,001.
    m_slots.resize(first + kMoreSlots, &m_null);
    return first;
}

CTriggerObject* CTriggerMgr::Slot(int handle) const
{
    // Null means out of range only; a free slot gives the null object. Testing for 1 first keeps
    // negative handles out of the unsigned cast.
    return handle >= 1 && static_cast<size_t>(handle) <= m_slots.size() ? m_slots[handle - 1] : nullptr;
}

bool CTriggerMgr::DisableTrigger(int handle)
{
    CTriggerObject* trigger = Slot(handle);
    if (trigger)
        trigger->Disable();
    return trigger;
}

bool CTriggerMgr::EnableTrigger(int handle)
{
    CTriggerObject* trigger = Slot(handle);
    if (trigger)
        trigger->Enable();
    return trigger;
}

bool CTriggerMgr::RemoveTrigger(int handle)
{
    CTriggerObject* trigger = Slot(handle);
    if (!trigger)
        return false;
    // May only mark the trigger for later deletion, but the slot is free for reuse at once either
    // way.
    trigger->Release();
    m_slots[handle - 1] = &m_null;
    return true;
}

int CTriggerMgr::GetActorID(int handle) const
{
    const CTriggerObject* trigger = Slot(handle);
    return trigger ? trigger->GetActorID() : -1;
}

int CTriggerMgr::GetTaskID(int handle) const
{
    const CTriggerObject* trigger = Slot(handle);
    return trigger ? trigger->GetTaskID() : -1;
}
