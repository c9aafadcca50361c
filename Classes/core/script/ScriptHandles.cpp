/*
 * Hands out numbers that scripts use in place of pointers to things, nodes and archives, and turns
 * them back into pointers on request. A lookup checks the kind and whether the object still lives,
 * and answers null otherwise. Numbers only count upward, so an old one doesn't come to mean a
 * newer object.
 */
#include "core/script/ScriptHandles.h"

#include "IThing.h"
#include "core/GlobalClient.h"
#include "engine/Node.h"

#include <limits>

int CScriptHandles::Add(Entry entry)
{
    if (m_last == std::numeric_limits<int>::max())
        return 0;
    // Sweeps once the table has grown to the mark, then sets the mark to twice the survivors: 3000
    // left means the next at 6000, 100 left means 1024.
    if (m_entries.size() >= m_sweepAt) {
        DropDead();
        m_sweepAt = std::max<size_t>(1024, m_entries.size() * 2);
    }
    m_entries.emplace(++m_last, std::move(entry));
    return m_last;
}

int CScriptHandles::OfThing(IThing* thing)
{
    if (!thing)
        return 0;
    // A new object may lie at a dead one's address, so the remembered number counts only if its
    // entry still leads to this very object.
    if (const auto known = m_byObject.find(thing); known != m_byObject.end()) {
        const auto entry = m_entries.find(known->second);
        if (entry != m_entries.end() && entry->second.kind == Kind::Thing && IsAlive(entry->second)
            && entry->second.thing.lock().get() == thing)
            return known->second;
    }
    const int handle = Add({.kind = Kind::Thing, .uid = thing->GetUID(), .thing = thing->weak_from_this()});
    if (handle)
        m_byObject[thing] = handle;
    return handle;
}

int CScriptHandles::OfNode(engine::Node* node)
{
    if (!node)
        return 0;
    if (const auto known = m_byObject.find(node); known != m_byObject.end()) {
        const auto entry = m_entries.find(known->second);
        if (entry != m_entries.end() && entry->second.kind == Kind::Node && entry->second.node.get() == node)
            return known->second;
    }
    const int handle = Add({.kind = Kind::Node, .node = node});
    if (handle)
        m_byObject[node] = handle;
    return handle;
}

// Makes a new number each time and keeps a bare pointer. The table can't notice an archive's end,
// so Forget must be called before it.
int CScriptHandles::OfArchive(CDataArchive* archive)
{
    return archive ? Add({.kind = Kind::Archive, .archive = archive}) : 0;
}

void CScriptHandles::Forget(int handle)
{
    m_entries.erase(handle);
}

bool CScriptHandles::IsAlive(const Entry& entry) const
{
    switch (entry.kind) {
    case Kind::Thing: {
        const auto thing = entry.thing.lock();
        // The memory may outlive the thing's place in the client, so the uid must still lead to
        // the same object.
        return thing && g_GlobalClient.GetThingByUID(entry.uid) == thing.get();
    }
    case Kind::Node:
        return entry.node.get() != nullptr;
    case Kind::Archive:
        return entry.archive != nullptr;
    }
    return false;
}

IThing* CScriptHandles::Thing(int handle) const
{
    const auto entry = m_entries.find(handle);
    if (entry == m_entries.end() || entry->second.kind != Kind::Thing || !IsAlive(entry->second))
        return nullptr;
    // The lock ends with this line; the pointer keeps nothing alive and is for use at once.
    return entry->second.thing.lock().get();
}

engine::Node* CScriptHandles::Node(int handle) const
{
    const auto entry = m_entries.find(handle);
    return entry != m_entries.end() && entry->second.kind == Kind::Node ? entry->second.node.get() : nullptr;
}

CDataArchive* CScriptHandles::Archive(int handle) const
{
    const auto entry = m_entries.find(handle);
    return entry != m_entries.end() && entry->second.kind == Kind::Archive ? entry->second.archive : nullptr;
}

void CScriptHandles::DropDead()
{
    // Entries go first, since the second pass keeps only objects whose number is still in the
    // table.
    std::erase_if(m_entries, [this](const auto& pair) { return !IsAlive(pair.second); });
    std::erase_if(m_byObject, [this](const auto& pair) { return !m_entries.contains(pair.second); });
}
