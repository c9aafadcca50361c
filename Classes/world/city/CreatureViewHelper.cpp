/*
 * Turns calls in tiles into the pixel commands and properties that a map item understands, and
 * turns pixels back into tiles for reading. The setters go through SetProperty, which also deals
 * with a null item. Tile conversions depend on the current map and fail without one.
 */
#include "world/city/CreatureViewHelper.h"

#include "IMapItem.h"
#include "core/GlobalClient.h"
#include "world/city/MapTiles.h"

namespace {

// True says that there was an item to ask, not that it accepted the value.
bool SetProperty(IMapItem* item, MapItemProperty::Id property, MapItemValue value)
{
    if (item)
        item->SetProperty(property, std::move(value));
    return item != nullptr;
}

// Empty when no map is loaded or the tile lies outside it.
std::optional<tagPOINTS> PixelOnCurrentMap(tagPOINTS tile)
{
    const engine::TileMap* map = CurrentMap();
    return map ? TileToPixel(*map, tile) : std::nullopt;
}

} // namespace

bool CCreatureViewHelper::SetData(IMapThing* thing)
{
    if (m_item)
        m_item->SetData(thing);
    return IsValid();
}

IMapThing* CCreatureViewHelper::GetData() const
{
    return m_item ? m_item->GetData() : nullptr;
}

// A figure that already has a parent is refused, so it cannot be added twice.
bool CCreatureViewHelper::AddToMap()
{
    engine::Node* map = g_GlobalClient.GetMapNode();
    if (!m_item || m_item->parent() || !map)
        return false;
    map->addChild(m_item);
    return true;
}

bool CCreatureViewHelper::RemoveFromMap()
{
    if (!m_item || !g_GlobalClient.GetMapNode())
        return false;
    // Release, not a plain removal, lets the item clean up what it placed outside itself, such as
    // the path arrow of a lord.
    m_item->Release();
    return true;
}

bool CCreatureViewHelper::SetAnchorPoint(engine::Point anchor)
{
    return SetProperty(m_item, MapItemProperty::AnchorPoint, anchor);
}

std::optional<engine::Point> CCreatureViewHelper::GetAnchorPoint() const
{
    return m_item ? m_item->GetProperty<engine::Point>(MapItemProperty::AnchorPoint) : std::nullopt;
}

bool CCreatureViewHelper::SetName(std::string_view name)
{
    // The item looks for a std::string in the value, so the view has to be copied into one.
    return SetProperty(m_item, MapItemProperty::UserName, std::string(name));
}

bool CCreatureViewHelper::SetNameColor(engine::Color color)
{
    return SetProperty(m_item, MapItemProperty::NameColor, color);
}

bool CCreatureViewHelper::SetCountry(int countryId)
{
    return SetProperty(m_item, MapItemProperty::Country, countryId);
}

bool CCreatureViewHelper::SetVip(int level)
{
    return SetProperty(m_item, MapItemProperty::Vip, level);
}

bool CCreatureViewHelper::SetPosition(tagPOINTS tile)
{
    const auto pixel = PixelOnCurrentMap(tile);
    return pixel && SetProperty(m_item, MapItemProperty::Position, *pixel);
}

int CCreatureViewHelper::Move(tagPOINTS tile)
{
    const auto pixel = PixelOnCurrentMap(tile);
    // A missing item, a missing map and a tile outside the map all give 0; any other result comes
    // from the item's own cmdMove.
    return m_item && pixel ? m_item->Command(MapItemCommand::Move, 0, *pixel) : 0;
}

// Reads where the figure is at this moment, so during a walk it gives a tile on the way, not the
// target.
std::optional<tagPOINTS> CCreatureViewHelper::GetPosition() const
{
    const engine::TileMap* map = CurrentMap();
    const auto pixel = m_item ? m_item->GetProperty<tagPOINTS>(MapItemProperty::Position) : std::nullopt;
    return map && pixel ? PixelToTile(*map, ToPoint(*pixel)) : std::nullopt;
}
