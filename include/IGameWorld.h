#pragma once

#include "protocol/Wire.h"

#include <memory>
#include <vector>

class IThing;

/// Every thing that the client mirrors, in ascending order of UID.
class IGameWorld {
public:
    virtual ~IGameWorld() = default;

    virtual IThing* GetThingByUID(Uid uid) const = 0;
    /// False for null and for a UID that is taken.
    virtual bool AddThing(std::shared_ptr<IThing> thing) = 0;
    /// Take a thing out without releasing it, and hand it back. Another thing under the same UID is left alone.
    virtual std::shared_ptr<IThing> RemoveThing(const IThing* thing) = 0;
    virtual std::shared_ptr<IThing> RemoveThing(Uid uid) = 0;
    virtual int GetThingCount() const = 0;
    virtual IThing* GetThingByIndex(int index) const = 0;
    /// A loop that may release things should walk their UIDs instead.
    virtual std::vector<IThing*> GetThingList() const = 0;
};

/// Turns a server context into a finished thing in the game world; null when the context is refused.
class IThingFactory {
public:
    virtual ~IThingFactory() = default;

    virtual IThing* CreateThingPrivate(unsigned classId, Uid uid, Bytes context) = 0;
    virtual IThing* CreateThingPublic(unsigned classId, Uid uid, Bytes context) = 0;
};
