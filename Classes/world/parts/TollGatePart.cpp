/*
 * Keeps a lord's gates in a map owned by the part and ordered by gate id. Counting and indexing
 * share one filter on city and mode, so an index below the count for the same filter finds a gate.
 */
#include "world/parts/Lookup.h"
#include "world/parts/Part.h"
#include "world/parts/PartMakers.h"
#include "world/parts/TollGate.h"

#include <algorithm>
#include <map>

namespace {

// The city decides first: kAny for it passes every gate and ignores the mode. City 3 with mode
// kAny passes all gates of city 3, and city 3 with mode 1 narrows that to one mode.
auto GatesOf(int city, int mode)
{
    return [=](const auto& entry) {
        const ITollGate& gate = *entry.second;
        if (city == ITollGatePart::kAny)
            return true;
        return gate.GetPropNum(TollGateProp::City) == city
               && (mode == ITollGatePart::kAny || gate.GetPropNum(TollGateProp::Mode) == mode);
    };
}

class CTollGatePart final : public TPart<ITollGatePart> {
public:
    std::unique_ptr<ITollGate> CreateTollGate() const override { return std::make_unique<CTollGate>(); }
    bool RemoveTollGate(int id) override { return m_gates.erase(id) > 0; }
    ITollGate* GetTollGate(int id) const override { return OwnedUnder(m_gates, id); }
    void RemoveAll() override { m_gates.clear(); }

    bool AddTollGate(std::unique_ptr<ITollGate> gate) override
    {
        // The id comes from the gate's context, so the context must be set before the gate is
        // added. A duplicate id is refused and the new gate destroyed.
        return gate && m_gates.try_emplace(gate->GetID(), std::move(gate)).second;
    }

    int GetTollGateCount(int city, int mode) const override
    {
        return static_cast<int>(std::ranges::count_if(m_gates, GatesOf(city, mode)));
    }

    ITollGate* GetTollGateByIndex(int city, int mode, int index) const override
    {
        const auto* entry = Nth(m_gates, index, GatesOf(city, mode));
        return entry ? entry->second.get() : nullptr;
    }

private:
    std::map<int, std::unique_ptr<ITollGate>> m_gates;
};

} // namespace

std::unique_ptr<IThingPart> MakeTollGatePart()
{
    return std::make_unique<CTollGatePart>();
}
