#pragma once

#include "IThingPart.h"
#include "protocol/WorldMap.h"

/// A city or another place on the world map.
class IWorldMapItem {
public:
    virtual ~IWorldMapItem() = default;

    virtual int GetID() const = 0;
    virtual int GetClass() const = 0;
    virtual std::string_view GetName() const = 0;
    virtual bool IsLock() const = 0;
    virtual std::string_view GetLuaFuction() const = 0;
    /// A `WorldMapProp`; -1 for an unknown id.
    virtual int GetPropNum(int id) const = 0;
    /// Takes an `SWorldMapContext`; whatever follows it is ignored.
    virtual bool OnSetPublicContext(Bytes context) = 0;
};

/// The places of the world map.
class IWorldMapPart : public IThingPart {
public:
    static constexpr unsigned kPartId = PartId::WorldMap;

    /// An empty place, to be filled and then added.
    virtual std::unique_ptr<IWorldMapItem> CreateWorldMapItem() const = 0;
    /// False when a place with that id is held.
    virtual bool AddWoldMapItem(std::unique_ptr<IWorldMapItem> item) = 0;
    virtual bool RemoveWorldMapItem(int id) = 0;
    virtual IWorldMapItem* GetWoldMapItem(int id) const = 0;
    /// A value that is no `WorldMapClass` selects every place.
    virtual int GetWorldMapItemCount(int itemClass) const = 0;
    virtual IWorldMapItem* GetWorldMapItemByIndex(int itemClass, int index) const = 0;
    virtual void RemoveAll() = 0;
    /// Ascending by `WorldMapProp::Order`.
    virtual void Sort() = 0;
};
