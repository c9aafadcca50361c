/*
 * A world map item that wraps one decoded context. The text getters return views into that
 * context, so a view should not be kept across OnSetPublicContext or beyond the item's life.
 */
#pragma once

#include "IWorldMapPart.h"

class CWorldMapItem final : public IWorldMapItem {
public:
    int GetID() const override { return m_context.id; }
    int GetClass() const override { return m_context.itemClass; }
    std::string_view GetName() const override { return m_context.name.Text(); }
    bool IsLock() const override { return m_context.locked > 0; }
    std::string_view GetLuaFuction() const override { return m_context.luaFunction.View(); }
    int GetPropNum(int id) const override;
    bool OnSetPublicContext(Bytes context) override;

private:
    SWorldMapContext m_context{};
};
