#pragma once

#include "IThingPart.h"

class IContainer;

/// A part that keeps one goods container open: a hero's equipment or magic weapons, or a bag.
/// Several slots hold such a part, so it is looked up with its `PartId`.
class IContainerHolder : public IThingPart {
public:
    virtual IContainer* GetContainer() const = 0;
    /// Whether the stacks of that goods add up to the number.
    virtual bool IsExistByGoodsID(int goodsId, int number) const = 0;
    virtual int GetNumByGoodsID(int goodsId) const = 0;
    /// The same two, counting only the stacks that the container lets go.
    virtual bool IsRemoveByGoodsID(int goodsId, int number) const = 0;
    virtual int GetRemoveNumByGoodsID(int goodsId) const = 0;
};

/// The bag, the VIP bag or the seed bag. Its operations ask the server, and are true when they did.
class IPacketPart : public IContainerHolder {
public:
    /// The plain bag, unless another slot is named.
    static constexpr unsigned kPartId = PartId::Packet;

    /// Splits `number` off the stack into the first free slot.
    virtual bool SplitGoods(Uid uid, int number) = 0;
    virtual bool DestroyGoods(int slot) = 0;
    virtual bool UseGoods(int slot) = 0;
};
