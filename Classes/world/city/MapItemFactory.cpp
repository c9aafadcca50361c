/*
 * Makes the map item for a kind and lets it set itself up from the figure data.
 */
#include "world/city/MapItemFactory.h"

#include "core/Log.h"
#include "core/XmlParser.h"
#include "world/city/ActorMapItem.h"
#include "world/city/TaskNpcMapItem.h"

const CXmlParser& CMapItemFactory::GetViewXmlParser()
{
    return XmlTable("scp/creatureview.xml");
}

engine::Ref<IMapItem> CMapItemFactory::CreateItem(int kind, Bytes data)
{
    engine::Ref<IMapItem> item;
    if (kind == en_MapItemType_Actor)
        item = engine::make<CActorMapItem>();
    else if (kind == en_MapItemType_TaskNpc)
        item = engine::make<CTaskNpcMapItem>();

    // An item that fails to set itself up is dropped here, so callers get either a finished item
    // or null.
    if (item && item->OnCreateItem(data))
        return item;
    Log("No map item of kind %d for figure %d", kind, Decode<int32_t>(data).value_or(0));
    return nullptr;
}
