#pragma once

#include "protocol/Wire.h"

#include <memory>

class IThing;

/// The slot of a thing in which a part is kept.
namespace PartId {
enum : unsigned {
    Packet = 1,
    Hero = 2,
    Building = 3,
    TollGate = 4,
    Science = 6,
    Skill = 8,
    NineGird = 9,
    Status = 10,
    Equipment = 13,
    ColdTime = 14,
    WorldMap = 15,
    VipPacket = 16,
    MagicWeapon = 17,
    Friend = 18,
    Mail = 19,
    Task = 20,
    MoneyTree = 21,
    SeedPacket = 22,

    First = Packet,
    Last = SeedPacket,
};
}

/// One kind of a thing's state: its heroes, its mail, its bag. The thing owns its parts, and a part
/// owns its records.
///
/// An interface that has one slot names it as `kPartId`, so that a part can be found by its type.
class IThingPart {
public:
    virtual ~IThingPart() = default;

    /// Ties the part to its master; false if that kind of thing cannot have this part.
    virtual bool Create(IThing* master, Bytes data = {}) = 0;
    virtual unsigned GetPartID() const = 0;
    virtual IThing* GetMaster() const = 0;

    virtual bool InitClient(Uid uid) = 0;
    virtual bool Activation(Bytes data) = 0;
    /// No part has a context of its own: nothing is ever added to `out`.
    virtual bool OnGetPrivateContext(Buffer& out) const = 0;
    virtual bool OnGetPublicContext(Buffer& out) const = 0;
    virtual int OnMessage(unsigned id, Bytes data) = 0;
    /// Stops whatever the part does by itself.
    virtual bool Freeze() = 0;
    /// Called by the master just before it destroys the part: gives back what lives outside the part.
    virtual void Release() = 0;
};

/// A new part for that slot, waiting for its `Create`; null for an id that names no part.
std::unique_ptr<IThingPart> CreatePart(unsigned partId);
