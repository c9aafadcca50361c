#pragma once

#include "EventSource.h"
#include "protocol/Containers.h"

#include <memory>
#include <optional>
#include <string_view>

class IContainer;
class IGoods;

/// Events of a container. Votes and the response have the container as their source.
namespace ContainerEvent {
enum Id {
    VoteAdd = 0,    ///< Vote; `SContainerVote`.
    Updated = 1,    ///< Response; `SContainerUpdateHead`, then that many `SSingleInfo`s.
    VoteRemove = 3, ///< Vote; `SContainerVote`.

    SizeChanged = 888, ///< To the bound windows: the new size and the container id.
    SlotChanged = 999, ///< To the bound windows: the slot and the container id.
};
}

namespace ContainerType {
enum Id : uint32_t {
    Plain = 1,
    Counted = 2, ///< Its entries keep a number of their own instead of their goods'.
};
}

// Scripts read these event payloads, so their layout is fixed.
#pragma pack(push, 1)
struct SContainerVote {
    uint32_t padding1 = 0;
    uint32_t containerId = 0;
    Uid uid = 0;
    int32_t slot = 0;
    uint32_t padding2[2] = {};
};
static_assert(sizeof(SContainerVote) == 28);

struct SContainerUpdateHead {
    uint32_t containerId;
    int32_t count;
};
static_assert(sizeof(SContainerUpdateHead) == 8);

/// One changed slot; a UID of all ones stands for no goods.
struct SSingleInfo {
    int32_t slot = 0;
    uint32_t padding = 0;
    Uid oldUid = 0;
    Uid newUid = 0;
};
static_assert(sizeof(SSingleInfo) == 24);
#pragma pack(pop)

struct SContainerCreate {
    uint32_t id = 0;
    int size = 0;
    bool mayAdd = true;
    bool mayRemove = true;
    uint32_t type = ContainerType::Plain;
};

struct SContainerGoodsCreate {
    uint32_t type = ContainerType::Plain;
    Uid uid = 0;
    bool locked = false;
    int number = 0;
};

/// What lies in one slot. It knows its goods by UID only, and answers 0 or nothing once they are gone.
class IContainerGoods {
public:
    virtual ~IContainerGoods() = default;

    virtual Uid GetUID() const = 0;
    virtual int GetNumber() const = 0;
    virtual int GetGoodsID() const = 0;
    virtual std::string_view GetName() const = 0;
    virtual int GetPropNum(int id) const = 0;
    virtual std::optional<std::string_view> GetPropStr(int id) const = 0;
    virtual bool IsLock() const = 0;
    virtual void SetLock(bool locked) = 0;
    virtual IContainer* GetContainer() const = 0;
    virtual void SetContainer(IContainer* container) = 0;
    /// The slot, or -1.
    virtual int GetLocation() const = 0;
    virtual void SetLocation(int slot) = 0;
    virtual uint32_t GetType() const = 0;
    virtual IGoods* GetGoods() const = 0;
};

/// The mirror of one inventory on the server. Requests only ask; the slots change when the server says so.
class IContainer : public IEventSource {
public:
    /// Bound windows get `ContainerEvent::SizeChanged` and `SlotChanged`.
    virtual void BindWnd(int windowId) = 0;
    virtual void UnBindWnd(int windowId) = 0;
    /// Destroys the container and frees its id.
    virtual void Release() = 0;

    /// A container only ever grows.
    virtual void SetSize(int size) = 0;
    virtual int GetSize() const = 0;
    virtual IContainerGoods* GetGoods(Uid uid) const = 0;
    virtual IContainerGoods* GetGoods(int slot) const = 0;

    virtual bool CanAdd() const = 0;
    virtual bool CanAdd(const IContainerGoods* goods, int slot) = 0;
    virtual bool CanRemove() const = 0;
    virtual bool CanRemove(const IContainerGoods* goods, int slot) = 0;

    /// Asks to move the goods from where they lie into that slot (-1: any) of this container.
    virtual void AddGoods(const IContainerGoods* goods, int slot, int number) = 0;
    virtual void AddAllGoodsFromContainer(const IContainer* source) = 0;
    virtual void DestroyGoods(const IContainerGoods* goods) = 0;

    virtual uint32_t GetID() const = 0;
    /// The number of occupied slots.
    virtual int GetGoodsNumber() const = 0;
    /// Applies the server's `SContainerSlot` records.
    virtual void OnUpdate(Bytes records) = 0;
    virtual uint32_t GetType() const = 0;

    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual bool UseGoods(int slot) = 0;

    /// The lowest empty slot, or -1.
    virtual int FindSpareLocation() const = 0;
    virtual int GetSpareLocationNum() const = 0;
};

/// Owns the containers, by id.
class IContainerMgr {
public:
    virtual ~IContainerMgr() = default;

    /// Null when the id is taken or the size is negative or absurd.
    virtual IContainer* CreateContainer(const SContainerCreate& record) = 0;
    virtual IContainer* GetContainer(uint32_t id) const = 0;
    /// Drops the container with that id.
    virtual void ReleaseContainerID(uint32_t id) = 0;
    /// Null when the game world does not hold the goods.
    virtual std::unique_ptr<IContainerGoods> CreateGoods(const SContainerGoodsCreate& record) = 0;
};
