#pragma once

#include "IThingPart.h"
#include "protocol/Tasks.h"

#include <span>

/// The tasks that the lord holds, in ascending order of id, and a state bit for every task there is.
class ITaskPart : public IThingPart {
public:
    static constexpr unsigned kPartId = PartId::Task;

    virtual void SetTaskState(const STaskStates& states) = 0;
    virtual void SetTaskState(int bit, bool set) = 0;
    /// 0 when clear, the bit's weight in its byte when set, -1 when there is no such bit.
    virtual int GetTaskState(int bit) const = 0;

    /// Replaces a task with the same id; false for an id below 1.
    virtual bool AddTask(const SActorTaskClient& task) = 0;
    virtual bool IsExist(int id) const = 0;
    virtual const SActorTaskClient* GetTask(int id) const = 0;
    virtual int GetTaskNum() const = 0;
    virtual const SActorTaskClient* GetTaskByIndex(int index) const = 0;
    /// Whether the task is held and all its conditions are met.
    virtual bool IsFinish(int id) const = 0;
    virtual bool RefreshTaskData(int id, std::span<const SActorTaskFinishCondition> conditions) = 0;
    virtual bool RemoveTask(int id) = 0;
};
