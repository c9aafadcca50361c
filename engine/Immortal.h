#pragma once

namespace engine {

/// Holds a service that is never destroyed, because the game's own static objects use it from their destructors.
template <class T>
union Immortal {
    Immortal() : value() {}
    ~Immortal() {}

    T value;
};

} // namespace engine
