#pragma once

// Holds one decoded battle, lays its creatures out on the field, and plays its attack packets one after the other:
// each packet's numbers go to the field creatures, its statuses come and go, and the attack player animates it.
// It can speed up, skip to the end and replay.

#include "engine/Node.h"
#include "world/battle/FightRecord.h"
#include "world/battle/IFightPlayMgr.h"

#include <functional>
#include <map>
#include <vector>

class CDisplayCreature;
class CFightPlay;
class IPKFightSink;
struct SStatusAnimate;

class CFightPlayMgr : public engine::Object, public IFightPlayMgr {
public:
    static constexpr float kQuicken = 1.7f;

    /// The field creatures and effects are placed on the host; the sink hears when the battle is ready and over.
    CFightPlayMgr(engine::Node* host, IPKFightSink* sink);
    ~CFightPlayMgr() override;

    void Create() override;
    void PerOK() override;
    void StartPlay() override;
    void NextPlay() override;
    void EndPlay() override;
    bool IsPlaying() const override { return m_playing; }
    void RefreshShow() override;
    void RefreshStatusFightEnd() override;

    void SetLeftMatrix(engine::Ref<CFightMatrix> side) override;
    void SetRightMatrix(engine::Ref<CFightMatrix> side) override;
    CFightMatrix* GetLeftMatrix() const override { return m_left; }
    CFightMatrix* GetRightMatrix() const override { return m_right; }
    void AddLeftCampCreature(engine::Ref<CFightCreature> creature) override;
    void AddRightCampCreature(engine::Ref<CFightCreature> creature) override;
    int GetLeftCampCreatureNum() const override;
    int GetRightCampCreatureNum() const override;
    CFightCreature* GetLeftCampCreature(int index) const override;
    CFightCreature* GetRightCampCreature(int index) const override;
    void InsertFightPaketList(engine::Ref<CFightPaket> packet) override;
    int GetFightPaketNum() const override { return static_cast<int>(m_packets.size()); }
    CFightPaket* GetFightPaket(int index) const override;
    void AddLeftCampFightCreature(engine::Ref<CDisplayCreature> creature) override;
    void AddRightCampFightCreature(engine::Ref<CDisplayCreature> creature) override;
    int GetLeftCampFightCreatureNum() const override { return static_cast<int>(m_leftField.size()); }
    CDisplayCreature* GetLeftCampFightCreature(int index) const override;
    int GetRightCampFightCreatureNum() const override { return static_cast<int>(m_rightField.size()); }
    CDisplayCreature* GetRightCampFightCreature(int index) const override;
    void InsertStateList() override {}
    void SetFightResult(SFightResult result) override { m_result = std::move(result); }
    SFightResult GetFightResult() const override { return m_result; }
    void SetPropNum(int) override {}
    int GetPropNum() const override { return 1; }

    /// Makes a field creature for every record creature whose animations can be built.
    void CreateFightCreature();
    void Quicken(bool on);
    /// The field creature of that camp and location, or null.
    CDisplayCreature* GetDisplayCreature(int camp, int location) const;
    /// Skips to the end once the attack under way is over.
    void End();
    /// Plays the battle again from its start.
    void Repeat();
    /// Lets go of the battle and the field.
    void Release();

    CFightPlay* Player() const { return m_play; }
    int CurrentIndex() const { return m_index; }
    bool IsStopOrdered() const { return m_stopOrdered; }

private:
    using Field = std::vector<engine::Ref<CDisplayCreature>>;

    /// Runs the first step, then every step that an attack ended at once asked for, in a loop.
    void Drive(const std::function<void()>& first);
    /// Goes on to the next packet.
    void Step();
    void EndByOrder();
    void Apply(const CFightPaket& packet);
    void PlayAttack(const CFightPaket& packet);
    void DropStatuses(const CFightPaket& packet);
    CDisplayCreature* FindAttacker(int camp, int location) const;
    const Field* FieldOf(int camp) const;
    void Build(const CFightMatrix& side, int camp);

    engine::Ref<CFightMatrix> m_left;
    engine::Ref<CFightMatrix> m_right;
    std::vector<engine::Ref<CFightPaket>> m_packets;
    int m_index = 0;
    bool m_playing = false;
    bool m_stopOrdered = false;
    Field m_leftField;
    Field m_rightField;
    engine::Ref<CFightPlay> m_play;
    engine::Node* m_host;
    IPKFightSink* m_sink;
    Field m_hit;
    std::map<int, engine::Ref<SStatusAnimate>> m_statusCache;
    SFightResult m_result;

    /// An attack that ends at once calls `NextPlay` from within `NextPlay`; the outer call then goes on in a loop.
    bool m_stepping = false;
    bool m_stepAgain = false;
};
