/*
 * Splits a hero's state in two: the private context contains the public one as `shown`, and the
 * name and database id are read from there. Its parts sit in slots by part id. Calls about a map
 * item, a location or an act state answer with fixed empty values. A release runs the base steps
 * first and empties the slots last.
 */
#pragma once

#include "world/things/PartSlots.h"
#include "world/things/Thing.h"

/// A hero of some lord. Heroes never stand on the map.
class CHero final : public TThing<IHero, SHeroPrivateContext> {
public:
    CHero() : TThing(en_ThingHero, en_Src_Type_ID_Hero) { m_class.SetCreature(); }

    // The base would decode the bytes into the whole private context; here just `shown` is
    // overwritten, and the rest of the record keeps its values.
    bool OnSetPublicContext(Bytes context) override { return things::Assign(m_context.shown, context); }

    bool AddPart(std::unique_ptr<IThingPart>&& part) override { return m_parts.Add(std::move(part)); }
    bool RemovePart(unsigned partId) override { return m_parts.Remove(partId); }
    IThingPart* GetPart(unsigned partId) const override { return m_parts.Get(partId); }

    /// Answers -1 when the value changed, and the value otherwise.
    int SetPropNum(int id, int value, int flags) override { return StoreProperty(id, value, flags) ? -1 : value; }

    int GetHeroDBID() const override { return m_context.shown.heroDbId; }
    std::string_view GetName() const override { return m_context.shown.name.Text(); }
    void SetName(std::string_view name) override { m_context.shown.name = name; }

    void Accept(IMapItemVisitor&) override {}
    void SetMapItem(IMapItem*) override {}
    IMapItem* GetMapItem() const override { return nullptr; }
    bool GotoActState(unsigned, Bytes = {}) override { return false; }
    ICreatureActState* GetCurActState() const override { return nullptr; }
    tagPOINTS GetLoc() override { return {0, 0}; }
    void SetLoc(tagPOINTS) override {}
    bool Roust() override { return false; }
    bool IsRoust() const override { return false; }
    bool UnRoust() override { return false; }

private:
    void Dismantle() override
    {
        // The base announces the release first, so a listener can still fetch the parts.
        TThing::Dismantle();
        m_parts.RemoveAll();
    }

    CPartSlots m_parts;
};
