/*
 * Reads a map item's numbers by property id through an offset table and fills the item from a
 * decoded context. There is no write by id, so the context is the one way in for new values.
 */
#include "world/parts/WorldMapItem.h"

#include "protocol/PropertyTables.h"

static const PropertyField* FindProperty(const SWorldMapContext&, int id)
{
    using enum PropertyField::Access;
    // Every row is Read. The lock state, name and Lua function have no row here and are reached
    // through their own getters.
    static constexpr PropertyField kFields[] = {
        {WorldMapProp::Country, offsetof(SWorldMapContext, country), Read},
        {WorldMapProp::Class, offsetof(SWorldMapContext, itemClass), Read},
        {WorldMapProp::Spare4, offsetof(SWorldMapContext, prop4), Read},
        {WorldMapProp::X, offsetof(SWorldMapContext, x), Read},
        {WorldMapProp::Y, offsetof(SWorldMapContext, y), Read},
        {WorldMapProp::Order, offsetof(SWorldMapContext, order), Read},
        {WorldMapProp::Spare9, offsetof(SWorldMapContext, prop9), Read},
        {WorldMapProp::Spare10, offsetof(SWorldMapContext, prop10), Read},
        {WorldMapProp::Level, offsetof(SWorldMapContext, level), Read},
        {WorldMapProp::Spare12, offsetof(SWorldMapContext, prop12), Read},
        {WorldMapProp::Spare13, offsetof(SWorldMapContext, prop13), Read},
        {WorldMapProp::Spare14, offsetof(SWorldMapContext, prop14), Read},
    };
    return property_tables::Find(id, kFields);
}

int CWorldMapItem::GetPropNum(int id) const
{
    // -1 stands for an id without a value.
    return ReadProperty(m_context, id).value_or(-1);
}

bool CWorldMapItem::OnSetPublicContext(Bytes context)
{
    const auto decoded = DecodeHead<SWorldMapContext>(context);
    // The fields are replaced together or not at all: when decoding fails, the item keeps its
    // earlier values and the caller gets false.
    if (decoded)
        m_context = *decoded;
    return decoded.has_value();
}
