#pragma once

#include "IThingPart.h"
#include "protocol/TollGates.h"

/// One gate of the campaign.
class ITollGate {
public:
    virtual ~ITollGate() = default;

    virtual int GetID() const = 0;
    virtual std::string_view GetName() const = 0;
    /// A `TollGateProp`; -1 for an unknown id.
    virtual int GetPropNum(int id) const = 0;
    /// Only the numbers of the detail and the unlocked flag can be written.
    virtual void SetPropNum(int id, int value) = 0;
    /// Takes an `STollGateContext`; whatever follows it is ignored.
    virtual bool OnSetPublicContext(Bytes context) = 0;

    virtual void AddAwardGoodsInfo(int goodsId) = 0;
    virtual int GetAwardGoodsInfoNum() const = 0;
    /// 0 when the index is out of range.
    virtual int GetAwardGoodsInfoByIndex(int index) const = 0;
    virtual void ClearAwardGoodsInfo() = 0;

    virtual bool IsUnLock() const = 0;
    virtual bool CanHit() const = 0;
    virtual bool IsHaveFightReprotForms() const = 0;
    virtual void SetDetailed() = 0;
    virtual bool IsDetailed() const = 0;
};

/// The gates that the lord knows, in ascending order of id.
class ITollGatePart : public IThingPart {
public:
    static constexpr unsigned kPartId = PartId::TollGate;
    /// As the city: every gate, whatever the mode. As the mode: every gate of the city.
    static constexpr int kAny = -1;

    /// An empty gate, to be filled and then added.
    virtual std::unique_ptr<ITollGate> CreateTollGate() const = 0;
    /// False when a gate with that id is held.
    virtual bool AddTollGate(std::unique_ptr<ITollGate> gate) = 0;
    virtual bool RemoveTollGate(int id) = 0;
    virtual ITollGate* GetTollGate(int id) const = 0;
    virtual int GetTollGateCount(int city, int mode) const = 0;
    virtual ITollGate* GetTollGateByIndex(int city, int mode, int index) const = 0;
    virtual void RemoveAll() = 0;
};
