#pragma once

#include "protocol/Secretary.h"
#include "server/Lord.h"

#include <array>

namespace server {

/// The main task that recruiting a hero in the tavern moves on.
inline constexpr int kRecruitTask = 2;

/// Replaces a task with the same id.
void GiveTask(Lord& lord, const SActorTaskClient& task);
void RemoveTask(Lord& lord, int id);
/// Moves the first condition of a task that the lord holds, up to what it requires.
void AdvanceTask(Lord& lord, int id, int steps = 1);
/// Hands in a finished main task: its rewards, its bit among the tasks done, and the next task of the chain.
/// False, with the reason, when the lord does not hold it or it is not done.
bool SubmitTask(Lord& lord, int id);

void StartTasks(Lord& lord);
void SendTasks(Lord& lord);

/// The grant tasks that the board offers a lord, and how far its accepted one has come.
struct GrantBoard {
    bool started = false;
    std::array<SGrantTaskOffered, kGrantTasksOffered> offered{};
    /// The place in the list of grant tasks from which the next offer is drawn.
    size_t next = 0;
    /// Seconds since the accepted task last moved.
    int idle = 0;
};

/// The lord's board, with a first offer on its first use.
GrantBoard& GrantBoardOf(Lord& lord);
/// Replaces the whole offer, or one slot of it, with tasks the board has not offered last.
void DrawGrantTasks(GrantBoard& board);
void DrawGrantTask(GrantBoard& board, size_t slot);
/// The grant task that the lord holds, or null.
SActorTaskClient* HeldGrantTask(Lord& lord);

} // namespace server
