#pragma once

#include "IThingPart.h"

class IBuilding;

/// The buildings of a lord's city, by UID, in the order they came.
class IBuildingPart : public IThingPart {
public:
    static constexpr unsigned kPartId = PartId::Building;

    virtual bool IsExist(const IThing* thing) const = 0;
    /// False for a thing of another class.
    virtual bool AddBuilding(const IThing* building) = 0;
    /// Takes the building off the list; it stays in the world.
    virtual bool RemoveBuilding(const IThing* building) = 0;
    virtual int GetBuildingNum() const = 0;
    virtual IBuilding* GetBuildingByIndex(int index) const = 0;
    virtual IBuilding* GetBuilding(Uid uid) const = 0;
    virtual IBuilding* GetBuildingByID(int id) const = 0;
    virtual IBuilding* GetBuildingByDBID(int dbId) const = 0;
    /// -1 when the UID is not listed.
    virtual int GetIndex(Uid uid) const = 0;
};
