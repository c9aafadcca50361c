#pragma once

#include "protocol/Wire.h"

// Training and fostering of heroes: the training ground's terms, one hero's running training, and a pending
// foster result.

/// The training modes, in the order of the training ground's terms.
namespace TrainingMode {
enum : int32_t { None = 0, First = 1, Last = 4, Count = 4 };
}

/// The foster kinds: ordinary (army merit), enhanced, white gold and supreme (gold).
namespace FosterKind {
enum : int32_t { None = 0, Ordinary = 1, Enhanced = 2, WhiteGold = 3, Supreme = 4, Count = 4 };
}

/// The lord's VIP privileges that open the better foster kinds and the last training mode.
namespace TrainingVip {
enum : uint32_t { WhiteGoldFoster = 1, SupremeFoster = 2, LastMode = 0x100000 };
}

#pragma pack(push, 1)
/// The terms of one training mode.
struct STrainingTerms {
    int32_t mode;
    int32_t hours;
    int32_t silver;
    int32_t gold;
    int32_t expPerStep;
    int32_t secondsPerStep;
};

/// Report `TrainingSceneContext`: the terms of the four modes, in order. The global client keeps it.
struct STrainingSceneContext {
    STrainingTerms modes[TrainingMode::Count];
};

/// Action `HeroTrainingInfo`, on the hero: the training that it is in.
struct SHeroTrainingInfo {
    int32_t heroId;
    int32_t mode;
    int32_t secondsLeft;
    int32_t expGained;
    int32_t expPerStep;
    int32_t secondsPerStep;
    int32_t spare[2];
};

/// Action `CultureResult`, on the lord: a list of these; a kind of 0 means that no result waits.
struct SCultrueResult {
    int32_t heroId;
    int32_t kind;
    int32_t changes[3]; ///< strength, intellect, leadership
};

/// Commands `StartTraining` and `Culture`: the hero and the mode or kind.
struct SHeroChoice {
    int32_t heroId;
    int32_t choice;
};

/// Command `SetActiveSkill`.
struct SActiveSkillChoice {
    Uid hero;
    int32_t skill;
};
#pragma pack(pop)
static_assert(sizeof(STrainingTerms) == 24);
static_assert(sizeof(STrainingSceneContext) == 96);
static_assert(sizeof(SHeroTrainingInfo) == 32);
static_assert(sizeof(SCultrueResult) == 20);
static_assert(sizeof(SHeroChoice) == 8);
static_assert(sizeof(SActiveSkillChoice) == 12);
