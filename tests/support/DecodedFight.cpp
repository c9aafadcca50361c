/*
 * Turns a battle record into a value and works out the life that each creature ends with. The
 * parser feeds a recorder that appends to the value; the reckoning starts from the last matrix of
 * each side and goes through the packets in order.
 */
#include "tests/support/DecodedFight.h"

#include <algorithm>

const SFightResult& SDecodedFight::Result() const
{
    static const SFightResult kNone;
    return results.empty() ? kNone : results.back();
}

FightHp SDecodedFight::FinalHp() const
{
    FightHp hp;
    FightHp hpMax;
    for (const CFightMatrix* side : {Left(), Right()}) {
        for (const auto& creature : side ? side->Creatures() : std::vector<engine::Ref<CFightCreature>>{}) {
            hp[{side->GetCamp(), creature->location}] = creature->hp;
            hpMax[{side->GetCamp(), creature->location}] = creature->hpMax;
        }
    }
    for (const auto& packet : packets) {
        for (const SVictimContext& victim : packet->victims) {
            const std::pair key{victim.camp, victim.location};
            if (const auto found = hp.find(key); found != hp.end())
                found->second = std::clamp(found->second - victim.hpLost, 0, hpMax[key]);
        }
    }
    return hp;
}

SDecodedFight DecodeFight(Bytes record)
{
    SDecodedFight fight;
    CFightRecorder recorder(fight);
    fight.accepted = CFightParser(record).Parser(recorder);
    return fight;
}
