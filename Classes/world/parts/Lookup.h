#pragma once

#include <iterator>

// Look-ups that the parts share. Indexes come from windows and scripts, so any number may arrive.

/// The n-th of the elements that pass the test, or null.
template <class Range, class Test>
auto Nth(Range& range, int index, Test test) -> decltype(&*std::begin(range))
{
    if (index >= 0)
        for (auto& element : range)
            if (test(element) && index-- == 0)
                return &element;
    return nullptr;
}

template <class Range>
auto Nth(Range& range, int index)
{
    return Nth(range, index, [](const auto&) { return true; });
}

/// The object that a map owns under that key, or null.
template <class Map>
auto OwnedUnder(const Map& map, const typename Map::key_type& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second.get();
}
