#pragma once

#include "engine/Ref.h"
#include "protocol/Wire.h"

#include <map>
#include <memory>
#include <unordered_map>

class CDataArchive;
class IThing;

namespace engine {
class Node;
}

/// The numbers by which scripts name the client's objects. Each number is given out once and remembers the kind
/// of object that it names; once the object is gone, or for a number that was never given, a look-up finds
/// nothing. So a number that comes back from a script is never taken for memory.
class CScriptHandles {
public:
    /// 0 for none. The same live object keeps its number.
    int OfThing(IThing* thing);
    int OfNode(engine::Node* node);
    /// Valid until `Forget`.
    int OfArchive(CDataArchive* archive);
    void Forget(int handle);

    /// Null for 0, a stale or made-up number, or a number of another kind. A thing must still be in the game world.
    IThing* Thing(int handle) const;
    engine::Node* Node(int handle) const;
    CDataArchive* Archive(int handle) const;

    template <class T>
    T* ThingAs(int handle) const
    {
        return dynamic_cast<T*>(Thing(handle));
    }
    template <class T>
    T* NodeAs(int handle) const
    {
        return dynamic_cast<T*>(Node(handle));
    }

    /// How many numbers are remembered; dead ones are dropped now and then.
    size_t Size() const { return m_entries.size(); }

private:
    enum class Kind : uint8_t { Thing, Node, Archive };
    struct Entry {
        Kind kind;
        Uid uid = 0;
        std::weak_ptr<IThing> thing;
        engine::WeakRef<engine::Node> node;
        CDataArchive* archive = nullptr;
    };

    int Add(Entry entry);
    bool IsAlive(const Entry& entry) const;
    void DropDead();

    std::map<int, Entry> m_entries;
    std::unordered_map<const void*, int> m_byObject;
    int m_last = 0;
    size_t m_sweepAt = 1024;
};
