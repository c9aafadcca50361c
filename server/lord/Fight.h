#pragma once

// The practice server fights a battle with a few fixed rules and writes it down as the battle record that the
// client plays back. The same sides and seed give the same record.

#include "protocol/Battle.h"

#include <string>
#include <vector>

namespace server {

/// The skills that fighters hold, as the client's skill table knows them: it shows skill `First + n` in its show
/// type n.
namespace FightSkill {
enum : int {
    First = 101,
    MultipleImpact = First,
    Appear,
    BraveArea,
    BraveVertical,
    BraveCross,
    SchemerArea,
    SchemerVertical,
    SchemerCross,
    AreaState,   ///< heals and rallies the attacker's side
    SingleState, ///< a draining strike: the attacker wins back half of what its victim loses
    Last = SingleState,
};
}

/// The statuses that a fight puts on, as the client's status table knows them: over the head, on the body, rising
/// and sinking (its display types 0 to 3).
namespace FightStatus {
enum : int { Stun = 1, Burn = 2, Rally = 3, Broken = 4 };
}

struct Fighter {
    int location = 0; ///< 0 to 8 on its side's grid
    std::string name; ///< GBK
    int attackKind = AttackKind::Near;
    int figure = 0;   ///< its row of the client's hero-action table
    int portrait = 0; ///< its half-body picture; 0 for none
    int hpMax = 1;
    int hp = 1;
    int attack = 1;
    int anger = 0; ///< a skill needs 100
    int skill = -1;
    bool beatsBack = false; ///< answers a blow up close with one of its own
    bool thorny = false;    ///< hurts back who strikes it up close
    bool steadfast = false; ///< cannot be stunned
};

struct FightSide {
    std::string name; ///< GBK
    int level = 1;
    int head = 0;
    std::vector<Fighter> fighters;
};

struct FightPrize {
    int silver = 0;
    int gold = 0;
    int repute = 0;
    std::vector<int> goods;
};

struct FightOutcome {
    /// 0 to 5 won, the number of the left side's fallen (5 at most); `kLostGrade` lost.
    int grade = 0;
    int bouts = 0;
    int packets = 0;
    /// By fighter, in the order of the sides' lists, when the battle is over.
    std::vector<int> leftHp;
    std::vector<int> rightHp;

    bool IsWon() const { return grade <= kLastWonGrade; }
};

constexpr int kLostGrade = 6;
/// A battle that lasts longer is lost.
constexpr int kMaxFightBouts = 8;

/// The record without its message head: the left side attacks. The prize is written only into a won battle.
Buffer ComposeFight(const FightSide& left, const FightSide& right, uint32_t seed, const FightPrize& prize,
                    FightOutcome& outcome);

} // namespace server
