#pragma once

#include "protocol/Things.h"
#include "server/Npc.h"
#include "tests/support/Journey.h"

class CCreatureMapItem;

/// A journey that gets about the street of the city.
class CityJourney : public Journey {
protected:
    /// Brings the lord to the NPC, unless that is in view already, and taps it.
    [[nodiscard]] Result MeetNpc(server::Npc::Id npc);
    /// Has the server put the lord beside the tile and lets it walk the last step, which the camera follows.
    [[nodiscard]] Result GoTo(tagPOINTS tile);
    [[nodiscard]] Result WaitUntilLordStands();
    /// Waits until the steward's welcome gift, which comes a little after the lord's arrival, has come and its
    /// pictures have gone, so that sums of silver and gold and the texts shown are the journey's own from then on.
    [[nodiscard]] Result WaitForWelcomeGift();

    /// Has the server order a change of map, which frees every thing; runs no frame.
    void OrderChangeOfMap();
    /// The same, and waits for the city that follows.
    [[nodiscard]] Result ChangeMap();

    /// The figure of that thing on the map, or null.
    static CCreatureMapItem* FigureOf(Uid thing);
    static CCreatureMapItem* LordFigure();
    /// Where the middle of a tile is on the screen now.
    static engine::Point ScreenPointOf(tagPOINTS tile);
};
