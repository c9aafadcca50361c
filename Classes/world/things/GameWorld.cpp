/*
 * Keeps the world's things in a map by UID, through which they are found, added, removed and
 * listed.
 */
#include "world/things/GameWorld.h"

#include "IThing.h"

IThing* CGameWorld::GetThingByUID(Uid uid) const
{
    const auto found = m_things.find(uid);
    return found == m_things.end() ? nullptr : found->second.get();
}

bool CGameWorld::AddThing(std::shared_ptr<IThing> thing)
{
    // A null thing or a UID already taken gives false, and the thing stored earlier stays.
    return thing && m_things.try_emplace(thing->GetUID(), thing).second;
}

std::shared_ptr<IThing> CGameWorld::RemoveThing(const IThing* thing)
{
    // The pointer must match too, so another object with the same UID does not remove the stored
    // one.
    return thing && GetThingByUID(thing->GetUID()) == thing ? RemoveThing(thing->GetUID()) : nullptr;
}

std::shared_ptr<IThing> CGameWorld::RemoveThing(Uid uid)
{
    // The caller receives the ownership, so the thing survives its removal until that pointer is
    // dropped.
    auto entry = m_things.extract(uid);
    return entry ? std::move(entry.mapped()) : nullptr;
}

IThing* CGameWorld::GetThingByIndex(int index) const
{
    // Walks the map from its start, so the cost grows with the index.
    return index >= 0 && index < GetThingCount() ? std::next(m_things.begin(), index)->second.get() : nullptr;
}

std::vector<IThing*> CGameWorld::GetThingList() const
{
    std::vector<IThing*> things;
    things.reserve(m_things.size());
    for (const auto& [uid, thing] : m_things)
        things.push_back(thing.get());
    return things;
}
