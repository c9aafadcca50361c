// Tasks: the main tasks that the elder of the city gives one after another, and the grant-task board, whose tasks
// a lord accepts one at a time. An accepted grant task moves on by itself every few seconds.

#include "server/lord/Tasks.h"
#include "core/text/Gbk.h"
#include "protocol/Actions.h"
#include "protocol/Messages.h"
#include "protocol/Properties.h"
#include "protocol/Request.h"
#include "protocol/Secretary.h"
#include "protocol/WndId.h"
#include "server/Lord.h"
#include "server/Server.h"

#include <algorithm>

namespace server {
namespace {

// Runs the grant-task board as a cycle: a lord accepts an offered task, the tick advances it, and
// a claim pays its rewards and draws a new task into its slot. The board holds the offers while
// the lord's task list holds the accepted copy, and the two are matched by id. Handlers that
// change either one end by sending the whole offer again. The elder's own task is separate and
// comes first, since he opens the board only once it is finished or gone.
constexpr int32_t kRefreshGold = 20;
constexpr int kSecondsPerStep = 3;
constexpr int kElderTask = 1;

/// The gold that one more accept costs, with that many bought already; the board asks the same.
int AcceptPrice(int bought)
{
    // The price rises by 10 with each purchase: 10 for the first, 30 when two are already bought.
    return 10 * (bought + 1);
}

void SendOffer(Session& session)
{
    Lord& lord = session.GetLord();
    GrantBoard& board = GrantBoardOf(lord);
    // A copy, because the progress filled in below is for the client only; the board's own entries
    // stay as drawn.
    std::vector<SGrantTaskOffered> offered(board.offered.begin(), board.offered.end());
    if (const SActorTaskClient* held = HeldGrantTask(lord))
        for (SGrantTaskOffered& task : offered)
            if (task.id == held->id)
                task.progress = held->conditions[0].current;
    session.Report(ReportMsg::DrawRewardTaskSence, kRefreshGold, offered);
}

// Returns a pointer into the board itself, which Claim also uses to work out the slot's index. Id
// 0 never matches, even if an entry holds it.
SGrantTaskOffered* OnBoard(GrantBoard& board, int id)
{
    // The records are packed: compare copies of their ids.
    const auto found =
        std::ranges::find_if(board.offered, [id](const SGrantTaskOffered& task) { return task.id == id; });
    return id != 0 && found != board.offered.end() ? &*found : nullptr;
}

int AcceptsLeft(const Lord& lord)
{
    // With a maximum of 5, 2 bought and 6 used, 1 is left.
    return lord.Prop(en_Creature_PropID_AcceptRewardTaskTimesMax)
           + lord.Prop(en_Creature_PropID_BuyAcceptRewardTaskLeftTimes)
           - lord.Prop(en_Creature_PropID_AcceptRewardTaskTimes);
}

void Accept(Session& session, int id)
{
    Lord& lord = session.GetLord();
    GrantBoard& board = GrantBoardOf(lord);
    const SGrantTaskOffered* task = OnBoard(board, id);
    // One grant task at a time: the board has a single idle counter, and HeldGrantTask yields a
    // single task.
    if (HeldGrantTask(lord))
        return session.Refuse("已有一个悬赏任务在身，请先完成或放弃"_gbk);
    if (!task)
        return session.Refuse("这个任务已不在榜上"_gbk);
    if (AcceptsLeft(lord) <= 0)
        return session.Refuse("今日可接任务次数已用完"_gbk);
    // Spent only after every refusal has been passed.
    lord.AddProp(en_Creature_PropID_AcceptRewardTaskTimes, 1);
    SActorTaskClient held{};
    held.id = task->id;
    held.kind = TaskKind::Grant;
    std::copy_n(task->rewards, std::size(held.rewards), held.rewards);
    // Starts at 0 done out of the number the offer needs; SendOffer later shows the first figure
    // as progress.
    held.conditions[0] = {0, task->needed};
    // Otherwise ticks left over from a task given up midway would shorten this one's first step.
    board.idle = 0;
    GiveTask(lord, held);
    SendOffer(session);
}

// Sends the refusal itself when the id is not the held task's, so callers just return on null.
SActorTaskClient* Held(Session& session, int id)
{
    SActorTaskClient* held = HeldGrantTask(session.GetLord());
    if (!held || held->id != id) {
        session.Refuse("你没有接受这个任务"_gbk);
        return nullptr;
    }
    return held;
}

void GiveUp(Session& session, int id)
{
    if (!Held(session, id))
        return;
    RemoveTask(session.GetLord(), id);
    SendOffer(session);
}

void Claim(Session& session, int id)
{
    const SActorTaskClient* held = Held(session, id);
    if (!held)
        return;
    if (!held->IsFinished())
        return session.Refuse("任务还没有完成"_gbk);
    Lord& lord = session.GetLord();
    GrantBoard& board = GrantBoardOf(lord);
    // The rewards come from the board's entry, not from the held copy, so they must be gathered
    // before DrawGrantTask replaces that entry.
    if (SGrantTaskOffered* task = OnBoard(board, id)) {
        std::vector<SResItem> rewards;
        for (const SResItem& reward : task->rewards)
            if (reward.count > 0)
                rewards.push_back(reward);
        lord.Award(rewards);
        // The distance from the start of the array is the slot's index, so only the claimed slot
        // is redrawn.
        DrawGrantTask(board, static_cast<size_t>(task - board.offered.data()));
    }
    RemoveTask(lord, id);
    SendOffer(session);
}

void Refresh(Session& session)
{
    Lord& lord = session.GetLord();
    // A redraw now could drop the held task's entry, which Claim needs for the rewards and
    // SendOffer for the progress.
    if (HeldGrantTask(lord))
        return session.Refuse("请先完成或放弃已接受的任务"_gbk);
    const int used = lord.Prop(en_Creature_PropID_RefreshRewardTaskListTimes);
    // Pay is reached only when the free refreshes are used up. With a maximum of 3, the refresh
    // made at used = 2 is free and the next costs 20 gold.
    if (used >= lord.Prop(en_Creature_PropID_RefreshRewardTaskListTimesMax)
        && !lord.Pay(en_Creature_PropID_HoldGold, kRefreshGold))
        return;
    lord.SetProp(en_Creature_PropID_RefreshRewardTaskListTimes, used + 1);
    DrawGrantTasks(GrantBoardOf(lord));
    SendOffer(session);
}

void BuyAccept(Session& session)
{
    Lord& lord = session.GetLord();
    // Read before paying, since it sets both the price and the new count.
    const int bought = lord.Prop(en_Creature_PropID_BuyAcceptRewardTaskTimes);
    if (!lord.Pay(en_Creature_PropID_HoldGold, AcceptPrice(bought)))
        return;
    // The accepts bought are the ones left to use as well: the two properties are one field.
    lord.SetProp(en_Creature_PropID_BuyAcceptRewardTaskLeftTimes, bought + 1);
}

/// An accepted grant task moves on by itself.
void Work(Session& session)
{
    Lord& lord = session.GetLord();
    SActorTaskClient* held = HeldGrantTask(lord);
    if (!held || held->IsFinished())
        return;
    GrantBoard& board = GrantBoardOf(lord);
    // Counts calls of this tick handler: idle goes to 1, then 2, and the third call advances the
    // task and starts again from 0.
    if (++board.idle < kSecondsPerStep)
        return;
    board.idle = 0;
    AdvanceTask(lord, held->id);
}

void Submit(Session& session, uint8_t operation, uint8_t, uint16_t id)
{
    if (operation != TaskOperation::Submit)
        return session.Refuse("无法处理这个任务操作"_gbk);
    SubmitTask(session.GetLord(), id);
}

/// The elder marks the first task done; afterwards he shows the grant-task board.
void MeetElder(Session& session)
{
    Lord& lord = session.GetLord();
    // A null task, one the lord does not have, falls through to the board just as a finished one
    // does.
    if (const SActorTaskClient* task = Find(lord.tasks, kElderTask); task && !task->IsFinished()) {
        AdvanceTask(lord, kElderTask);
        return session.Tell("乡老：主公亲自来问民间疾苦，百姓有盼头了！"_gbk);
    }
    lord.Act(Action::OpenWnd, uint32_t{WndId::GrantTask});
    SendOffer(session);
}

} // namespace

void RegisterTasks(Registry& on)
{
    on.Price(ReportMsg::DrawRewardTaskSence, SendOffer);
    on.Request(Request::AcceptGrantTask, Accept);
    on.Request(Request::GiveUpGrantTask, GiveUp);
    on.Request(Request::ClaimGrantTask, Claim);
    on.Request(Request::RefreshGrantTasks, Refresh);
    on.Request(Request::BuyGrantTaskTimes, BuyAccept);
    on.Command(Command::TaskOption, Submit);
    on.MeetNpc(Npc::TaskElder, MeetElder);
    on.Tick(Work);
}

} // namespace server
