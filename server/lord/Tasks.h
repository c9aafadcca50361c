#pragma once

#include "server/Lord.h"

namespace server {

/// Replaces a task with the same id.
void GiveTask(Lord& lord, const SActorTaskClient& task);
void RemoveTask(Lord& lord, int id);
/// Moves the first condition of a task that the lord holds, up to what it requires.
void AdvanceTask(Lord& lord, int id, int steps = 1);

void StartTasks(Lord& lord);
void SendTasks(Lord& lord);

} // namespace server
