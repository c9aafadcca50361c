/*
 * Tracks a lord's tasks in two separate stores: the accepted tasks by id, and a packed array with
 * one state bit per number. Changing one store does not touch the other. Task lookups lend
 * pointers into the map, while state bits are read and written through a byte index and a weight.
 */
#include "ITaskPart.h"
#include "world/parts/Lookup.h"
#include "world/parts/Part.h"
#include "world/parts/PartMakers.h"

#include <algorithm>
#include <map>

namespace {

bool IsStateBit(int bit)
{
    return bit >= 0 && bit < STaskStates::kBits;
}

// The remainder is taken before the shift, so bit 10 gives 1 << 2, which is 4.
int WeightOf(int bit)
{
    return 1 << bit % 8;
}

class CTaskPart final : public TPart<ITaskPart> {
public:
    void SetTaskState(const STaskStates& states) override { m_states = states; }

    void SetTaskState(int bit, bool set) override
    {
        if (!IsStateBit(bit))
            return;
        // The range check above keeps this index inside the array; bit 10 lies in byte 1.
        uint8_t& byte = m_states.bytes[bit / 8];
        // The arithmetic runs in int, hence the cast back to a byte. For bit 10, setting ORs in 4
        // and clearing masks 4 out, leaving the other seven bits alone.
        byte = static_cast<uint8_t>(set ? byte | WeightOf(bit) : byte & ~WeightOf(bit));
    }

    // A set bit answers with its weight, not 1: bit 10 gives 4 when set, 0 when clear. A bit out
    // of range gives -1.
    int GetTaskState(int bit) const override { return IsStateBit(bit) ? m_states.bytes[bit / 8] & WeightOf(bit) : -1; }

    bool AddTask(const SActorTaskClient& task) override
    {
        const int id = task.id;
        // Ids of 0 and below are refused; a known id has its task overwritten in place.
        if (id > 0)
            m_tasks[id] = task;
        return id > 0;
    }

    bool IsExist(int id) const override { return m_tasks.contains(id); }
    int GetTaskNum() const override { return static_cast<int>(m_tasks.size()); }
    bool RemoveTask(int id) override { return m_tasks.erase(id) > 0; }

    // The pointer stays valid while other tasks come and go, until this one is removed.
    const SActorTaskClient* GetTask(int id) const override
    {
        const auto found = m_tasks.find(id);
        return found == m_tasks.end() ? nullptr : &found->second;
    }

    const SActorTaskClient* GetTaskByIndex(int index) const override
    {
        const auto* entry = Nth(m_tasks, index);
        return entry ? &entry->second : nullptr;
    }

    bool IsFinish(int id) const override
    {
        const SActorTaskClient* task = GetTask(id);
        return task && task->IsFinished();
    }

    bool RefreshTaskData(int id, std::span<const SActorTaskFinishCondition> conditions) override
    {
        const auto found = m_tasks.find(id);
        if (found == m_tasks.end())
            return false;
        // Surplus conditions are cut off at kTaskConditions, and a shorter list leaves the later
        // ones as they were.
        std::copy_n(conditions.begin(), std::min<size_t>(conditions.size(), kTaskConditions), found->second.conditions);
        return true;
    }

private:
    std::map<int, SActorTaskClient> m_tasks;
    STaskStates m_states{};
};

} // namespace

std::unique_ptr<IThingPart> MakeTaskPart()
{
    return std::make_unique<CTaskPart>();
}
