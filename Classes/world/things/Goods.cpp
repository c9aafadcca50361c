/*
 * Derives the property lists and wearing positions of goods from their contexts, using one filter
 * and one table lookup for all kinds.
 */
#include "world/things/Goods.h"

namespace {

// The wearing position of each goods type.
constexpr int kEquipmentPositions[] = {0, 2, 4, 3, 1, 5};
// Here position and type are equal.
constexpr int kMagicWeaponPositions[] = {0, 1, 2, 3};

// Equipment of type 4 gets position 1; type 6 lies outside that table and gets -1, as does a
// negative type.
int PositionOf(int type, std::span<const int> positions)
{
    return type >= 0 && type < std::ssize(positions) ? positions[static_cast<size_t>(type)] : -1;
}

std::vector<SPropInfo> FilledEntries(std::span<const SPropInfo> entries)
{
    std::vector<SPropInfo> filled;
    // Entries with type 0 or below are unused places. Types 3, 0, 7 yield the entries 3 and 7, in
    // that order.
    for (const SPropInfo& entry : entries)
        if (entry.type > 0)
            filled.push_back(entry);
    return filled;
}

} // namespace

std::vector<SPropInfo> CEquipment::GetBaseProp() const
{
    return FilledEntries(m_context.baseProps);
}

std::vector<SPropInfo> CEquipment::GetAppendProp() const
{
    return FilledEntries(m_context.appendProps);
}

int CEquipment::GetEquipPos() const
{
    return PositionOf(m_context.head.type, kEquipmentPositions);
}

std::vector<SPropInfo> CMagicWeapon::GetBaseProp() const
{
    return FilledEntries(m_context.baseProps);
}

int CMagicWeapon::GetEquipPos() const
{
    return PositionOf(m_context.head.type, kMagicWeaponPositions);
}

std::vector<SPropInfo> CFragment::GetBaseProp() const
{
    return FilledEntries(m_context.baseProps);
}
