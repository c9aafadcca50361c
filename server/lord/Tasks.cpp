/*
 * Moves a lord through a chain of main tasks and keeps a board of grant tasks drawn in turn from a
 * constant table. Held tasks of both kinds live in lord.tasks by id; GiveTask, RemoveTask and
 * AdvanceTask change that map and report it with Act. SubmitTask closes a main task, awards its
 * rewards and gives the one with the next id. The board is state of its own, filled on first use
 * by GrantBoardOf.
 */
#include "server/lord/Tasks.h"

#include "core/text/Gbk.h"

#include <algorithm>

namespace server {
namespace {

/// The main tasks, one after another: visit the elder, then recruit a hero.
constexpr SActorTaskClient kMainTasks[] = {
    {1, TaskKind::Main, {{en_ResType_Silver, 0, 1000}, {en_ResType_ArmyMerit, 0, 200}}, {}, {{0, 1}, {}, {}}},
    {kRecruitTask, TaskKind::Main, {{en_ResType_Gold, 0, 20}, {en_ResType_ArmyOrder, 0, 5}}, {}, {{0, 1}, {}, {}}},
};

struct GrantTaskKind {
    int id;
    const char* name;
    int quality;
    int needed;
    SResItem rewards[kGrantTaskRewards];
};

constexpr GrantTaskKind kGrantTasks[] = {
    {101, "剿灭山贼", 1, 2, {{en_ResType_Silver, 0, 2000}}},
    {102, "护送商队", 2, 3, {{en_ResType_ArmyMerit, 0, 100}, {en_ResType_Silver, 0, 3000}}},
    {103, "清点粮草", 1, 1, {{en_ResType_Silver, 0, 1500}}},
    {104, "驯服野马", 3, 3, {{en_ResType_ArmyMerit, 0, 200}, {en_ResType_Gold, 0, 10}}},
    {105, "镇守城门", 2, 2, {{en_ResType_ArmyMerit, 0, 150}}},
    {106, "扑灭山火", 4, 4, {{en_ResType_Silver, 0, 5000}, {en_ResType_ArmyMerit, 0, 300}, {en_ResType_Gold, 0, 20}}},
    {107, "巡查矿山", 1, 2, {{en_ResType_Silver, 0, 1800}}},
    {108, "传递军令", 3, 3, {{en_ResType_ArmyMerit, 0, 100}, {en_ResType_Gold, 0, 15}}},
};

SGrantTaskOffered Offer(const GrantTaskKind& kind)
{
    SGrantTaskOffered offered{};
    offered.id = kind.id;
    offered.name = ToGbk(kind.name);
    offered.quality = kind.quality;
    offered.needed = kind.needed;
    std::copy(std::begin(kind.rewards), std::end(kind.rewards), offered.rewards);
    return offered;
}

void MarkDone(Lord& lord, int id)
{
    // Eight ids share a byte: id 10 sets bit 2 of byte 1. An id outside the bit field is dropped
    // instead of writing past it.
    if (id >= 0 && id < STaskStates::kBits)
        lord.tasksDone.bytes[id / 8] |= static_cast<uint8_t>(1 << id % 8);
}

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
    // Adds no more than is left: 5 steps on 0 of 1 add 1, and a finished condition gains 0. The
    // refresh is sent even then.
    first.current += std::min(steps, first.required - first.current);
    lord.Act(Action::TaskRefresh, STaskProgress{id, {first, task->conditions[1], task->conditions[2]}});
}

bool SubmitTask(Lord& lord, int id)
{
    const SActorTaskClient* task = Find(lord.tasks, id);
    if (!task || task->kind == TaskKind::Grant)
        return lord.Refuse("没有这个任务"_gbk);
    if (!task->IsFinished())
        return lord.Refuse("任务还没有完成"_gbk);
    // Copied because RemoveTask erases the entry that the pointer leads to, while the rewards are
    // still needed below.
    const SActorTaskClient done = *task;
    RemoveTask(lord, id);
    MarkDone(lord, id);
    lord.Award(done.rewards);
    // The chain follows the ids: task 1 leads to 2, and after 2 the search finds nothing, so the
    // chain ends.
    const auto next =
        std::ranges::find_if(kMainTasks, [id](const SActorTaskClient& main) { return main.id == id + 1; });
    if (next != std::end(kMainTasks))
        GiveTask(lord, *next);
    return true;
}

void StartTasks(Lord& lord)
{
    GiveTask(lord, kMainTasks[0]);
}

void SendTasks(Lord& lord)
{
    lord.Act(Action::TaskInfo, lord.tasksDone, Records(lord.tasks));
}

GrantBoard& GrantBoardOf(Lord& lord)
{
    GrantBoard& board = lord.State<GrantBoard>();
    if (!board.started) {
        board.started = true;
        DrawGrantTasks(board);
    }
    return board;
}

void DrawGrantTask(GrantBoard& board, size_t slot)
{
    if (slot >= board.offered.size())
        return;
    // The tasks come round in turn, skipping those on the board already.
    for (size_t tries = 0; tries < std::size(kGrantTasks); ++tries) {
        // The counter moves past skipped tasks too and wraps at the table's length of 8. An old
        // offer is still in the slot during the search, so it cannot come straight back. If every
        // task is on the board, the slot keeps what it has.
        const GrantTaskKind& kind = kGrantTasks[board.next++ % std::size(kGrantTasks)];
        if (std::ranges::none_of(board.offered, [&](const auto& offered) { return offered.id == kind.id; })) {
            board.offered[slot] = Offer(kind);
            return;
        }
    }
}

void DrawGrantTasks(GrantBoard& board)
{
    // Cleared first, so that offers about to be replaced do not block the draws.
    board.offered = {};
    for (size_t slot = 0; slot < board.offered.size(); ++slot)
        DrawGrantTask(board, slot);
}

SActorTaskClient* HeldGrantTask(Lord& lord)
{
    for (auto& [id, task] : lord.tasks)
        if (task.kind == TaskKind::Grant)
            return &task;
    return nullptr;
}

} // namespace server
