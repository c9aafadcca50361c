/*
 * Declares the store that shares ownership of the things in the world and lends plain pointers to
 * whoever looks them up.
 */
#pragma once

#include "IGameWorld.h"

#include <map>

class CGameWorld final : public IGameWorld {
public:
    IThing* GetThingByUID(Uid uid) const override;
    bool AddThing(std::shared_ptr<IThing> thing) override;
    std::shared_ptr<IThing> RemoveThing(const IThing* thing) override;
    std::shared_ptr<IThing> RemoveThing(Uid uid) override;
    int GetThingCount() const override { return static_cast<int>(m_things.size()); }
    IThing* GetThingByIndex(int index) const override;
    std::vector<IThing*> GetThingList() const override;

private:
    /* Ordered by UID, so an index can shift when things come or go. */
    std::map<Uid, std::shared_ptr<IThing>> m_things;
};
