/*
 * Answers ids and name from one context that serves both views, and leaves storing, numeric
 * properties and release to the template.
 */
#pragma once

#include "world/things/Thing.h"

/// The tree that a lord waters, and shakes for silver.
class CMoneyTree final : public TThing<IMoneyTree, SMoneyTreeContext> {
public:
    CMoneyTree() : TThing(en_ThingMoneyTree, en_Src_Type_ID_MoneyTree) { m_class.SetMoneyTree(); }

    int GetMoneyTreeDBID() const override { return m_context.dbId; }
    int GetMasterID() const override { return m_context.ownerId; }
    std::optional<std::string_view> GetPropStr(int id) const override
    {
        // Any id but Name yields no value, which differs from an empty name.
        return id == MoneyTreeProp::Name ? std::optional(m_context.name.Text()) : std::nullopt;
    }
};
