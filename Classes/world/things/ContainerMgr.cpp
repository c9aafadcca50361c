/*
 * Creates containers and routes server messages to them by id. A message is peeled in layers: the
 * head picks the handler, the handler finds the container, and the container gets the rest.
 * Messages for an unknown container are dropped.
 */
#include "world/things/ContainerMgr.h"

#include "core/Log.h"
#include "protocol/Messages.h"
#include "world/things/Container.h"
#include "world/things/ContainerGoods.h"

bool CContainerMgr::Create()
{
    m_containers.clear();
    return true;
}

IContainer* CContainerMgr::CreateContainer(const SContainerCreate& record)
{
    // Size 0 is accepted. A repeated id is refused, since replacing the entry would destroy a
    // container that others may still point to.
    if (record.size < 0 || record.size > kMaxContainerSize || m_containers.contains(record.id)) {
        Log("Container %u of size %d was refused", record.id, record.size);
        return nullptr;
    }
    return (m_containers[record.id] = std::make_unique<CContainer>(*this, record)).get();
}

IContainer* CContainerMgr::GetContainer(uint32_t id) const
{
    const auto found = m_containers.find(id);
    return found == m_containers.end() ? nullptr : found->second.get();
}

std::unique_ptr<IContainerGoods> CContainerMgr::CreateGoods(const SContainerGoodsCreate& record)
{
    auto goods = std::make_unique<CContainerGoods>();
    // Null when the world does not hold the goods, so a slot never gets an entry that had no goods
    // at creation.
    return goods->Create(record) ? std::move(goods) : nullptr;
}

void CContainerMgr::OnRecv(Bytes message)
{
    ByteReader reader(message);
    // Without a complete head there is no `subId` to route by.
    const auto head = reader.Read<SMessageHead>();
    if (!head)
        return;
    if (head->subId == ContainerMsg::SlotUpdate)
        OnSlotUpdate(reader.Rest());
    else if (head->subId == ContainerMsg::SizeChange)
        OnSizeChange(reader.Rest());
}

void CContainerMgr::OnSlotUpdate(Bytes body)
{
    ByteReader reader(body);
    // The body starts with the container's id; what follows are the slot records.
    const auto id = reader.Read<uint32_t>();
    if (IContainer* container = id ? GetContainer(*id) : nullptr)
        container->OnUpdate(reader.Rest());
}

void CContainerMgr::OnSizeChange(Bytes body)
{
    const auto resize = Decode<SContainerResize>(body);
    // `SetSize` checks the size itself, so it is passed on as received.
    if (IContainer* container = resize ? GetContainer(resize->containerId) : nullptr)
        container->SetSize(resize->size);
}
