/*
 * Plays a whole battle between two sides in memory and writes it down as one byte record.
 * ComposeFight writes both sides as they stand before the first blow, lets Battle fill a separate
 * buffer with packets while it works on its own copies of the fighters, and then joins the packet
 * count, that buffer and the result to the record. Inside Battle, Fight picks who moves, Turn
 * chooses between burning, a skill and a plain blow, and these gather their effects through Strike
 * between Begin and Finish. Random numbers come from a single Dice, so the order in which they are
 * drawn is part of the outcome.
 */
#include "server/lord/Fight.h"

#include <algorithm>
#include <array>

namespace server {
namespace {

constexpr int kFullAnger = 100;
constexpr int kAngerPerBlow = 25;
constexpr int kAngerPerWound = 10;
constexpr int kAngerPerCheer = 20;
/// What a record may hold at most after its packets: the result and a few goods ids.
constexpr size_t kResultRoom = 64;
/// The longest packet: a skill on a whole side, with every status on every fighter.
constexpr size_t kLongestPacket =
    sizeof(SFightPacketHead) + kFightGridCells * sizeof(SFightVictimRecord) + sizeof(SFightAngerSetting)
    + 2
          * (sizeof(SFightCampStatusHead)
             + kFightGridCells * (sizeof(SFightCreatureStatusHead) + 4 * sizeof(SFightStatusRecord)));

// An index into m_sides, so that 1 - Side(camp) is the opposing side.
constexpr int Side(int camp)
{
    return camp == FightCamp::Left ? 0 : 1;
}

struct Status {
    int id;
    int turns; ///< of its bearer's own
};

struct Warrior {
    Fighter fighter;
    int camp = 0;
    std::vector<Status> statuses;

    bool Alive() const { return fighter.hp > 0; }
    bool Has(int id) const
    {
        return std::ranges::any_of(statuses, [id](const Status& s) { return s.id == id; });
    }
    // A status put on again is replaced, not stacked: a burn with one turn left goes back to two.
    // A fighter so bears at most one entry per id, which the four status records per fighter in
    // kLongestPacket rely on.
    void Put(int id, int turns)
    {
        std::erase_if(statuses, [id](const Status& s) { return s.id == id; });
        statuses.push_back({id, turns});
    }
    /// The bearer's turn is over: its statuses wear off.
    void Wear()
    {
        for (Status& status : statuses)
            --status.turns;
        std::erase_if(statuses, [](const Status& s) { return s.turns <= 0; });
    }
    // Location 5 is column 1, row 2. Locations 0 to 2 form column 0, the one that Foes lists
    // first.
    int Column() const { return fighter.location / 3; }
    int Row() const { return fighter.location % 3; }
};

/// A linear congruential generator: the same seed, the same battle, on every machine.
class Dice {
public:
    explicit Dice(uint32_t seed) : m_state(seed * 2654435761u + 12345u) {}

    /// 0 to n - 1.
    int Below(int n)
    {
        // Unsigned arithmetic wraps at 32 bits, which serves as the generator's modulus. The
        // lowest eight bits are dropped because the low bits of such a generator repeat in short
        // cycles. n must be above 0.
        m_state = m_state * 1664525u + 1013904223u;
        return static_cast<int>((m_state >> 8) % static_cast<uint32_t>(n));
    }

private:
    uint32_t m_state;
};

// The victims are kept apart from the head because their number is not known until Finish fills in
// victimCount.
struct Packet {
    SFightPacketHead head{};
    std::vector<SFightVictimRecord> victims;
};

// The vectors in m_sides do not change size after the constructor, so pointers and references to a
// Warrior stay good throughout the battle. The fallen keep their places with 0 hp, which lets
// Fallen be compared with the size and keeps the fighters in the caller's order for the outcome.
class Battle {
public:
    Battle(const FightSide& left, const FightSide& right, uint32_t seed) : m_dice(seed)
    {
        for (const auto& [camp, side] : {std::pair{FightCamp::Left, &left}, std::pair{FightCamp::Right, &right}})
            for (const Fighter& fighter : side->fighters)
                m_sides[Side(camp)].push_back({fighter, camp, {}});
    }

    // Within a bout the locations go from 0 to 8, and at each one the left side moves before the
    // right. A fighter felled earlier in the bout loses its turn. Once IsFull holds it stays so,
    // and an undecided battle then runs through its remaining bouts without turns.
    void Fight()
    {
        for (m_bout = 1; m_bout <= kMaxFightBouts && !IsOver(); ++m_bout) {
            for (int location = 0; location < kFightGridCells && !IsOver(); ++location) {
                for (auto& side : m_sides)
                    for (Warrior& warrior : side)
                        if (warrior.fighter.location == location && warrior.Alive() && !IsOver() && !IsFull())
                            Turn(warrior);
            }
        }
    }

    // Keeps room for one more longest packet and the result. m_sidesSize stands for the bytes that
    // precede the packets in the record, so SetSidesSize has to come before Fight.
    bool IsFull() const { return m_packets.size() + kLongestPacket + kResultRoom > kMaxFightRecordBytes - m_sidesSize; }
    // A side without fighters counts as fallen, since 0 equals 0: no bout is played then, and an
    // empty right side is a win for the left.
    bool IsOver() const { return Fallen(0) == std::ssize(m_sides[0]) || Fallen(1) == std::ssize(m_sides[1]); }
    int Fallen(int side) const
    {
        return static_cast<int>(std::ranges::count_if(m_sides[side], [](const Warrior& w) { return !w.Alive(); }));
    }
    bool RightBeaten() const { return Fallen(1) == std::ssize(m_sides[1]); }

    void SetSidesSize(size_t size) { m_sidesSize = size; }
    const Buffer& Packets() const { return m_packets; }
    int PacketCount() const { return m_count; }
    // The loop raises m_bout once more after the last bout played: a battle decided in bout 3
    // leaves it at 4, and one that runs out of bouts leaves it at 9.
    int Bouts() const { return std::min(m_bout - 1, kMaxFightBouts); }
    const std::vector<Warrior>& SideOf(int side) const { return m_sides[side]; }

private:
    // The burn comes before the action and can change it: it may fell the bearer or end the
    // battle, and its 10 anger can lift 90 to 100, so that the skill follows in the same turn. A
    // stunned fighter still gets a packet, without victims unless it burns as well.
    void Turn(Warrior& warrior)
    {
        const bool stunned = warrior.Has(FightStatus::Stun);
        if (stunned || warrior.Has(FightStatus::Burn)) {
            Packet packet = Begin(warrior, AttackCode::None);
            if (warrior.Has(FightStatus::Burn))
                Strike(packet, warrior, HurtKind::Burn, std::max(1, warrior.fighter.hpMax / 12));
            Finish(packet, warrior);
        }
        if (warrior.Alive() && !stunned && !IsOver()) {
            if (warrior.fighter.skill >= 0 && warrior.fighter.anger >= kFullAnger)
                Skill(warrior);
            else
                Blow(warrior, AttackCode::Normal);
        }
        // Wearing comes last, because a Stun of 1 must still be there when the turn begins and
        // Rally must still count in this turn's damage.
        warrior.Wear();
    }

    Packet Begin(const Warrior& attacker, int code)
    {
        Packet packet;
        packet.head.bout = static_cast<uint8_t>(m_bout);
        packet.head.camp = static_cast<uint8_t>(attacker.camp);
        packet.head.location = static_cast<uint8_t>(attacker.fighter.location);
        packet.head.attackCode = static_cast<int16_t>(code);
        return packet;
    }

    /// Changes the victim's life by `-hpLost`, never past 0 or its maximum, and writes that down.
    void Strike(Packet& packet, Warrior& victim, int kind, int hpLost, int hurtValue = 0)
    {
        Fighter& hit = victim.fighter;
        // A loss stops at the life left, and healing, which is negative, at the life missing: at
        // 80 of 100, a loss of 200 becomes 80 and -50 becomes -20. The clamped number goes into
        // the record, and thorns and drains are reckoned from it.
        hpLost = std::clamp(hpLost, hit.hp - hit.hpMax, hit.hp);
        hit.hp -= hpLost;
        if (hpLost > 0)
            hit.anger = std::min(kFullAnger, hit.anger + kAngerPerWound);
        packet.victims.push_back({.camp = static_cast<uint8_t>(victim.camp),
                                  .location = static_cast<uint8_t>(hit.location),
                                  .hurtKind = static_cast<uint8_t>(kind),
                                  .hpLost = hpLost,
                                  .hurtValue = static_cast<uint16_t>(hurtValue),
                                  .anger = static_cast<int16_t>(hit.anger)});
    }

    // Writes the head, the victims, the attacker's anger and then the statuses of both sides, in
    // full rather than as changes. Anger and statuses are read at this moment, so callers must
    // settle them first.
    void Finish(const Packet& packet, const Warrior& attacker)
    {
        SFightPacketHead head = packet.head;
        head.victimCount = static_cast<uint8_t>(packet.victims.size());
        Append(head);
        for (const SFightVictimRecord& victim : packet.victims)
            Append(victim);
        Append(SFightAngerSetting{static_cast<uint8_t>(attacker.camp), static_cast<uint8_t>(attacker.fighter.location),
                                  static_cast<uint16_t>(attacker.fighter.anger)});
        for (const auto& side : m_sides) {
            const auto marked = std::ranges::count_if(side, [](const Warrior& w) { return !w.statuses.empty(); });
            Append(SFightCampStatusHead{static_cast<uint8_t>(side.empty() ? 0 : side.front().camp),
                                        static_cast<uint8_t>(marked)});
            for (const Warrior& warrior : side) {
                if (warrior.statuses.empty())
                    continue;
                Append(SFightCreatureStatusHead{static_cast<uint8_t>(warrior.fighter.location),
                                                static_cast<uint8_t>(warrior.statuses.size())});
                for (const Status& status : warrior.statuses)
                    Append(SFightStatusRecord{0, static_cast<uint8_t>(status.id)});
            }
        }
        // ComposeFight writes this count ahead of the packets, so it has to rise once for each
        // packet appended.
        ++m_count;
    }

    template <class Record>
    void Append(const Record& record)
    {
        ::Append(m_packets, record);
    }

    /// The living foes, front first.
    std::vector<Warrior*> Foes(const Warrior& attacker)
    {
        // The pointers lead into m_sides and own nothing; callers may drop entries from the list
        // without touching the fighters.
        std::vector<Warrior*> foes;
        for (Warrior& warrior : m_sides[1 - Side(attacker.camp)])
            if (warrior.Alive())
                foes.push_back(&warrior);
        std::ranges::sort(foes, {}, [](const Warrior* w) { return w->fighter.location; });
        return foes;
    }

    // Attack 200 at 150 percent with a middling draw of 10 gives 200 * 150 * 100 / 10000 = 300;
    // Rally makes it 360, and a Broken victim 468. The product is taken in 64 bits so that it does
    // not overflow, and a landed strike costs at least 1. Each call draws one number.
    int Damage(const Warrior& attacker, const Warrior& victim, int percent)
    {
        int64_t damage = int64_t{attacker.fighter.attack} * percent * (90 + m_dice.Below(21)) / 10000;
        if (attacker.Has(FightStatus::Rally))
            damage = damage * 6 / 5;
        if (victim.Has(FightStatus::Broken))
            damage = damage * 13 / 10;
        return static_cast<int>(std::clamp<int64_t>(damage, 1, 1'000'000));
    }

    /// A normal attack or a beat-back, on the foremost foe.
    void Blow(Warrior& attacker, int code)
    {
        const std::vector<Warrior*> foes = Foes(attacker);
        if (foes.empty())
            return;
        Warrior& victim = *foes.front();
        Packet packet = Begin(attacker, code);
        // Of 100 rolls, 0 to 9 are a dodge, 10 to 24 a critical at double damage, 25 to 34 a block
        // at half, and the other 65 a plain hit. The 100 used for other codes lies past these
        // bands and draws no number.
        const int roll = code == AttackCode::Normal ? m_dice.Below(100) : 100;
        bool landed = true;
        // A hurt value shows the client's block marker: over the halved number of a block, and alone where a
        // status is warded off; a dodge has a picture of its own.
        if (roll < 10) {
            Strike(packet, victim, HurtKind::Dodge, 0);
            landed = false;
        } else if (roll < 25) {
            Strike(packet, victim, HurtKind::Critical, Damage(attacker, victim, 200));
        } else if (roll < 35) {
            Strike(packet, victim, HurtKind::Blocked, Damage(attacker, victim, 50), 1);
        } else {
            Strike(packet, victim, HurtKind::Hit, Damage(attacker, victim, 100));
        }
        // A dodge leaves nearBlow false, which spares the attacker both the thorns and the
        // beat-back.
        const bool nearBlow = attacker.fighter.attackKind == AttackKind::Near && landed;
        // Thorns return a quarter of the life really lost, at least 1: 130 gives 32. They work
        // even when the victim has just fallen, and they can fell the attacker.
        if (nearBlow && victim.fighter.thorny)
            Strike(packet, attacker, HurtKind::HurtBack, std::max(1, packet.victims.front().hpLost / 4));
        // Granted for a dodged blow too, and before Finish, which writes the attacker's anger into
        // the packet.
        if (code == AttackCode::Normal)
            attacker.fighter.anger = std::min(kFullAnger, attacker.fighter.anger + kAngerPerBlow);
        Finish(packet, attacker);

        // The answer is a packet of its own behind that of the blow. It is struck here directly
        // and not through Blow, so it cannot be dodged, meets no thorns and is not answered in
        // turn.
        if (code == AttackCode::Normal && nearBlow && victim.Alive() && attacker.Alive() && victim.fighter.beatsBack
            && victim.fighter.attackKind == AttackKind::Near && !victim.Has(FightStatus::Stun) && !IsOver()) {
            Packet back = Begin(victim, AttackCode::BeatBack);
            Strike(back, attacker, HurtKind::Hit, Damage(victim, attacker, 60));
            Finish(back, victim);
        }
    }

    void Skill(Warrior& attacker)
    {
        std::vector<Warrior*> foes = Foes(attacker);
        if (foes.empty())
            return;
        const int skill = attacker.fighter.skill;
        Packet packet = Begin(attacker, skill);
        packet.head.portrait = attacker.fighter.portrait > 0;
        // Refers to the fighter itself and not to its place in foes, so filtering that list leaves
        // the reference good.
        const Warrior& first = *foes.front();
        // True for a foe outside the column, since erase_if removes what matches. With living foes
        // at 1, 4 and 5, the first stands in column 0 and row 1: the column filter keeps 1, the
        // row filter keeps 1 and 4.
        const auto inColumn = [&first](const Warrior* w) { return w->Column() != first.Column(); };
        const auto inRow = [&first](const Warrior* w) { return w->Row() != first.Row(); };
        // Sees foes by reference, so a filter applied before the call narrows whom it hits.
        const auto hitAll = [&](int percent, int kind = HurtKind::Hit) {
            for (Warrior* foe : foes)
                Strike(packet, *foe, kind, Damage(attacker, *foe, percent));
        };

        switch (skill) {
        case FightSkill::Appear: {
            Warrior* weakest = *std::ranges::min_element(foes, {}, [](const Warrior* w) { return w->fighter.hp; });
            Strike(packet, *weakest, HurtKind::Critical, Damage(attacker, *weakest, 220));
            break;
        }
        case FightSkill::BraveArea:
            hitAll(80);
            break;
        case FightSkill::BraveVertical:
            std::erase_if(foes, inColumn);
            hitAll(120);
            break;
        case FightSkill::BraveCross:
            std::erase_if(foes, inRow);
            hitAll(120);
            break;
        case FightSkill::SchemerArea:
            hitAll(60);
            // Burn goes on after the damage and passes over the fallen. It costs the bearer life
            // at the start of its next two turns.
            for (Warrior* foe : foes)
                if (foe->Alive())
                    foe->Put(FightStatus::Burn, 2);
            break;
        case FightSkill::SchemerVertical:
            std::erase_if(foes, inColumn);
            for (Warrior* foe : foes) {
                // A steadfast foe is spared the damage as well as the stun.
                if (foe->fighter.steadfast) {
                    Strike(packet, *foe, HurtKind::Immune, 0, 1);
                    continue;
                }
                Strike(packet, *foe, HurtKind::Hit, Damage(attacker, *foe, 90));
                if (foe->Alive())
                    foe->Put(FightStatus::Stun, 1);
            }
            break;
        case FightSkill::SchemerCross:
            std::erase_if(foes, inRow);
            for (Warrior* foe : foes) {
                Strike(packet, *foe, HurtKind::Marked, 0);
                foe->Put(FightStatus::Broken, 2);
            }
            break;
        case FightSkill::AreaState:
            for (Warrior& friendly : m_sides[Side(attacker.camp)]) {
                if (!friendly.Alive())
                    continue;
                Fighter& one = friendly.fighter;
                if (one.hp < one.hpMax) {
                    Strike(packet, friendly, HurtKind::Heal, -std::max(1, attacker.fighter.attack * 4 / 5));
                } else {
                    // Raised before Strike, because the victim record takes its anger from the
                    // fighter.
                    one.anger = std::min(kFullAnger, one.anger + kAngerPerCheer);
                    Strike(packet, friendly, HurtKind::Silent, 0);
                }
                // The bearer's own turn would wear it off at once.
                friendly.Put(FightStatus::Rally, &friendly == &attacker ? 3 : 2);
            }
            break;
        case FightSkill::SingleState: {
            Warrior& victim = *foes.front();
            Strike(packet, victim, HurtKind::Hit, Damage(attacker, victim, 150));
            // Half of the loss as clamped: a victim with 70 life left gives back 35, however hard
            // the strike was.
            Strike(packet, attacker, HurtKind::Drain, -(packet.victims.front().hpLost / 2));
            break;
        }
        default: // MultipleImpact, and any skill that the rules do not know
            foes.resize(std::min<size_t>(foes.size(), 3));
            hitAll(100);
            break;
        }
        // Zeroed after the strikes, since AreaState cheers its caster too, and before Finish
        // writes the anger down.
        attacker.fighter.anger = 0;
        Finish(packet, attacker);
    }

    std::array<std::vector<Warrior>, 2> m_sides;
    Dice m_dice;
    Buffer m_packets;
    size_t m_sidesSize = 0;
    int m_count = 0;
    int m_bout = 1;
};

// Reads the caller's FightSide, which the battle does not change, so the record shows life and
// anger as they were at the opening.
void AppendSide(Buffer& record, int camp, const FightSide& side)
{
    SFightSideHead head{};
    head.camp = static_cast<uint8_t>(camp);
    head.name = side.name;
    head.level = static_cast<uint8_t>(std::clamp(side.level, 0, 255));
    head.headImageId = static_cast<int16_t>(side.head);
    head.creatureCount = static_cast<uint8_t>(side.fighters.size());
    Append(record, head);
    for (const Fighter& fighter : side.fighters) {
        SFightCreatureRecord creature{};
        creature.location = static_cast<uint8_t>(fighter.location);
        creature.name = fighter.name;
        creature.attackKind = static_cast<uint8_t>(fighter.attackKind);
        creature.heroId = static_cast<int16_t>(fighter.figure);
        creature.imageId = static_cast<int16_t>(fighter.portrait);
        creature.hpMax = fighter.hpMax;
        creature.hp = fighter.hp;
        creature.anger = static_cast<uint16_t>(fighter.anger);
        creature.skill1 = static_cast<int16_t>(fighter.skill);
        creature.skill2 = -1;
        Append(record, creature);
    }
}

} // namespace

Buffer ComposeFight(const FightSide& left, const FightSide& right, uint32_t seed, const FightPrize& prize,
                    FightOutcome& outcome)
{
    Buffer record = Pack(SFightRecordHead{});
    AppendSide(record, FightCamp::Left, left);
    AppendSide(record, FightCamp::Right, right);

    Battle battle(left, right, seed);
    // The two bytes are the packet count, which is not in the record yet but will stand ahead of
    // the packets.
    battle.SetSidesSize(record.size() + sizeof(int16_t));
    battle.Fight();

    // Cleared because the life lists below are appended to. A win with two fallen on the left is
    // grade 3, and the cap keeps a costly win from reaching kLostGrade.
    outcome = {};
    // 1, the best, for a win without a fallen hero: the result window shows it as five stars, and the gate keeps it.
    outcome.grade = battle.RightBeaten() ? std::min(battle.Fallen(0) + 1, kLastWonGrade) : kLostGrade;
    outcome.bouts = battle.Bouts();
    outcome.packets = battle.PacketCount();
    for (const Warrior& warrior : battle.SideOf(0))
        outcome.leftHp.push_back(warrior.fighter.hp);
    for (const Warrior& warrior : battle.SideOf(1))
        outcome.rightHp.push_back(warrior.fighter.hp);

    Append(record, static_cast<int16_t>(battle.PacketCount()));
    Append(record, Bytes(battle.Packets()));

    SFightResultHead result{};
    result.grade = static_cast<uint8_t>(outcome.grade);
    if (outcome.IsWon()) {
        result.silver = prize.silver;
        result.gold = static_cast<int16_t>(prize.gold);
        result.repute = static_cast<int16_t>(prize.repute);
    }
    Append(record, result);
    // The goods ids follow the result at two bytes each, and together with it they have to fit
    // into kResultRoom.
    if (outcome.IsWon())
        for (const int goods : prize.goods)
            Append(record, static_cast<int16_t>(goods));
    return record;
}

} // namespace server
