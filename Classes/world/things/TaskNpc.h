#pragma once

#include "world/things/MapPresence.h"
#include "world/things/Thing.h"

/// Somebody in the city whom the player touches to start an errand or open a window.
class CTaskNpc final : public TThing<ITaskNpc, STaskNpcContext> {
public:
    CTaskNpc();
    /// Puts the NPC on the current map, anchored as its context says.
    bool Create();

    bool AddPart(std::unique_ptr<IThingPart>&&) override { return true; }
    bool RemovePart(unsigned) override { return true; }
    int SetPropNum(int, int, int) override { return -1; }

    void Accept(IMapItemVisitor& visitor) override { visitor.VisitTaskNPC(); }
    void SetMapItem(IMapItem* item) override { m_presence.SetItem(item); }
    IMapItem* GetMapItem() const override { return m_presence.Item(); }

    std::string_view GetName() const override { return m_context.name.Text(); }
    void SetName(std::string_view name) override { m_context.name = name; }
    bool GotoActState(unsigned, Bytes = {}) override { return false; }
    ICreatureActState* GetCurActState() const override { return nullptr; }
    tagPOINTS GetLoc() override { return m_context.location = m_presence.Locate(m_context.location); }
    void SetLoc(tagPOINTS tile) override { m_context.location = tile; }
    /// Unlike `Create`, this leaves the figure's own anchor.
    bool Roust() override;
    bool IsRoust() const override { return GetMapItem() != nullptr; }
    bool UnRoust() override { return m_presence.Leave(); }

private:
    void Dismantle() override;

    CMapPresence m_presence;
};
