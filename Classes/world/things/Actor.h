/*
 * Combines a lord's stored context with three helpers: part slots, act states and map presence.
 * Most methods hand over to one of them, while names, location and other properties live in the
 * context. Create must succeed before act states are used, and Roust puts the lord on the map. The
 * trait words are plain bit sets kept beside the context.
 */
#pragma once

#include "world/things/CreatureActStateMgr.h"
#include "world/things/MapPresence.h"
#include "world/things/PartSlots.h"
#include "world/things/Thing.h"

/// A lord: the player's own, or another player's.
class CActor final : public TThing<IActor, SActorPrivateContext> {
public:
    CActor();
    /// Starts the act states.
    bool Create() { return m_actStates.Create(this, ActState::Stand); }

    // Only the shown part of the private context is filled, so another player's lord has the same
    // layout as the own one.
    bool OnSetPublicContext(Bytes context) override { return things::Assign(m_context.shown, context); }
    void OnMessage(unsigned id, Bytes data = {}) override;

    // The part is passed by rvalue reference so that a refused one can stay with the caller, which
    // BuildPart relies on.
    bool AddPart(std::unique_ptr<IThingPart>&& part) override { return m_parts.Add(std::move(part)); }
    bool RemovePart(unsigned partId) override { return m_parts.Remove(partId); }
    IThingPart* GetPart(unsigned partId) const override { return m_parts.Get(partId); }

    int SetPropNum(int id, int value, int flags) override;
    // An id without a value reads as 0.
    int GetPropNum(int id) const override { return ReadProperty(m_context, id).value_or(0); }

    void Accept(IMapItemVisitor& visitor) override { visitor.VisitPlayer(); }
    void SetMapItem(IMapItem* item) override { m_presence.SetItem(item); }
    IMapItem* GetMapItem() const override { return m_presence.Item(); }

    std::string_view GetName() const override { return m_context.shown.name.Text(); }
    void SetName(std::string_view name) override { m_context.shown.name = name; }
    bool GotoActState(unsigned stateId, Bytes data = {}) override { return m_actStates.GotoActState(stateId, data); }
    ICreatureActState* GetCurActState() const override { return m_actStates.GetCurActState(); }
    // Reading the location also refreshes it: the stored tile goes to the presence, and its answer
    // is written back. This is why the method is not const.
    tagPOINTS GetLoc() override { return m_context.shown.location = m_presence.Locate(m_context.shown.location); }
    void SetLoc(tagPOINTS tile) override { m_context.shown.location = tile; }
    bool Roust() override;
    // Being on the map is judged by the map item alone, so no separate flag can drift from it.
    bool IsRoust() const override { return GetMapItem() != nullptr; }
    bool UnRoust() override { return m_presence.Leave(); }

    void SetLoadingTraits(uint32_t bits) override { m_loadingTraits = bits; }
    // One shared bit is enough here, while the VIP and liveness tests need every bit of the mask.
    // With bits 0101 and mask 0011 this is true and IsVipTraits false; with mask 0 it is false and
    // they are true.
    bool IsLoadingTraits(uint32_t mask) const override { return (m_loadingTraits & mask) != 0; }
    void SetVipTraits(uint32_t bits) override { m_vipTraits = bits; }
    bool IsVipTraits(uint32_t mask) const override { return (m_vipTraits & mask) == mask; }
    void SetLivenessTakenTraits(uint32_t bits) override { m_livenessTakenTraits = bits; }
    bool IsLivenessTakenTraits(uint32_t mask) const override { return (m_livenessTakenTraits & mask) == mask; }
    void SetNameColor(uint8_t red, uint8_t green, uint8_t blue) override;

private:
    void Dismantle() override;

    CPartSlots m_parts;
    CCreatureActStateMgr m_actStates;
    CMapPresence m_presence;
    uint32_t m_loadingTraits = 0;
    uint32_t m_vipTraits = 0;
    uint32_t m_livenessTakenTraits = 0;
    // White applies until SetNameColor is called.
    engine::Color m_nameColor = engine::colors::kWhite;
};
