#pragma once

#include "engine/Geometry.h"
#include "protocol/Things.h"

#include <optional>
#include <string_view>

class IMapItem;
class IMapThing;

/// Speaks to a map item in tiles of the current map. Made on the stack around an item that may be null, in which
/// case every operation does nothing and fails.
class CCreatureViewHelper {
public:
    explicit CCreatureViewHelper(IMapItem* item) : m_item(item) {}

    bool IsValid() const { return m_item != nullptr; }

    bool SetData(IMapThing* thing);
    IMapThing* GetData() const;

    bool AddToMap();
    bool RemoveFromMap();

    bool SetAnchorPoint(engine::Point anchor);
    std::optional<engine::Point> GetAnchorPoint() const;
    bool SetName(std::string_view name);
    bool SetNameColor(engine::Color color);
    bool SetCountry(int countryId);
    bool SetVip(int level);

    /// Jumps to the tile. A tile outside the map is refused.
    bool SetPosition(tagPOINTS tile);
    /// Walks to the tile: 1 when a walk began, -1 when the figure stands there already, 0 when refused.
    int Move(tagPOINTS tile);
    std::optional<tagPOINTS> GetPosition() const;

private:
    IMapItem* m_item;
};
