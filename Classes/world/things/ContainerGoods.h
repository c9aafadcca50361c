/*
 * Declares a slot's entry, which joins a server record to a place in a container. The container
 * sets the place after creation; the goods themselves belong to the world and are only looked up.
 */
#pragma once

#include "IContainer.h"
#include "protocol/Things.h"

class CContainerGoods final : public IContainerGoods {
public:
    /// False when the game world does not hold the goods.
    bool Create(const SContainerGoodsCreate& record);

    Uid GetUID() const override { return m_record.uid; }
    int GetNumber() const override;
    int GetGoodsID() const override;
    std::string_view GetName() const override;
    int GetPropNum(int id) const override;
    std::optional<std::string_view> GetPropStr(int id) const override;
    bool IsLock() const override { return m_record.locked; }
    // A locked entry makes the container's `CanRemove` refuse.
    void SetLock(bool locked) override { m_record.locked = locked; }
    IContainer* GetContainer() const override { return m_container; }
    void SetContainer(IContainer* container) override { m_container = container; }
    int GetLocation() const override { return m_location; }
    void SetLocation(int slot) override { m_location = slot; }
    uint32_t GetType() const override { return m_record.type; }
    IGoods* GetGoods() const override;

private:
    // Before `Create` the entry has no UID.
    SContainerGoodsCreate m_record{.type = 0, .uid = kNoUid};
    // Not owned: the container owns this entry and sets itself here.
    IContainer* m_container = nullptr;
    // -1 matches no valid slot, so an entry that has not been placed is never taken for one in
    // slot 0.
    int m_location = -1;
};
