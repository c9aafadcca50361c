/*
 * Gives a gate's numbers one property table, although they arrive in two ways: the context as a
 * decoded block, the detail numbers one at a time through SetPropNum. Offsets are taken from
 * STollGateValues as a whole, which is why the context fields are named through their nested
 * struct.
 */
#include "world/parts/TollGate.h"

#include "protocol/PropertyTables.h"
#include "world/parts/Lookup.h"

static const PropertyField* FindProperty(const STollGateValues&, int id)
{
    using enum PropertyField::Access;
    // The detail numbers are writable. Of the context fields only Unlocked is, so the others
    // change just when a new context is decoded.
    static constexpr PropertyField kFields[] = {
        {TollGateProp::Id, offsetof(STollGateValues, context.id), Read},
        {TollGateProp::City, offsetof(STollGateValues, context.city), Read},
        {TollGateProp::Spare2, offsetof(STollGateValues, context.prop2), Read},
        {TollGateProp::Mode, offsetof(STollGateValues, context.mode), Read},
        {TollGateProp::MonsterPicture, offsetof(STollGateValues, context.monsterPicture), Read},
        {TollGateProp::Level, offsetof(STollGateValues, context.level), Read},
        {TollGateProp::HitLimit, offsetof(STollGateValues, hitLimit), Write},
        {TollGateProp::Extra, offsetof(STollGateValues, extra), Write},
        {TollGateProp::HitsLeft, offsetof(STollGateValues, hitsLeft), Write},
        {TollGateProp::ResetsUsed, offsetof(STollGateValues, resetsUsed), Write},
        {TollGateProp::Unlocked, offsetof(STollGateValues, context.unlocked), Write},
        {TollGateProp::CanHit, offsetof(STollGateValues, context.canHit), Read},
        {TollGateProp::FightReports, offsetof(STollGateValues, fightReports), Write},
        {TollGateProp::ShownNumber, offsetof(STollGateValues, shownNumber), Write},
        {TollGateProp::Rating, offsetof(STollGateValues, context.rating), Read},
    };
    return property_tables::Find(id, kFields);
}

int CTollGate::GetPropNum(int id) const
{
    // An id without a value reads as -1.
    return ReadProperty(m_values, id).value_or(-1);
}

void CTollGate::SetPropNum(int id, int value)
{
    if (IsWritableProperty(m_values, id))
        WriteProperty(m_values, id, value);
}

bool CTollGate::OnSetPublicContext(Bytes context)
{
    const auto decoded = DecodeHead<STollGateContext>(context);
    // The whole context is replaced, including an Unlocked value written earlier, while the detail
    // numbers and award goods stay. Bytes that do not decode change nothing.
    if (decoded)
        m_values.context = *decoded;
    return decoded.has_value();
}

int CTollGate::GetAwardGoodsInfoByIndex(int index) const
{
    const int* goodsId = Nth(m_awardGoods, index);
    // 0 stands for an index outside the list.
    return goodsId ? *goodsId : 0;
}
