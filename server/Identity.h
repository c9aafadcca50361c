#pragma once

#include "protocol/Properties.h"

#include <cstdint>
#include <string>

namespace server {

/// Who a lord is: what the login protocol knows of it, and all that a `Lord` is built from.
struct Identity {
    int32_t id = 0;     ///< counts up from 1 over all lords
    std::string name;   ///< GBK, unique
    int32_t figure = 1; ///< 1 male warrior, 2 female warrior, 3 male schemer, 4 female schemer
    int32_t sex = 1;
    int32_t profession = 1;
    int32_t country = 1;
    bool veteran = false; ///< a ready lord with every feature unlocked, not one the player has just created
};

/// The sex and the occupation that a figure shows: 1 male warrior, 2 female warrior, 3 male schemer, 4 female schemer.
inline int32_t SexOfFigure(int32_t figure)
{
    return figure % 2 == 1 ? Sex::Male : Sex::Female;
}

inline int32_t OccupationOfFigure(int32_t figure)
{
    return figure <= 2 ? Occupation::Warrior : Occupation::Strategist;
}

} // namespace server
