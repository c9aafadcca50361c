#pragma once

#include "IThingPart.h"

#include <array>

/// The parts of a lord or a hero, one for each part id.
class CPartSlots {
public:
    /// A refused part stays with the caller.
    bool Add(std::unique_ptr<IThingPart>&& part);
    bool Remove(unsigned partId);
    IThingPart* Get(unsigned partId) const;
    void RemoveAll();

private:
    std::array<std::unique_ptr<IThingPart>, PartId::Last + 1> m_parts;
};
