/*
 * Declares the handlers that take in the task states and list, add or remove one task, and update
 * one task's progress.
 */
#pragma once

// The lord's tasks.

#include "ITaskPart.h"
#include "world/actions/ThingAction.h"

class CActorTaskInfo_CSC final : public TPartAction<ITaskPart> {
    void ApplyTo(IThing& lord, ITaskPart& tasks, Bytes data) const override;
};

class CActorTaskOption_CSC final : public TPartAction<ITaskPart> {
    void ApplyTo(IThing& lord, ITaskPart& tasks, Bytes data) const override;
};

class CActorTask_RefreshData_CSC final : public TPartAction<ITaskPart> {
    void ApplyTo(IThing& lord, ITaskPart& tasks, Bytes data) const override;
};
