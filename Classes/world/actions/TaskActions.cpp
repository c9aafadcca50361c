/*
 * Applies the server's task messages to the lord's task part and then fires TaskRefresh. The part
 * is changed before each response, so a listener that reads it back finds the new state.
 */
#include "world/actions/TaskActions.h"

#include "protocol/Actions.h"

namespace {

void Announce(IThing& lord, en_TaskClientOption option, int taskId)
{
    lord.OnResponse(Response::TaskRefresh, AsBytes(STaskChanged{option, taskId}));
}

} // namespace

void CActorTaskInfo_CSC::ApplyTo(IThing& lord, ITaskPart& tasks, Bytes data) const
{
    ByteReader reader(data);
    const auto states = reader.Read<STaskStates>();
    if (!states)
        return;
    tasks.SetTaskState(*states);
    // A tail that is not a whole number of records adds no task, but the states stay set and Init
    // is still announced.
    for (const SActorTaskClient& task : RecordsOf<SActorTaskClient>(reader.Rest()))
        tasks.AddTask(task);
    Announce(lord, en_TaskClientOption_Init, 0);
}

void CActorTaskOption_CSC::ApplyTo(IThing& lord, ITaskPart& tasks, Bytes data) const
{
    ByteReader reader(data);
    const auto operation = reader.Read<uint8_t>();
    // The operation is an optional: on empty data it equals neither value, so nothing happens.
    if (const auto task = Decode<SActorTaskClient>(reader.Rest()); task && operation == TaskOperation::Add) {
        tasks.AddTask(*task);
        Announce(lord, en_TaskClientOption_Add, task->id);
    } else if (const auto id = Decode<int32_t>(reader.Rest()); id && operation == TaskOperation::Remove) {
        tasks.RemoveTask(*id);
        Announce(lord, en_TaskClientOption_Del, *id);
    }
}

void CActorTask_RefreshData_CSC::ApplyTo(IThing& lord, ITaskPart& tasks, Bytes data) const
{
    const auto progress = Decode<STaskProgress>(data);
    if (progress && tasks.RefreshTaskData(progress->id, progress->conditions))
        Announce(lord, en_TaskClientOption_Refresh, progress->id);
}
