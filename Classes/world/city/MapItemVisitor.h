#pragma once

#include "IMapItem.h"

#include <memory>

class IThing;

/// Finds the figure under a touch, and lets its thing react: `item->GetData()->Accept(visitor)`.
class CMapItemVisitor final : public IMapItemVisitor {
public:
    /// The topmost visible and enabled item of the current map at that point of the screen, or null. Its thing is
    /// remembered for the visit.
    IMapItem* GetMapItem(engine::Point touch);

    void VisitPlayer() override {}
    /// Asks the server for a meeting with the NPC.
    void VisitTaskNPC() override;

private:
    std::weak_ptr<IThing> m_touched;
};
