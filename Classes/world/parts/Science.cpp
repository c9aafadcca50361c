/*
 * Serves a science's numbers by property id through a table of byte offsets into its record.
 * Reading and writing share that table, so adding a property takes one new row.
 */
#include "world/parts/Science.h"

#include "protocol/PropertyTables.h"

// The record argument is not read; its type alone ties this table to SScienceRecord.
static const PropertyField* FindProperty(const SScienceRecord&, int id)
{
    using enum PropertyField::Access;
    // The table is static because the returned pointer is used after this function ends. Level is
    // the one field marked Write.
    static constexpr PropertyField kFields[] = {
        {ScienceProp::Spare0, offsetof(SScienceRecord, prop0), Read},
        {ScienceProp::Type, offsetof(SScienceRecord, type), Read},
        {ScienceProp::Id, offsetof(SScienceRecord, id), Read},
        {ScienceProp::Spare3, offsetof(SScienceRecord, prop3), Read},
        {ScienceProp::Icon, offsetof(SScienceRecord, icon), Read},
        {ScienceProp::Spare6, offsetof(SScienceRecord, prop6), Read},
        {ScienceProp::Spare7, offsetof(SScienceRecord, prop7), Read},
        {ScienceProp::MaxLevel, offsetof(SScienceRecord, maxLevel), Read},
        {ScienceProp::FirstSkill, offsetof(SScienceRecord, firstSkill), Read},
        {ScienceProp::EffectPerLevel, offsetof(SScienceRecord, effectPerLevel), Read},
        {ScienceProp::Level, offsetof(SScienceRecord, level), Write},
        {ScienceProp::Spare12, offsetof(SScienceRecord, prop12), Read},
        {ScienceProp::MeritBase, offsetof(SScienceRecord, meritBase), Read},
        {ScienceProp::MeritPerLevel, offsetof(SScienceRecord, meritPerLevel), Read},
    };
    return property_tables::Find(id, kFields);
}

void CScience::SetPropNum(int id, int value)
{
    // A write to an id that is not writable is dropped without a sign to the caller.
    if (IsWritableProperty(m_record, id))
        WriteProperty(m_record, id, value);
}

int CScience::GetPropNum(int id) const
{
    // An id without a value reads as -1, which looks the same as a stored -1.
    return ReadProperty(m_record, id).value_or(-1);
}
