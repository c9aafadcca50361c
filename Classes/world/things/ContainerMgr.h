/*
 * Declares the single owner of all containers, which is also their factory for slot entries and
 * the receiver of their messages.
 */
#pragma once

#include "IContainer.h"
#include "IMessageDispatch.h"

#include <map>

/// Owns the containers and hands them the server's container messages.
class CContainerMgr final : public IContainerMgr, public IMessageRootDispatchSink {
public:
    bool Create();

    IContainer* CreateContainer(const SContainerCreate& record) override;
    IContainer* GetContainer(uint32_t id) const override;
    void ReleaseContainerID(uint32_t id) override { m_containers.erase(id); }
    std::unique_ptr<IContainerGoods> CreateGoods(const SContainerGoodsCreate& record) override;

    void OnRecv(Bytes message) override;

private:
    void OnSlotUpdate(Bytes body);
    void OnSizeChange(Bytes body);

    // Keyed by container id. Erasing an entry destroys the container, and pointers from
    // `GetContainer` dangle from then on.
    std::map<uint32_t, std::unique_ptr<IContainer>> m_containers;
};
