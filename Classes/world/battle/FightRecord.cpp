/*
 * Decodes a binary battle record into two sides, a list of attack packets and a result, and hands
 * them to an IFightPlayMgr. Parser drives the work: the smaller parsers share one ByteReader and
 * each takes up where the last one stopped, so their order is the layout of the record. A short
 * read at any level is passed up as false or null and ends the whole parse. Everything is gathered
 * in local objects first, so a failed parse leaves the target untouched.
 */
#include "world/battle/FightRecord.h"

#include "core/Log.h"
#include "world/battle/IFightPlayMgr.h"

#include <optional>

namespace {

/// The side of each camp, as the record gives them: a later side of a camp takes the earlier one's place.
struct Sides {
    engine::Ref<CFightMatrix> left;
    engine::Ref<CFightMatrix> right;
};

} // namespace

// Turns a cell number into a column and row that both count from 1: location 5 gives (2, 3) and
// location 0 gives (1, 1). Since no cell maps to (0, 0), that value marks a location outside the
// grid.
engine::Point CFightCreature::GetLocation() const
{
    if (location < 0 || location >= kFightGridCells)
        return {0, 0};
    const int x = location / 3 + 1;
    const int y = location % 3 + 1;
    return {static_cast<float>(x), static_cast<float>(y)};
}

// The name may come from a fixed field padded with zero bytes, so it ends at the first one;
// without one the whole text is used. The length limit is applied after that.
void CFightMatrix::SetName(std::string_view name)
{
    m_name = CutGbk(name.substr(0, name.find('\0')), kNameBytes);
}

// Keeps its own copy of the bytes. A record over the limit is not copied at all, only remembered
// as too long, and Parser then refuses it.
CFightParser::CFightParser(Bytes record) : m_tooLong(record.size() > kMaxFightRecordBytes)
{
    if (!m_tooLong)
        m_record.assign(record.begin(), record.end());
}

bool CFightParser::Parser(IFightPlayMgr& target)
{
    if (m_tooLong)
        return false;
    ByteReader reader(m_record);
    const auto head = reader.Read<SFightRecordHead>();
    if (!head)
        return false;
    // Stored before the rest is checked, so these two can be set even when Parser returns false.
    m_a = head->a;
    m_b = head->b;

    Sides sides;
    // Two sides are always read, whatever their camps. One with another camp value is dropped, but
    // it still has to be parsed to bring the reader to what follows.
    for (int i = 0; i < 2; ++i) {
        const auto side = SideParser(reader);
        if (!side)
            return false;
        if (side->GetCamp() == FightCamp::Left)
            sides.left = side;
        else if (side->GetCamp() == FightCamp::Right)
            sides.right = side;
    }

    const auto count = reader.Read<int16_t>();
    if (!count)
        return false;
    // The count is signed, so this refuses negative numbers as well as zero: a battle without
    // packets is no valid record.
    if (*count < 1) {
        Log("Battle packet number less than 0");
        return false;
    }
    std::vector<engine::Ref<CFightPaket>> packets;
    for (int i = 0; i < *count; ++i) {
        auto packet = engine::make<CFightPaket>();
        if (!FightPacketParser(reader, *packet)) {
            Log("analyse FightPaket error");
            return false;
        }
        packets.push_back(packet);
    }

    SFightResult result;
    if (!FightResult(reader, result))
        return false;

    // Only a whole record reaches the target.
    if (sides.left)
        target.SetLeftMatrix(sides.left);
    if (sides.right)
        target.SetRightMatrix(sides.right);
    for (const auto& packet : packets)
        target.InsertFightPaketList(packet);
    target.SetFightResult(std::move(result));
    return true;
}

// Returns null both for a short read and for a side without creatures; Parser gives up on either.
engine::Ref<CFightMatrix> CFightParser::SideParser(ByteReader& reader)
{
    const auto head = reader.Read<SFightSideHead>();
    if (!head)
        return nullptr;
    if (head->creatureCount == 0) {
        Log("analyze creature num is 0");
        return nullptr;
    }
    auto side = engine::make<CFightMatrix>();
    side->SetCamp(head->camp);
    side->SetName(head->name.View());
    side->SetLV(head->level);
    side->SetHeadID(head->headImageId);
    for (int i = 0; i < head->creatureCount; ++i) {
        auto creature = engine::make<CFightCreature>();
        if (!CreatureParser(reader, *creature))
            return nullptr;
        side->Creatures().push_back(creature);
    }
    return side;
}

bool CFightParser::CreatureParser(ByteReader& reader, CFightCreature& creature)
{
    const auto record = reader.Read<SFightCreatureRecord>();
    if (!record)
        return false;
    creature.location = record->location;
    creature.spare1 = record->spare1;
    creature.name = record->name.Str();
    creature.spare34 = record->spare34;
    creature.attackKind = record->attackKind;
    creature.heroId = record->heroId;
    creature.imageId = record->imageId;
    creature.hpMax = record->hpMax;
    creature.hp = record->hp;
    creature.anger = record->anger;
    creature.skill1 = record->skill1;
    creature.skill2 = record->skill2;
    return true;
}

bool CFightParser::VictimParser(ByteReader& reader, SVictimContext& victim)
{
    const auto record = reader.Read<SFightVictimRecord>();
    if (!record)
        return false;
    // Replaces the whole context, so nothing from an earlier value remains.
    victim = {.camp = record->camp,
              .location = record->location,
              .hurtKind = record->hurtKind,
              .hpLost = record->hpLost,
              .hurtValue = record->hurtValue,
              .anger = record->anger};
    return true;
}

// Reads the head, the victims, the anger setting and then the statuses, nested by camp, creature
// and status. On failure the packet stays partly filled, and Parser discards it.
bool CFightParser::FightPacketParser(ByteReader& reader, CFightPaket& packet)
{
    const auto head = reader.Read<SFightPacketHead>();
    if (!head)
        return false;
    packet.bout = head->bout;
    packet.camp = head->camp;
    packet.location = head->location;
    packet.attackCode = head->attackCode;
    packet.portrait = head->portrait;
    packet.spare = head->spare;
    packet.victims.resize(head->victimCount);
    for (SVictimContext& victim : packet.victims) {
        if (!VictimParser(reader, victim))
            return false;
    }

    const auto anger = reader.Read<SFightAngerSetting>();
    if (!anger)
        return false;
    packet.angerCamp = anger->camp;
    packet.angerLocation = anger->location;
    packet.anger = anger->anger;

    // The number of camps is fixed by the array and is not read from the record, unlike the
    // creature and status counts.
    for (SCampStates& camp : packet.campStates) {
        const auto campHead = reader.Read<SFightCampStatusHead>();
        if (!campHead)
            return false;
        camp.camp = campHead->camp;
        camp.creatures.resize(campHead->creatureCount);
        for (SCreatureState& creature : camp.creatures) {
            const auto creatureHead = reader.Read<SFightCreatureStatusHead>();
            // One test below covers both reads: statuses can hold a value only if creatureHead
            // does, which is why creatureHead is used there without a check of its own.
            const auto statuses =
                creatureHead ? reader.ReadArray<SFightStatusRecord>(creatureHead->statusCount) : std::nullopt;
            if (!statuses)
                return false;
            creature.location = creatureHead->location;
            for (const SFightStatusRecord& status : *statuses)
                creature.statuses.push_back({.spare = status.spare, .statusId = status.statusId});
        }
    }
    return true;
}

// The goods have no count: they take up the rest of the record, so nothing can follow them. Five
// bytes after the head give two ids, and no bytes give an empty list, which is still a success.
bool CFightParser::FightResult(ByteReader& reader, SFightResult& result)
{
    const auto head = reader.Read<SFightResultHead>();
    if (!head)
        return false;
    result.grade = head->grade;
    result.spare1 = head->spare1;
    result.spare5 = head->spare5;
    result.spare9 = head->spare9;
    result.silver = head->silver;
    result.gold = head->gold;
    result.armyOrders = head->armyOrders;
    result.flags = head->flags;
    result.repute = head->repute;
    result.bonus = head->bonus;
    // A lone byte at the end is no id.
    while (const auto id = reader.Read<int16_t>())
        result.goods.push_back(*id);
    return true;
}
