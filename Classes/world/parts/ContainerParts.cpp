// The five parts that hold a goods container: a lord's three bags, and a hero's equipment and magic weapons.

#include "IContainerHolder.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "protocol/ActionData.h"
#include "protocol/Actions.h"
#include "world/Lord.h"
#include "world/parts/Part.h"
#include "world/parts/PartMakers.h"

#include <limits>
#include <optional>

namespace {

/// As a container's size: the lord's bag size.
constexpr int kBagSize = -1;

enum class Stacks { All, Removable };

/// Adds up the stacks of that goods, slot by slot, until the sum reaches `enough`; nothing when no stack was counted.
std::optional<int> Count(IContainer* container, int goodsId, Stacks which, int enough = std::numeric_limits<int>::max())
{
    // Stays empty until a matching stack is met, and an empty optional compares less than any
    // number. So the walk starts even when enough is 0, and IsExistByGoodsID for 0 pieces is true
    // only if the container has a stack of those goods.
    std::optional<int> sum;
    // For stacks of 30, 50 and 40 and an enough of 70 the sum goes 30, 80, and the third slot is
    // not read.
    for (int slot = 0; container && slot < container->GetSize() && !(sum >= enough); ++slot) {
        const IContainerGoods* goods = container->GetGoods(slot);
        if (!goods || goods->GetGoodsID() != goodsId)
            continue;
        // Added in 64 bits and held to the range of int, so a huge total stops at the maximum
        // instead of overflowing.
        if (which == Stacks::All || container->CanRemove(goods, goods->GetLocation()))
            sum = static_cast<int>(
                std::clamp<int64_t>(int64_t{sum.value_or(0)} + goods->GetNumber(), 0, std::numeric_limits<int>::max()));
    }
    return sum;
}

/// `IdProp` is the master's property that names the container.
template <class Interface, unsigned Id, int IdProp, int Size>
class TContainerPart : public TPart<Interface, Id> {
public:
    // Needs both the base's Create and a container manager to succeed; on failure no id is stored,
    // so GetContainer gives null and the counts give 0.
    bool Create(IThing* master, Bytes data) final
    {
        IContainerMgr* manager = g_GlobalClient.GetContainerMgr();
        if (!TPart<Interface, Id>::Create(master, data) || !manager)
            return false;
        IContainer* container = manager->CreateContainer({
            .id = static_cast<uint32_t>(master->GetPropNum(IdProp)),
            .size = Size == kBagSize ? master->GetPropNum(en_Creature_PropID_PacketSize) : Size,
        });
        if (!container)
            return false;
        // Keeps the id and not the pointer; GetContainer looks the container up on each call, so
        // callers must be ready for null.
        m_containerId = container->GetID();
        container->Open();
        return true;
    }

    void Release() final
    {
        // Close has to come before Release, the last use of the pointer. Resetting the id makes a
        // second call do nothing.
        if (IContainer* container = GetContainer()) {
            container->Close();
            container->Release();
        }
        m_containerId.reset();
    }

    IContainer* GetContainer() const final { return m_containerId ? FindContainer(*m_containerId) : nullptr; }

    bool IsExistByGoodsID(int goodsId, int number) const final
    {
        return Count(GetContainer(), goodsId, Stacks::All, number) >= number;
    }

    int GetNumByGoodsID(int goodsId) const final { return Count(GetContainer(), goodsId, Stacks::All).value_or(0); }

    bool IsRemoveByGoodsID(int goodsId, int number) const final
    {
        return Count(GetContainer(), goodsId, Stacks::Removable, number) >= number;
    }

    int GetRemoveNumByGoodsID(int goodsId) const final
    {
        return Count(GetContainer(), goodsId, Stacks::Removable).value_or(0);
    }

private:
    std::optional<uint32_t> m_containerId;
};

// Adds what a bag can do beyond holding goods. The base depends on the template parameters, so its
// members are reached through this->.
template <unsigned Id, int IdProp, int Size>
class TPacketPart final : public TContainerPart<IPacketPart, Id, IdProp, Size> {
public:
    // True means that the request went out, not that the stack is split. With no spare slot, no
    // container, no uid or a number below 1 nothing is sent.
    bool SplitGoods(Uid uid, int number) override
    {
        const IContainer* container = this->GetContainer();
        const int slot = container ? container->FindSpareLocation() : -1;
        if (number <= 0 || uid == kNoUid || slot < 0)
            return false;
        SendCommand(Command::SplitGoods, SSplitGoods{uid, number, slot});
        return true;
    }

    bool DestroyGoods(int slot) override
    {
        const IContainerGoods* goods = GoodsAt(slot);
        // Goods found in the slot imply a container, so GetContainer is used without a further
        // test.
        if (!goods || !this->GetContainer()->CanRemove(goods, goods->GetLocation()))
            return false;
        this->GetContainer()->DestroyGoods(goods);
        return true;
    }

    bool UseGoods(int slot) override { return GoodsAt(slot) && this->GetContainer()->UseGoods(slot); }

private:
    const IContainerGoods* GoodsAt(int slot) const
    {
        const IContainer* container = this->GetContainer();
        return container ? container->GetGoods(slot) : nullptr;
    }
};

using CActorPacketPart = TPacketPart<PartId::Packet, en_Creature_PropID_PacketContainerID, kBagSize>;
using CVipPacketPart = TPacketPart<PartId::VipPacket, en_Creature_PropID_VipPacketContainerID, kVipBagSlots>;
using CMoneyTreeSeedPacketPart =
    TPacketPart<PartId::SeedPacket, en_Creature_PropID_SeedPacketContainerID, kSeedBagSlots>;
using CEquipmentPart =
    TContainerPart<IContainerHolder, PartId::Equipment, en_Creature_PropID_EquipContainerID, kEquipmentSlots>;
using CMagicWeaponPart =
    TContainerPart<IContainerHolder, PartId::MagicWeapon, en_Creature_PropID_MagicWeaponContainerID, kMagicWeaponSlots>;

} // namespace

// The one part whose size is read from the lord; the others pass a constant.
std::unique_ptr<IThingPart> MakeActorPacketPart()
{
    return std::make_unique<CActorPacketPart>();
}

std::unique_ptr<IThingPart> MakeVipPacketPart()
{
    return std::make_unique<CVipPacketPart>();
}

std::unique_ptr<IThingPart> MakeMoneyTreeSeedPacketPart()
{
    return std::make_unique<CMoneyTreeSeedPacketPart>();
}

// Built on IContainerHolder, so neither this nor the magic weapon part has the split, destroy and
// use calls of the bags.
std::unique_ptr<IThingPart> MakeEquipmentPart()
{
    return std::make_unique<CEquipmentPart>();
}

std::unique_ptr<IThingPart> MakeMagicWeaponPart()
{
    return std::make_unique<CMagicWeaponPart>();
}
