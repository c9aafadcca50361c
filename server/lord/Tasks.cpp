#include "server/lord/Tasks.h"

#include <algorithm>

namespace server {
namespace {

constexpr SActorTaskClient kFirstTask = {
    1, TaskKind::Main, {{en_ResType_Silver, 0, 1000}, {en_ResType_ArmyMerit, 0, 200}}, {}, {{0, 1}, {}, {}},
};

} // namespace

void GiveTask(Lord& lord, const SActorTaskClient& task)
{
    lord.tasks[int{task.id}] = task;
    lord.Act(Action::TaskOption, TaskOperation::Add, task);
}

void RemoveTask(Lord& lord, int id)
{
    if (lord.tasks.erase(id))
        lord.Act(Action::TaskOption, TaskOperation::Remove, id);
}

void AdvanceTask(Lord& lord, int id, int steps)
{
    SActorTaskClient* task = Find(lord.tasks, id);
    if (!task)
        return;
    SActorTaskFinishCondition& first = task->conditions[0];
    first.current += std::min(steps, first.required - first.current);
    lord.Act(Action::TaskRefresh, STaskProgress{id, {first, task->conditions[1], task->conditions[2]}});
}

void StartTasks(Lord& lord)
{
    GiveTask(lord, kFirstTask);
}

void SendTasks(Lord& lord)
{
    lord.Act(Action::TaskInfo, lord.tasksDone, Records(lord.tasks));
}

} // namespace server
