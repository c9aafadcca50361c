/*
 * Plays a battle by stepping through its stored packets in order. The matrices and packets come
 * first, CreateFightCreature builds the field from them, and StartPlay begins at m_index. For each
 * packet, Apply writes the resulting life and anger, PlayAttack queues the hurts, and CFightPlay
 * animates them and calls NextPlay when it is done. When no packet is left, or a stop was ordered,
 * the sink hears that the fight has ended. Drive runs these steps as a loop, so packets that
 * finish at once don't nest.
 */
#include "world/battle/FightPlayMgr.h"

#include "core/GlobalClient.h"
#include "core/Log.h"
#include "world/battle/DisplayCreature.h"
#include "world/battle/FightActionFactory.h"
#include "world/battle/FightPlay.h"
#include "world/battle/IPKFightSink.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace {

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index)
{
    // Null for an index outside the list is what ends a battle: GetFightPaket returns it once
    // m_index has passed the last packet.
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].get() : nullptr;
}

int Clamped(int64_t value)
{
    // Sums and negations are done in 64 bits and cut back here. Negating -2147483648, for example,
    // gives 2147483648, which becomes 2147483647 and doesn't overflow.
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

/// The creature's life, anger and place as the record gives them at the battle's start.
void StandAsRecorded(CDisplayCreature& creature, const CFightCreature& record, int camp)
{
    // Build uses this for the first showing and Repeat for rewinding, so starting values that
    // playback changes belong here.
    creature.SetMaxBlood(record.hpMax);
    creature.SetCurBlood(record.hp);
    creature.SetCurAnger(record.anger);
    creature.SetCamp(camp);
    creature.SetLoc(record.location);
    creature.SetStance(record.GetLocation());
}

} // namespace

CFightPlayMgr::CFightPlayMgr(engine::Node* host, IPKFightSink* sink)
    : m_play(engine::make<CFightPlay>(host, this)), m_host(host), m_sink(sink)
{
}

CFightPlayMgr::~CFightPlayMgr()
{
    Release();
}

void CFightPlayMgr::Create()
{
    if (m_play)
        m_play->Create();
}

void CFightPlayMgr::PerOK()
{
    if (m_sink)
        m_sink->OnFightPerOk();
}

// Runs a step and then any steps requested while it ran. An attack with nothing to show calls
// NextPlay before PlayAttack has returned; NextPlay then only sets m_stepAgain, and the loop here
// goes on. Ten such packets take ten turns of the loop, not ten levels of calls.
void CFightPlayMgr::Drive(const std::function<void()>& first)
{
    if (!m_play)
        return;
    // A nested call, such as a sink that repeats the battle from OnFightEnd, runs directly and
    // leaves further steps to the outer loop.
    if (m_stepping)
        return first();
    // The sink may let go of this manager when the battle ends.
    const engine::Ref<CFightPlayMgr> keep(this);
    m_stepping = true;
    first();
    while (m_stepAgain) {
        // The flag is cleared before the step, because the step may set it again.
        m_stepAgain = false;
        Step();
    }
    m_stepping = false;
}

void CFightPlayMgr::StartPlay()
{
    Drive([this] {
        if (m_playing)
            return;
        if (m_stopOrdered)
            return EndByOrder();
        const CFightPaket* packet = GetFightPaket(m_index);
        if (!packet)
            return EndPlay();
        // Step ignores requests unless this is set, so it has to precede PlayAttack, which can ask
        // for the next step at once.
        m_playing = true;
        Apply(*packet);
        // The first packet starts from creatures without statuses; later ones only lose those that
        // their packet no longer lists.
        for (const Field* field : {&m_leftField, &m_rightField})
            for (const auto& creature : *field)
                creature->RemoveAllStatus();
        m_play->PlayBout(packet->bout);
        PlayAttack(*packet);
    });
}

void CFightPlayMgr::NextPlay()
{
    if (m_stepping) {
        m_stepAgain = true;
        return;
    }
    Drive([this] { Step(); });
}

void CFightPlayMgr::Step()
{
    if (!m_playing)
        return;
    // The index moves on before the stop is checked, so EndByOrder starts at the first packet not
    // yet applied. With six packets and a stop during packet 3, the index becomes 4, and packets 4
    // and 5 are applied.
    ++m_index;
    if (m_stopOrdered)
        return EndByOrder();
    Log("iPaketID = %d", m_index);
    const CFightPaket* packet = GetFightPaket(m_index);
    if (!packet)
        return EndPlay();
    Apply(*packet);
    DropStatuses(*packet);
    m_play->PlayBout(packet->bout);
    PlayAttack(*packet);
}

void CFightPlayMgr::EndPlay()
{
    // Playing is switched off before the sink is told, since Repeat refuses to work while it is
    // on. The sink may drop this manager, so nothing follows the call.
    m_playing = false;
    if (m_sink)
        m_sink->OnFightEnd();
}

void CFightPlayMgr::EndByOrder()
{
    // The remaining packets are applied without being played, which brings life and anger to the
    // values of a battle watched to its end.
    for (int i = m_index; i < GetFightPaketNum(); ++i)
        Apply(*m_packets[static_cast<size_t>(i)]);
    for (const Field* field : {&m_leftField, &m_rightField})
        for (const auto& creature : *field)
            if (creature->Figure() && creature->Figure()->isVisible())
                m_play->RefreshPropShow(*creature);
    // Cleared before the sink is told, because Repeat also refuses while a stop is pending.
    m_stopOrdered = false;
    EndPlay();
}

void CFightPlayMgr::RefreshShow()
{
    for (const Field* field : {&m_leftField, &m_rightField})
        for (const auto& creature : *field)
            m_play->RefreshPropShow(*creature);
}

// Brings the creatures to the state after the packet. It has to run before PlayAttack, as the
// clearing of hurts below would otherwise wipe the ones queued there.
void CFightPlayMgr::Apply(const CFightPaket& packet)
{
    for (const SVictimContext& victim : packet.victims) {
        for (const Field* field : {&m_leftField, &m_rightField})
            for (const auto& creature : *field)
                creature->Hurts().clear();
        if (CDisplayCreature* hit = GetDisplayCreature(victim.camp, victim.location)) {
            hit->SetCurAnger(victim.anger);
            // A negative loss is a gain: from 500, a loss of 120 passes on 380 and a loss of -50
            // passes on 550.
            hit->SetCurBlood(Clamped(int64_t{hit->GetCurBlood()} - victim.hpLost));
        }
    }
    // This comes after the victims, so its anger value wins when the same creature is among them.
    if (CDisplayCreature* calmed = GetDisplayCreature(packet.angerCamp, packet.angerLocation))
        calmed->SetCurAnger(packet.anger);
}

void CFightPlayMgr::PlayAttack(const CFightPaket& packet)
{
    CDisplayCreature* attacker = FindAttacker(packet.camp, packet.location);
    // Without an attacker nothing would ever report the packet's end, so the next one is requested
    // here.
    if (!attacker)
        return NextPlay();
    m_hit.clear();
    for (const SVictimContext& victim : packet.victims) {
        const Field* field = FieldOf(victim.camp);
        if (!field)
            continue;
        for (const auto& creature : *field) {
            if (!creature->IsOneself(victim.camp, victim.location))
                continue;
            creature->ResetHurtCount();
            auto hurt = engine::make<SHurtPaket>();
            hurt->hurtKind = victim.hurtKind;
            // The sign turns round: a loss of 120 is stored as a change of -120.
            hurt->hpChange = Clamped(-int64_t{victim.hpLost});
            hurt->hurtValue = victim.hurtValue;
            hurt->attacker = attacker;
            creature->Hurts().push_back(hurt);
            // A creature is added once for every entry that hits it, matching the number of hurts
            // in its queue; CFightPlay::Hurt takes one per visit.
            m_hit.push_back(creature);
        }
    }
    m_play->Attack(attacker, packet.attackCode, m_hit, packet.portrait);
}

// Removes what the packet no longer lists. A creature showing 3, 5 and 8 whose entry lists 5 and 9
// loses 3 and 8, while 9 appears during the attack through RefreshStatusFightEnd. An empty entry
// removes all statuses, but a creature without an entry keeps its own.
void CFightPlayMgr::DropStatuses(const CFightPaket& packet)
{
    for (const SCampStates& block : packet.campStates) {
        for (const SCreatureState& entry : block.creatures) {
            CDisplayCreature* creature = GetDisplayCreature(block.camp, entry.location);
            if (!creature)
                continue;
            // The ids are collected first, because removing a status while walking by index would
            // upset the walk.
            std::vector<int> shown;
            for (int i = 0; i < creature->GetStatusNum(); ++i)
                shown.push_back(creature->GetStatusByIndex(i)->id);
            for (const int id : shown) {
                const bool listed = std::ranges::any_of(
                    entry.statuses, [id](const SStatusInfo& status) { return status.statusId == id; });
                if (!listed)
                    creature->RemoveStatus(id);
            }
        }
    }
}

void CFightPlayMgr::RefreshStatusFightEnd()
{
    const CFightPaket* packet = GetFightPaket(m_index);
    if (!packet)
        return;
    for (const SCampStates& block : packet->campStates) {
        for (const SCreatureState& entry : block.creatures) {
            CDisplayCreature* creature = GetDisplayCreature(block.camp, entry.location);
            if (!creature)
                continue;
            for (const SStatusInfo& status : entry.statuses) {
                if (creature->IsExistStatus(status.statusId))
                    continue;
                // Each status is built once and the same object is handed to every creature that
                // shows it. The lookup inserts an empty entry, which is erased below when the
                // factory returns null, so the cache keeps no nulls.
                auto& cached = m_statusCache[status.statusId];
                if (!cached)
                    cached = CStatusAnimateFactory::Instance().CreateStatusAnimate(status.statusId);
                if (cached)
                    creature->AddStatus(cached);
                else
                    m_statusCache.erase(status.statusId);
            }
        }
    }
}

void CFightPlayMgr::SetLeftMatrix(engine::Ref<CFightMatrix> side)
{
    if (side)
        m_left = side;
}

void CFightPlayMgr::SetRightMatrix(engine::Ref<CFightMatrix> side)
{
    if (side)
        m_right = side;
}

void CFightPlayMgr::AddLeftCampCreature(engine::Ref<CFightCreature> creature)
{
    // A creature added before its side's matrix has been set is dropped.
    if (m_left && creature)
        m_left->Creatures().push_back(creature);
}

void CFightPlayMgr::AddRightCampCreature(engine::Ref<CFightCreature> creature)
{
    if (m_right && creature)
        m_right->Creatures().push_back(creature);
}

int CFightPlayMgr::GetLeftCampCreatureNum() const
{
    return m_left ? static_cast<int>(m_left->Creatures().size()) : 0;
}

int CFightPlayMgr::GetRightCampCreatureNum() const
{
    return m_right ? static_cast<int>(m_right->Creatures().size()) : 0;
}

CFightCreature* CFightPlayMgr::GetLeftCampCreature(int index) const
{
    return m_left ? At(m_left->Creatures(), index) : nullptr;
}

CFightCreature* CFightPlayMgr::GetRightCampCreature(int index) const
{
    return m_right ? At(m_right->Creatures(), index) : nullptr;
}

void CFightPlayMgr::InsertFightPaketList(engine::Ref<CFightPaket> packet)
{
    // Nulls are kept out because a null packet is read as the end of the battle.
    if (packet)
        m_packets.push_back(packet);
}

CFightPaket* CFightPlayMgr::GetFightPaket(int index) const
{
    return At(m_packets, index);
}

void CFightPlayMgr::AddLeftCampFightCreature(engine::Ref<CDisplayCreature> creature)
{
    if (creature)
        m_leftField.push_back(creature);
}

void CFightPlayMgr::AddRightCampFightCreature(engine::Ref<CDisplayCreature> creature)
{
    if (creature)
        m_rightField.push_back(creature);
}

CDisplayCreature* CFightPlayMgr::GetLeftCampFightCreature(int index) const
{
    return At(m_leftField, index);
}

CDisplayCreature* CFightPlayMgr::GetRightCampFightCreature(int index) const
{
    return At(m_rightField, index);
}

// Creatures are appended to the fields, which are not emptied first, so this is meant for fields
// that are still empty.
void CFightPlayMgr::CreateFightCreature()
{
    if (m_left)
        Build(*m_left, FightCamp::Left);
    if (m_right)
        Build(*m_right, FightCamp::Right);
}

void CFightPlayMgr::Build(const CFightMatrix& side, int camp)
{
    for (const auto& record : side.Creatures()) {
        const auto creature = CDisplayCreature::Create(m_host, record->heroId);
        if (!creature)
            return;
        creature->SetName(record->name);
        creature->SetAttackKind(record->attackKind);
        creature->SetImageID(record->imageId);
        creature->SetSkillIDs(record->skill1, record->skill2);
        // The factory receives nothing but the creature, so the image, skills and attack kind have
        // to be set before this call. A creature that it cannot dress is left off the field.
        if (!CFightActionFactory::Instance().OnCreateCreatureAction(creature))
            continue;
        if (const std::string_view half = g_GlobalClient.GetPictureName(record->imageId); !half.empty())
            creature->SetHalf(half);
        StandAsRecorded(*creature, *record, camp);
        creature->PlayRest();
        (camp == FightCamp::Left ? m_leftField : m_rightField).push_back(creature);
    }
}

const CFightPlayMgr::Field* CFightPlayMgr::FieldOf(int camp) const
{
    // A camp that is neither left nor right has no field, and callers treat the null as nobody
    // there.
    return camp == FightCamp::Left ? &m_leftField : camp == FightCamp::Right ? &m_rightField : nullptr;
}

CDisplayCreature* CFightPlayMgr::GetDisplayCreature(int camp, int location) const
{
    if (const Field* field = FieldOf(camp))
        for (const auto& creature : *field)
            if (creature->IsOneself(camp, location))
                return creature;
    return nullptr;
}

CDisplayCreature* CFightPlayMgr::FindAttacker(int camp, int location) const
{
    for (const Field* field : {&m_leftField, &m_rightField})
        for (const auto& creature : *field)
            if (creature->IsOneself(camp, location))
                return creature;
    return nullptr;
}

void CFightPlayMgr::Quicken(bool on)
{
    // Switching off passes a factor of 1, which puts the player's normal delays back.
    const float factor = on ? kQuicken : 1.0f;
    for (const Field* field : {&m_leftField, &m_rightField})
        for (const auto& creature : *field)
            creature->Quicken(factor);
    if (m_play)
        m_play->Quicken(factor);
}

void CFightPlayMgr::End()
{
    // This only leaves a request: the running attack plays out, and the next Step sees the flag.
    // Outside playback there is no such step, so the call is ignored.
    if (m_playing && !m_stopOrdered)
        m_stopOrdered = true;
}

void CFightPlayMgr::Repeat()
{
    if (m_playing || m_stopOrdered)
        return;
    m_index = 0;
    const auto reset = [this](const CFightMatrix* side, int camp) {
        if (!side)
            return;
        for (const auto& record : side->Creatures()) {
            for (const auto& creature : *FieldOf(camp)) {
                if (!creature->IsOneself(camp, record->location))
                    continue;
                StandAsRecorded(*creature, *record, camp);
                creature->RefreshShow();
                engine::Sprite* figure = creature->Figure();
                // Running actions are stopped before the opacity is restored, or a fade still
                // under way would lower it again.
                figure->stopAllActions();
                figure->setOpacity(255);
                figure->setVisible(true);
                creature->StatusSprite()->setVisible(true);
                if (camp == FightCamp::Right)
                    creature->ShowProp();
            }
        }
    };
    reset(m_left, FightCamp::Left);
    reset(m_right, FightCamp::Right);
    RefreshShow();
    // Resting is started again last, since the reset stopped every action on the figures.
    for (const Field* field : {&m_leftField, &m_rightField})
        for (const auto& creature : *field)
            creature->PlayRest();
    StartPlay();
}

void CFightPlayMgr::Release()
{
    m_leftField.clear();
    m_rightField.clear();
    m_hit.clear();
    m_packets.clear();
    // The player keeps a plain pointer to this manager, so it is let go here; once it is gone, its
    // call-backs do nothing.
    m_play = nullptr;
    m_left = nullptr;
    m_right = nullptr;
    m_statusCache.clear();
}
