#pragma once

#include "IEventServer.h"
#include "protocol/Actions.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// What a script asks for when it makes a response trigger.
struct STriggerParam {
    int32_t sourceType = 0;
    int32_t eventNumber = 0;
    std::string function;
};

/// Something that the trigger manager keeps in a slot for the scripts.
class CTriggerObject {
public:
    virtual ~CTriggerObject() = default;

    virtual void SetTriggerID(uint32_t id) { m_triggerId = id; }
    virtual uint32_t GetTriggerID() const { return m_triggerId; }
    virtual void Disable() {}
    virtual void Enable() {}
    /// Deletes the object.
    virtual void Release() { delete this; }
    virtual bool Create(const STriggerParam& param) = 0;
    virtual bool isNULL() const { return false; }
    virtual int GetActorID() const { return m_actorId; }
    virtual int GetTaskID() const { return m_taskId; }

protected:
    std::string m_function;

private:
    uint32_t m_triggerId = UINT32_MAX;
    int m_actorId = -1;
    int m_taskId = -1;
};

/// The marker of a free slot.
class CNullTriggerObject final : public CTriggerObject {
public:
    void Release() override {}
    bool Create(const STriggerParam&) override { return false; }
    bool isNULL() const override { return true; }
};

/// Calls a script's global function, with the source's handle and an archive of the payload, whenever a
/// response of its number fires from a source of its type.
class CResponseTrigger final : public CTriggerObject, public IEventResponseListener {
public:
    bool Create(const STriggerParam& param) override;
    void Enable() override;
    void Disable() override;
    /// During its own call the trigger is deleted once the call is over.
    void Release() override;
    void OnResponse(const IEvent& event) override;

private:
    EventId Id() const { return ResponseId(static_cast<uint16_t>(m_eventNumber)); }
    uint8_t SourceType() const { return static_cast<uint8_t>(m_sourceType); }

    int32_t m_sourceType = 0;
    int32_t m_eventNumber = 0;
    int m_calls = 0;
    bool m_released = false;
};

/// The scripts' triggers, in slots; a trigger's handle is its slot and 1.
class CTriggerMgr {
public:
    enum TriggerType : int { kResponse = 1 };
    static constexpr size_t kFirstSlots = 50'000;
    static constexpr size_t kMoreSlots = 10'000;

    static CTriggerMgr* Instance();
    /// Destroys the instance and its triggers.
    static void Release();

    bool Create() { return true; }
    /// The handle, or -1.
    int CreateTrigger(int type, const STriggerParam& param);
    bool DisableTrigger(int handle);
    bool EnableTrigger(int handle);
    bool RemoveTrigger(int handle);
    int GetActorID(int handle) const;
    int GetTaskID(int handle) const;
    int ClearActorTrigger(int n) { return n; }

    size_t SlotCount() const { return m_slots.size(); }

    CTriggerMgr();
    ~CTriggerMgr();

private:
    /// The next free slot after the one allotted last, going round; the table grows when none is free.
    size_t AllotATriggerID();
    CTriggerObject* Slot(int handle) const;

    CNullTriggerObject m_null;
    std::vector<CTriggerObject*> m_slots;
    size_t m_lastAllotted = 0;
};
