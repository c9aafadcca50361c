#pragma once

// What the battle-record decoder hands over, kept as a value that a test can copy and read.

#include "protocol/Wire.h"
#include "world/battle/FightPlayMgr.h"
#include "world/battle/FightRecord.h"

#include <map>
#include <utility>
#include <vector>

/// Life by camp and location.
using FightHp = std::map<std::pair<int, int>, int>;

struct SDecodedFight {
    bool accepted = false;
    /// Every side handed over, by the side it went to.
    std::vector<engine::Ref<CFightMatrix>> left;
    std::vector<engine::Ref<CFightMatrix>> right;
    std::vector<engine::Ref<CFightPaket>> packets;
    std::vector<SFightResult> results;

    /// The side that stands last, or null.
    CFightMatrix* Left() const { return left.empty() ? nullptr : left.back().get(); }
    CFightMatrix* Right() const { return right.empty() ? nullptr : right.back().get(); }
    /// The result, zeroed when none came.
    const SFightResult& Result() const;
    bool Empty() const { return left.empty() && right.empty() && packets.empty() && results.empty(); }

    /// Each creature's life after the last packet, each loss taken off within 0 and its maximum. Victims at an
    /// empty place are passed over.
    FightHp FinalHp() const;
};

/// Hands what a decoder gives on to a record of it, for a test that runs the decoder itself.
class CFightRecorder final : public CFightPlayMgr {
public:
    explicit CFightRecorder(SDecodedFight& fight) : CFightPlayMgr(nullptr, nullptr), m_fight(fight) {}

    void SetLeftMatrix(engine::Ref<CFightMatrix> side) override { m_fight.left.push_back(side); }
    void SetRightMatrix(engine::Ref<CFightMatrix> side) override { m_fight.right.push_back(side); }
    void InsertFightPaketList(engine::Ref<CFightPaket> packet) override { m_fight.packets.push_back(packet); }
    void SetFightResult(SFightResult result) override { m_fight.results.push_back(std::move(result)); }

private:
    SDecodedFight& m_fight;
};

SDecodedFight DecodeFight(Bytes record);
