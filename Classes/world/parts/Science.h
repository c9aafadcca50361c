/*
 * A lord's science, whose name is a view into its own record and whose numbers are reached by
 * property id.
 */
#pragma once

#include "ISciencePart.h"
#include "world/parts/LordRecord.h"

class CScience final : public TLordRecord<IScience, SScienceRecord> {
public:
    std::string_view GetName() const override { return m_record.name.Text(); }
    void SetPropNum(int id, int value) override;
    int GetPropNum(int id) const override;
};
