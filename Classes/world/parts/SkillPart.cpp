/*
 * Holds a creature's skills in a fixed row of places, together with the id in use. Both come from
 * one decoded context, and id 0 marks an empty place that counting and indexing pass over.
 */
#include "ISkillPart.h"
#include "protocol/ActionData.h"
#include "world/parts/Lookup.h"
#include "world/parts/Part.h"
#include "world/parts/PartMakers.h"

#include <algorithm>
#include <array>

namespace {

bool IsSkill(int id)
{
    return id != 0;
}

class CSkillPart final : public TPart<ISkillPart> {
public:
    bool SetContext(Bytes context) override
    {
        const auto skills = Decode<SSkillContext>(context);
        // A context that does not decode leaves the previous skills untouched.
        if (!skills)
            return false;
        m_inUse = skills->inUse;
        for (size_t place = 0; place < m_held.size(); ++place)
            m_held[place] = skills->held[place];
        return true;
    }

    int GetActiveSkillNum() const override { return static_cast<int>(std::ranges::count_if(m_held, IsSkill)); }
    int GetUsingSkillID() const override { return m_inUse; }
    bool IsHoldSkill(int id) const override { return std::ranges::count(m_held, id) > 0; }

    int GetActiveSkillID(int index) const override
    {
        // The index counts filled places only: with places starting 5, 0, 9, index 1 gives 9. Past
        // the last skill the answer is 0.
        const int* id = Nth(m_held, index, IsSkill);
        return id ? *id : 0;
    }

private:
    int m_inUse = 0;
    std::array<int, SSkillContext::kPlaces> m_held{};
};

} // namespace

std::unique_ptr<IThingPart> MakeSkillPart()
{
    return std::make_unique<CSkillPart>();
}
