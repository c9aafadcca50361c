/*
 * Declares the client's copy of a container, which owns the entries in its slots but not the goods
 * behind them. Its manager creates it, feeds it updates and destroys it.
 */
#pragma once

#include "IContainer.h"

#include <vector>

class CContainer final : public IContainer {
public:
    /// The record's size has been checked by the manager.
    CContainer(IContainerMgr& manager, const SContainerCreate& record);

    // Windows are kept by id, not by pointer.
    void BindWnd(int windowId) override;
    void UnBindWnd(int windowId) override { std::erase(m_windows, windowId); }
    // Destroys this container, because the manager erases its owning entry. Nothing may use the
    // object after this call.
    void Release() override { m_manager.ReleaseContainerID(m_id); }

    void SetSize(int size) override;
    int GetSize() const override { return static_cast<int>(m_slots.size()); }
    IContainerGoods* GetGoods(Uid uid) const override;
    IContainerGoods* GetGoods(int slot) const override;

    bool CanAdd() const override { return m_mayAdd; }
    bool CanAdd(const IContainerGoods* goods, int slot) override;
    bool CanRemove() const override { return m_mayRemove; }
    bool CanRemove(const IContainerGoods* goods, int slot) override;

    void AddGoods(const IContainerGoods* goods, int slot, int number) override;
    void AddAllGoodsFromContainer(const IContainer* source) override;
    void DestroyGoods(const IContainerGoods* goods) override;

    uint32_t GetID() const override { return m_id; }
    // Counts occupied slots, not pieces: 10 slots with 7 empty give 3, however large the stacks
    // are.
    int GetGoodsNumber() const override { return GetSize() - GetSpareLocationNum(); }
    void OnUpdate(Bytes records) override;
    uint32_t GetType() const override { return m_type; }

    void Open() override;
    void Close() override;
    bool UseGoods(int slot) override;

    int FindSpareLocation() const override;
    int GetSpareLocationNum() const override;

private:
    // Valid slots run from 0 to size - 1.
    bool HasSlot(int slot) const { return slot >= 0 && slot < GetSize(); }
    bool Vote(ContainerEvent::Id id, Uid uid, int slot);
    /// What became of the slot; nothing when it was empty and still is.
    std::optional<SSingleInfo> Apply(SContainerSlot record);
    void Announce(std::vector<SSingleInfo> changes);
    void TellWindows(ContainerEvent::Id event, int value) const;

    // Must outlive the container, which calls it to create goods and to release itself.
    IContainerMgr& m_manager;
    uint32_t m_id;
    uint32_t m_type;
    bool m_mayAdd;
    bool m_mayRemove;
    // The index is the slot number and null marks an empty slot. Growing the vector moves the
    // pointers but not the goods entries, so their addresses stay valid.
    std::vector<std::unique_ptr<IContainerGoods>> m_slots;
    std::vector<int> m_windows;
};
