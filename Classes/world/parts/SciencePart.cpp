/*
 * Keeps a lord's sciences in a map keyed by id, so walking by index follows ascending ids. The
 * part owns what AddScience accepts, and RemoveScience hands that ownership back to the caller.
 */
#include "world/parts/Lookup.h"
#include "world/parts/Part.h"
#include "world/parts/PartMakers.h"
#include "world/parts/Science.h"

#include <map>

namespace {

class CSciencePart final : public TPart<ISciencePart> {
public:
    std::unique_ptr<IScience> CreateScience() const override { return MakeLordRecord<CScience>(GetMaster()); }
    int GetScienceNum() const override { return static_cast<int>(m_sciences.size()); }
    IScience* GetScience(int id) const override { return OwnedUnder(m_sciences, id); }

    IScience* GetScienceByIndex(int index) const override
    {
        const auto* entry = Nth(m_sciences, index);
        return entry ? entry->second.get() : nullptr;
    }

    bool AddScience(std::unique_ptr<IScience> science) override
    {
        // The key is read once, at insertion. A science whose id is already held is refused and
        // destroyed with the parameter.
        return science && m_sciences.try_emplace(science->GetPropNum(ScienceProp::Id), std::move(science)).second;
    }

    std::unique_ptr<IScience> RemoveScience(int id) override
    {
        // Extracting unlinks the node without destroying its value; an unknown id yields an empty
        // node and so null.
        const auto entry = m_sciences.extract(id);
        return entry ? std::move(entry.mapped()) : nullptr;
    }

    std::unique_ptr<IScience> RemoveScience(const IScience* science) override
    {
        // The match goes by id, not by address.
        return science ? RemoveScience(science->GetPropNum(ScienceProp::Id)) : nullptr;
    }

private:
    std::map<int, std::unique_ptr<IScience>> m_sciences;
};

} // namespace

std::unique_ptr<IThingPart> MakeSciencePart()
{
    return std::make_unique<CSciencePart>();
}
