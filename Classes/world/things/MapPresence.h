#pragma once

#include "IMapItem.h"

/// A creature's hold on its map item. The map owns the item and both sides refer to each other weakly, so either may
/// go first.
class CMapPresence {
public:
    IMapItem* Item() const { return m_item.get(); }
    void SetItem(IMapItem* item) { m_item = item; }

    /// Puts a new figure on that tile of the current map. Refused without a map and while an item is held.
    bool Enter(en_MapItemType kind, int32_t figureId, tagPOINTS tile);
    /// True when there was no item or it has left the current map; it is forgotten either way.
    bool Leave();
    /// The figure's tile, or `stored` when there is no figure on the current map.
    tagPOINTS Locate(tagPOINTS stored) const;

private:
    engine::WeakRef<IMapItem> m_item;
};
