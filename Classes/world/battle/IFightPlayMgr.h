#pragma once

#include "engine/Ref.h"

class CDisplayCreature;
class CFightCreature;
class CFightMatrix;
class CFightPaket;
struct SFightResult;

/// What holds a decoded battle and plays it back, one attack packet after the other.
class IFightPlayMgr {
public:
    virtual ~IFightPlayMgr() = default;

    /// Has the attack player make its bout label.
    virtual void Create() = 0;
    /// Tells the sink that the battle is ready to be laid out.
    virtual void PerOK() = 0;
    virtual void StartPlay() = 0;
    /// The attack under way is over.
    virtual void NextPlay() = 0;
    virtual void EndPlay() = 0;
    virtual bool IsPlaying() const = 0;
    /// The bars of every field creature follow their numbers.
    virtual void RefreshShow() = 0;
    /// The statuses that the current packet lists appear.
    virtual void RefreshStatusFightEnd() = 0;

    /// A side of camp 1 and one of camp 2. A second side of a camp replaces the first.
    virtual void SetLeftMatrix(engine::Ref<CFightMatrix> side) = 0;
    virtual void SetRightMatrix(engine::Ref<CFightMatrix> side) = 0;
    virtual CFightMatrix* GetLeftMatrix() const = 0;
    virtual CFightMatrix* GetRightMatrix() const = 0;
    virtual void AddLeftCampCreature(engine::Ref<CFightCreature> creature) = 0;
    virtual void AddRightCampCreature(engine::Ref<CFightCreature> creature) = 0;
    virtual int GetLeftCampCreatureNum() const = 0;
    virtual int GetRightCampCreatureNum() const = 0;
    virtual CFightCreature* GetLeftCampCreature(int index) const = 0;
    virtual CFightCreature* GetRightCampCreature(int index) const = 0;
    /// In record order.
    virtual void InsertFightPaketList(engine::Ref<CFightPaket> packet) = 0;
    virtual int GetFightPaketNum() const = 0;
    virtual CFightPaket* GetFightPaket(int index) const = 0;
    virtual void AddLeftCampFightCreature(engine::Ref<CDisplayCreature> creature) = 0;
    virtual void AddRightCampFightCreature(engine::Ref<CDisplayCreature> creature) = 0;
    virtual int GetLeftCampFightCreatureNum() const = 0;
    virtual CDisplayCreature* GetLeftCampFightCreature(int index) const = 0;
    virtual int GetRightCampFightCreatureNum() const = 0;
    virtual CDisplayCreature* GetRightCampFightCreature(int index) const = 0;
    virtual void InsertStateList() = 0;
    /// Once, last.
    virtual void SetFightResult(SFightResult result) = 0;
    virtual SFightResult GetFightResult() const = 0;
    virtual void SetPropNum(int count) = 0;
    virtual int GetPropNum() const = 0;
};
