#pragma once

#include "protocol/Reward.h"
#include "protocol/Wire.h"

/// What happened to the lord's tasks, in `Response::TaskRefresh`.
enum en_TaskClientOption : int {
    en_TaskClientOption_Min = 0,
    en_TaskClientOption_Init = 1,
    en_TaskClientOption_Add = 2,
    en_TaskClientOption_Del = 3,
    en_TaskClientOption_Refresh = 4,
    en_TaskClientOption_Max = 5,
};

/// The first byte of `Command::TaskOption` and `Action::TaskOption`.
namespace TaskOperation {
enum : uint8_t {
    Submit = 3, ///< From the client.
    Add = 4,    ///< From the server, with an `SActorTaskClient`.
    Remove = 5, ///< From the server, with the 32-bit task id.
};
}

namespace TaskKind {
enum : int { Main = 1, Grant = 2 };
}

constexpr int kTaskConditions = 3;

#pragma pack(push, 1)
struct SActorTaskFinishCondition {
    int32_t current;
    int32_t required;
};

struct SActorTaskClient {
    int32_t id;
    int32_t kind;
    SResItem rewards[2];
    uint8_t reserved[16];
    /// The first is the progress that windows show.
    SActorTaskFinishCondition conditions[kTaskConditions];

    bool IsFinished() const
    {
        return std::all_of(conditions, conditions + kTaskConditions,
                           [](auto condition) { return condition.current >= condition.required; });
    }
};

/// One bit for each task, lowest bit first. `Action::TaskInfo`: this, then the tasks held.
struct STaskStates {
    static constexpr int kBits = 512;

    uint8_t bytes[kBits / 8];
};

/// `Action::TaskRefresh`.
struct STaskProgress {
    int32_t id;
    SActorTaskFinishCondition conditions[kTaskConditions];
};

/// `Response::TaskRefresh`.
struct STaskChanged {
    int32_t option;
    int32_t id;
};
#pragma pack(pop)
static_assert(sizeof(SActorTaskFinishCondition) == 8);
static_assert(sizeof(SActorTaskClient) == 72);
static_assert(sizeof(STaskStates) == 64);
static_assert(sizeof(STaskProgress) == 28);
static_assert(sizeof(STaskChanged) == 8);
