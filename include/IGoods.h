#pragma once

#include "IThing.h"

#include <vector>

/// An item or a stack of items. Its properties (`GoodsProp`) change only with a resent context.
class IGoods : public IThing {
public:
    /// The item's id in the goods tables.
    virtual int GetGoodsID() const = 0;
    virtual std::string_view GetName() const = 0;
    virtual void SetName(std::string_view name) = 0;
    virtual int GetNumber() const = 0;
};

// The lists of bonuses below hold the entries that are not empty, in their order.

class IEquipment : public IGoods {
public:
    virtual std::vector<SPropInfo> GetBaseProp() const = 0;
    virtual std::vector<SPropInfo> GetAppendProp() const = 0;
    /// The slot of a hero's equipment container that takes it, or -1.
    virtual int GetEquipPos() const = 0;
};

class IMagicWeapon : public IGoods {
public:
    virtual std::vector<SPropInfo> GetBaseProp() const = 0;
    /// The slot of a hero's magic-weapon container that takes it, or -1.
    virtual int GetEquipPos() const = 0;
};

class IFragment : public IGoods {
public:
    virtual std::vector<SPropInfo> GetBaseProp() const = 0;
};

class IGoldSilverFruit : public IGoods {};
