/*
 * Keeps a lord's world map items in a vector, because their order is part of the state: they stand
 * as added until Sort arranges them. Items are owned here, found by a linear scan, and counted or
 * indexed through a shared class filter.
 */
#include "world/parts/Lookup.h"
#include "world/parts/Part.h"
#include "world/parts/PartMakers.h"
#include "world/parts/WorldMapItem.h"

#include <algorithm>
#include <vector>

namespace {

auto WithId(int id)
{
    return [id](const auto& item) { return item->GetID() == id; };
}

// A class outside First to Last means no filter at all, so such a value counts and indexes every
// item.
auto OfClass(int itemClass)
{
    const bool any = itemClass < WorldMapClass::First || itemClass > WorldMapClass::Last;
    return [=](const auto& item) { return any || item->GetClass() == itemClass; };
}

class CWorldMapPart final : public TPart<IWorldMapPart> {
public:
    std::unique_ptr<IWorldMapItem> CreateWorldMapItem() const override { return std::make_unique<CWorldMapItem>(); }
    bool RemoveWorldMapItem(int id) override { return std::erase_if(m_items, WithId(id)) > 0; }
    void RemoveAll() override { m_items.clear(); }

    bool AddWoldMapItem(std::unique_ptr<IWorldMapItem> item) override
    {
        // The id must be set before adding, as it is compared with those already held. A refused
        // item is destroyed with the parameter.
        if (!item || GetWoldMapItem(item->GetID()))
            return false;
        m_items.push_back(std::move(item));
        return true;
    }

    IWorldMapItem* GetWoldMapItem(int id) const override
    {
        // Index 0 of the matches is the first item with that id.
        const auto* item = Nth(m_items, 0, WithId(id));
        return item ? item->get() : nullptr;
    }

    int GetWorldMapItemCount(int itemClass) const override
    {
        return static_cast<int>(std::ranges::count_if(m_items, OfClass(itemClass)));
    }

    IWorldMapItem* GetWorldMapItemByIndex(int itemClass, int index) const override
    {
        const auto* item = Nth(m_items, index, OfClass(itemClass));
        return item ? item->get() : nullptr;
    }

    void Sort() override
    {
        // The sort is stable, so items of equal Order keep their relative places. Items added
        // afterwards go to the end until the next Sort, and indexes taken before it may then name
        // other items.
        std::ranges::stable_sort(m_items, {}, [](const auto& item) { return item->GetPropNum(WorldMapProp::Order); });
    }

private:
    std::vector<std::unique_ptr<IWorldMapItem>> m_items;
};

} // namespace

std::unique_ptr<IThingPart> MakeWorldMapPart()
{
    return std::make_unique<CWorldMapPart>();
}
