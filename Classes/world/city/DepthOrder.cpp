/*
 * Sorts a copy of the map's item children with a pairwise rule, then re-adds to the map just the
 * tail that differs from the present order.
 */
#include "world/city/DepthOrder.h"

#include "IMapItem.h"
#include "IThing.h"

#include <algorithm>

namespace {

Uid UidOf(const IMapItem& item)
{
    const IMapThing* thing = item.GetData();
    return thing ? thing->GetUID() : 0;
}

} // namespace

bool MapItemGreatermark(const IMapItem* a, const IMapItem* b)
{
    const bool aIsNpc = a->GetItemClass() == en_MapItemType_TaskNpc;
    const bool bIsNpc = b->GetItemClass() == en_MapItemType_TaskNpc;
    if (aIsNpc != bIsNpc)
        return aIsNpc;
    if (a->position().y != b->position().y)
        return a->position().y > b->position().y;
    return UidOf(*a) > UidOf(*b);
}

void SortMapItems(engine::Node& map)
{
    std::vector<IMapItem*> drawn;
    drawn.reserve(map.children().size());
    for (const auto& child : map.children()) {
        if (auto* item = dynamic_cast<IMapItem*>(child.get()))
            drawn.push_back(item);
    }

    std::vector<IMapItem*> wanted = drawn;
    // Two walkers at the same height compare as equal, so the sort must be stable or they could
    // swap places between frames. With A, C, B drawn and A, B, C wanted, B and C are re-added
    // while A stays.
    std::ranges::stable_sort(wanted, MapItemGreatermark);
    // Those at the back that are in place already can stay.
    for (auto item = std::ranges::mismatch(wanted, drawn).in1; item != wanted.end(); ++item)
        map.reorderChild(*item, (*item)->zOrder());
}
