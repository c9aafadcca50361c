#pragma once

class IMapItem;

namespace engine {
class Node;
}

/// Whether `a` is drawn behind `b`: task NPCs behind everybody else, then the higher on the screen, then the greater
/// UID, a walker's counting as 0.
bool MapItemGreatermark(const IMapItem* a, const IMapItem* b);

/// Brings the map items among the map's children into that order, each within its own z order.
void SortMapItems(engine::Node& map);
