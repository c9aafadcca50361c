/*
 * Presents a lord's building as a thing of the game world, answering queries from the
 * `SBuildingContext` it holds.
 */
#pragma once

#include "world/things/Thing.h"

/// A building of a lord's main city.
class CBuilding final : public TThing<IBuilding, SBuildingContext> {
public:
    CBuilding() : TThing(en_ThingBuilding, en_Src_Type_ID_Build) { m_class.SetBuild(); }

    int GetBuildDBID() const override { return m_context.dbId; }
    int GetMasterID() const override { return m_context.ownerId; }
    // Knows the name only; other ids give nothing.
    std::optional<std::string_view> GetPropStr(int id) const override
    {
        return id == en_Building_PropID_Name ? std::optional(m_context.name.Text()) : std::nullopt;
    }
};
