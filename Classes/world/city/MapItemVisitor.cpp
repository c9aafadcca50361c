/*
 * Finds the item under a touch and keeps its thing for the visit that may follow.
 */
#include "world/city/MapItemVisitor.h"

#include "IThing.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "protocol/Actions.h"

IMapItem* CMapItemVisitor::GetMapItem(engine::Point touch)
{
    // Forgets the previous find, so a search that hits nothing cannot leave an old NPC to be
    // visited.
    m_touched.reset();
    const engine::Node* map = g_GlobalClient.GetMapNode();
    if (!map)
        return nullptr;

    // Later children are drawn over earlier ones, so the search starts from the end.
    for (auto child = map->children().rbegin(); child != map->children().rend(); ++child) {
        auto* item = dynamic_cast<IMapItem*>(child->get());
        if (!item || !item->isVisible() || !item->GetEnable() || !item->containsWorldPoint(touch))
            continue;
        if (IMapThing* thing = item->GetData())
            m_touched = thing->weak_from_this();
        return item;
    }
    return nullptr;
}

void CMapItemVisitor::VisitTaskNPC()
{
    if (const auto npc = m_touched.lock())
        SendCommand(Command::MeetTaskNpc, npc->GetUID());
}
