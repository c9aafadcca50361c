/*
 * Enter records a new figure once the map has taken it, and Leave forgets it before taking it off.
 */
#include "world/things/MapPresence.h"

#include "core/GlobalClient.h"
#include "world/city/CreatureViewHelper.h"

bool CMapPresence::Enter(en_MapItemType kind, int32_t figureId, tagPOINTS tile)
{
    IMapItemFactory* factory = g_GlobalClient.GetMapItemFactory();
    if (!g_GlobalClient.GetMapNode() || Item() || !factory)
        return false;

    // This reference keeps the item alive until the map holds it, as the member is weak.
    const engine::Ref<IMapItem> item = factory->CreateItem(kind, AsBytes(figureId));
    CCreatureViewHelper view(item);
    if (!view.AddToMap())
        return false;
    SetItem(item);
    view.SetPosition(tile);
    return true;
}

bool CMapPresence::Leave()
{
    CCreatureViewHelper view(Item());
    if (!view.IsValid())
        return true;
    // Forgotten first, so the item is gone from here even when RemoveFromMap fails.
    SetItem(nullptr);
    view.SetData(nullptr);
    return view.RemoveFromMap();
}

tagPOINTS CMapPresence::Locate(tagPOINTS stored) const
{
    return CCreatureViewHelper(Item()).GetPosition().value_or(stored);
}
