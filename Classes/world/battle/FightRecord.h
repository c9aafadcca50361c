#pragma once

// A battle as the record tells it: the two sides and their creatures, the attack packets of the bouts with
// their victims and statuses, and the result. The decoder hands the pieces to an `IFightPlayMgr`.

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "protocol/Battle.h"

#include <array>
#include <string>
#include <vector>

class IFightPlayMgr;

class CFightCreature : public engine::Object {
public:
    /// The grid cell, from (1,1) to (3,3): x is the column, location / 3 + 1. A location past 8 gives (0,0).
    engine::Point GetLocation() const;

    int location = 0;
    int spare1 = 0;
    std::string name; ///< GBK
    int spare34 = 0;
    int attackKind = 0;
    int heroId = 0;
    int imageId = 0;
    int hpMax = 0;
    int hp = 0;
    int anger = 0;
    int skill1 = -1;
    int skill2 = -1;
};

/// One side of the battle.
class CFightMatrix : public engine::Object {
public:
    static constexpr size_t kNameBytes = 16;

    void SetCamp(int camp) { m_camp = camp; }
    int GetCamp() const { return m_camp; }
    /// Keeps the first 16 bytes of the GBK name, never half a character.
    void SetName(std::string_view name);
    const std::string& GetName() const { return m_name; }
    void SetLV(int level) { m_level = level; }
    int GetLV() const { return m_level; }
    void SetHeadID(int imageId) { m_headId = imageId; }
    int GetHeadID() const { return m_headId; }

    std::vector<engine::Ref<CFightCreature>>& Creatures() { return m_creatures; }
    const std::vector<engine::Ref<CFightCreature>>& Creatures() const { return m_creatures; }

private:
    std::vector<engine::Ref<CFightCreature>> m_creatures;
    int m_camp = -1;
    std::string m_name;
    int m_level = 0;
    int m_headId = 0;
};

struct SVictimContext {
    int camp = 0;
    int location = 0;
    int hurtKind = 0;
    int hpLost = 0;
    int hurtValue = 0;
    int anger = 0; ///< after the hit
};

struct SStatusInfo {
    int spare = 0;
    int statusId = 0;
};

struct SCreatureState {
    int location = 0;
    std::vector<SStatusInfo> statuses;
};

struct SCampStates {
    int camp = 0;
    std::vector<SCreatureState> creatures;
};

/// One attack of a bout.
class CFightPaket : public engine::Object {
public:
    int bout = 0;
    int camp = 0;
    int location = 0;
    int attackCode = 0; ///< An `AttackCode`, or the skill's id.
    int spare = 0;
    int angerCamp = 0; ///< The creature whose anger is set after the bout, and that anger.
    int angerLocation = 0;
    int anger = 0;
    int portrait = 0;
    std::vector<SVictimContext> victims;
    std::array<SCampStates, 2> campStates;
};

struct SFightResult {
    bool IsWon() const { return grade <= kLastWonGrade; }

    int grade = 0;
    int spare1 = 0;
    int spare5 = 0;
    int spare9 = 0;
    int silver = 0;
    int gold = 0;
    int armyOrders = 0;
    int flags = 0;
    int repute = 0;
    int bonus = 0; ///< shown as "+%d"
    std::vector<int> goods;
};

/// Decodes one battle record, the message without its head.
class CFightParser {
public:
    explicit CFightParser(Bytes record);
    virtual ~CFightParser() = default;

    /// Hands the two sides, the packets and the result to the target, in that order, and answers true; or refuses
    /// the record, handing over nothing. A record is refused when it is longer than `kMaxFightRecordBytes`, ends
    /// before any of its fixed parts, has a side without creatures, or fewer than one packet.
    bool Parser(IFightPlayMgr& target);

    int GetHeadA() const { return m_a; }
    int GetHeadB() const { return m_b; }

private:
    static engine::Ref<CFightMatrix> SideParser(ByteReader& reader);
    static bool CreatureParser(ByteReader& reader, CFightCreature& creature);
    static bool FightPacketParser(ByteReader& reader, CFightPaket& packet);
    static bool VictimParser(ByteReader& reader, SVictimContext& victim);
    static bool FightResult(ByteReader& reader, SFightResult& result);

    Buffer m_record;
    bool m_tooLong = false;
    int m_a = 0;
    int m_b = 0;
};
