/*
 * Stores UIDs instead of pointers and looks each thing up in the world on access, so a thing that
 * has left shows up as null. Size, IndexOf, At and RemoveAt work on raw places, which include
 * things that are gone. Where and Count skip those, so their indexes can differ from raw ones
 * until RemoveGone is called.
 */
#pragma once

#include "world/Lord.h"
#include "world/parts/Lookup.h"

#include <algorithm>
#include <vector>

/// Things of one kind, kept by UID in the order they came. A listed thing may have left the world since.
template <class Kind>
class TThingList {
public:
    bool Has(const IThing* thing) const { return thing && IndexOf(thing->GetUID()) >= 0; }

    bool Add(const IThing* thing)
    {
        // The cast gives null both for null and for another kind, so one test refuses both.
        // Duplicates are not checked: a thing added twice is listed twice, and Remove takes out
        // the first entry.
        if (!dynamic_cast<const Kind*>(thing))
            return false;
        m_uids.push_back(thing->GetUID());
        return true;
    }

    // An unlisted thing has index -1, which RemoveAt refuses.
    bool Remove(const IThing* thing) { return dynamic_cast<const Kind*>(thing) && RemoveAt(IndexOf(thing->GetUID())); }

    bool RemoveAt(int index)
    {
        if (index < 0 || index >= Size())
            return false;
        m_uids.erase(m_uids.begin() + index);
        return true;
    }

    void RemoveGone()
    {
        std::erase_if(m_uids, [](Uid uid) { return !FindThing<Kind>(uid); });
    }

    int Size() const { return static_cast<int>(m_uids.size()); }

    int IndexOf(Uid uid) const
    {
        const auto found = std::ranges::find(m_uids, uid);
        return found == m_uids.end() ? -1 : static_cast<int>(found - m_uids.begin());
    }

    // Null means either that the index is out of range or that the thing there has left the world.
    Kind* At(int index) const { return Resolve(Nth(m_uids, index)); }
    Kind* WithUid(Uid uid) const { return At(IndexOf(uid)); }

    /// The n-th of the things that still exist and pass the test.
    template <class Test>
    Kind* Where(Test test, int index = 0) const
    {
        // With three listed things of which the second is gone and the others pass, index 1 gives
        // the third.
        return Resolve(Nth(m_uids, index, Passes(test)));
    }

    template <class Test>
    int Count(Test test) const
    {
        return static_cast<int>(std::ranges::count_if(m_uids, Passes(test)));
    }

private:
    static Kind* Resolve(const Uid* uid) { return uid ? FindThing<Kind>(*uid) : nullptr; }

    template <class Test>
    static auto Passes(Test test)
    {
        // The test is captured by copy because this predicate is used after Passes has returned.
        return [test](Uid uid) {
            const Kind* thing = FindThing<Kind>(uid);
            return thing && test(*thing);
        };
    }

    std::vector<Uid> m_uids;
};
