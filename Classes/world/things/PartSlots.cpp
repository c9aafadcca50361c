/*
 * Keeps parts in an array indexed by part id, and checks the range before each access from
 * outside.
 */
#include "world/things/PartSlots.h"

namespace {

bool IsPartId(unsigned id)
{
    return id >= PartId::First && id <= PartId::Last;
}

} // namespace

bool CPartSlots::Add(std::unique_ptr<IThingPart>&& part)
{
    if (!part)
        return false;
    const unsigned id = part->GetPartID();
    // One part per id; nothing has been moved yet, so the caller still owns a refused part.
    if (!IsPartId(id) || m_parts[id])
        return false;
    m_parts[id] = std::move(part);
    return true;
}

bool CPartSlots::Remove(unsigned partId)
{
    if (!IsPartId(partId))
        return false;
    // The slot is empty before Release runs, and the part is destroyed right after it. An empty
    // slot also counts as removed.
    if (const auto part = std::move(m_parts[partId]))
        part->Release();
    return true;
}

IThingPart* CPartSlots::Get(unsigned partId) const
{
    return IsPartId(partId) ? m_parts[partId].get() : nullptr;
}

void CPartSlots::RemoveAll()
{
    for (unsigned id = PartId::First; id <= PartId::Last; ++id)
        Remove(id);
}
