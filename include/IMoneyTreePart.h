#pragma once

#include "IThingPart.h"

class IMoneyTree;

/// The money trees of a lord, by UID, in the order they came.
class IMoneyTreePart : public IThingPart {
public:
    static constexpr unsigned kPartId = PartId::MoneyTree;

    virtual bool IsExist(const IThing* thing) const = 0;
    /// False for a thing of another class.
    virtual bool AddMoneyTree(const IThing* tree) = 0;
    /// Takes the tree off the list; it stays in the world.
    virtual bool RemoveMoneyTree(const IThing* tree) = 0;
    virtual int GetMoneyTreeNum() const = 0;
    virtual IMoneyTree* GetMoneyTreeByIndex(int index) const = 0;
    virtual IMoneyTree* GetMoneyTree(Uid uid) const = 0;
    virtual IMoneyTree* GetMoneyTreeByID(int id) const = 0;
    virtual IMoneyTree* GetMoneyTreeByDBID(int dbId) const = 0;
    /// -1 when the UID is not listed.
    virtual int GetIndex(Uid uid) const = 0;
};
