/*
 * Mirrors one server-side container as a row of slots. Moving, using or destroying goods only
 * sends a request from here; the slots change later, when `OnUpdate` applies the records that come
 * back. Each record goes through `Apply`, and the resulting changes are then told to the bound
 * windows and fired as one response. `CanAdd` and `CanRemove` check local rules first and then let
 * event listeners vote.
 */
#include "world/things/Container.h"

#include "IEventServer.h"
#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "core/Log.h"
#include "core/net/Send.h"
#include "protocol/Things.h"

namespace {

/// The response of an update carries no more changes than fit into 2048 bytes.
constexpr size_t kMaxAnnouncedChanges = (2048 - sizeof(SContainerUpdateHead)) / sizeof(SSingleInfo);

} // namespace

// All slots start empty. The size must not be negative, since the cast would turn it into a huge
// count.
CContainer::CContainer(IContainerMgr& manager, const SContainerCreate& record)
    : m_manager(manager), m_id(record.id), m_type(record.type), m_mayAdd(record.mayAdd), m_mayRemove(record.mayRemove),
      m_slots(static_cast<size_t>(record.size))
{
}

void CContainer::BindWnd(int windowId)
{
    // Binding a window twice keeps one entry, so it hears each event once.
    if (std::ranges::find(m_windows, windowId) == m_windows.end())
        m_windows.push_back(windowId);
}

void CContainer::SetSize(int size)
{
    if (size < 0 || size > kMaxContainerSize)
        return Log("Container %u refused the size %d", m_id, size);
    // A container only grows: going from 20 to 30 adds the empty slots 20 to 29, while 20 or less
    // changes nothing and tells nobody.
    if (size <= GetSize())
        return;
    m_slots.resize(static_cast<size_t>(size));
    TellWindows(ContainerEvent::SizeChanged, size);
}

IContainerGoods* CContainer::GetGoods(Uid uid) const
{
    const auto found =
        std::ranges::find_if(m_slots, [uid](const auto& goods) { return goods && goods->GetUID() == uid; });
    return found == m_slots.end() ? nullptr : found->get();
}

IContainerGoods* CContainer::GetGoods(int slot) const
{
    return HasSlot(slot) ? m_slots[static_cast<size_t>(slot)].get() : nullptr;
}

bool CContainer::CanAdd(const IContainerGoods* goods, int slot)
{
    // These checks come before the vote, so listeners are asked only about a real UID and an
    // existing slot. Whether the slot is occupied is not checked here.
    if (!m_mayAdd || !goods || !HasSlot(slot) || goods->GetUID() == kNoUid)
        return false;
    // With no event server nobody can object, and adding is allowed; `CanRemove` refuses in that
    // case.
    return !g_GlobalClient.GetEventServer() || Vote(ContainerEvent::VoteAdd, goods->GetUID(), slot);
}

bool CContainer::CanRemove(const IContainerGoods* goods, int slot)
{
    // The goods must lie in exactly this slot of this container and be unlocked. Goods that were
    // never placed have location -1 and no container, so they fail.
    if (!m_mayRemove || !goods || goods->GetLocation() != slot || goods->GetContainer() != this || goods->IsLock())
        return false;
    return g_GlobalClient.GetEventServer() && Vote(ContainerEvent::VoteRemove, goods->GetUID(), slot);
}

void CContainer::AddGoods(const IContainerGoods* goods, int slot, int number)
{
    // Goods that lie in no container have no source to name in the message, so nothing is sent.
    // Dropping goods onto their own slot is ignored too.
    const IContainer* source = goods ? goods->GetContainer() : nullptr;
    if (number <= 0 || !source || (source == this && goods->GetLocation() == slot))
        return;
    SendToScene(MainId::Container, ContainerMsg::MoveGoods,
                SContainerMove{m_id, slot, goods->GetUID(), number, source->GetID(), goods->GetLocation()});
}

void CContainer::AddAllGoodsFromContainer(const IContainer* source)
{
    if (source)
        SendToScene(MainId::Container, ContainerMsg::MoveAllGoods, SContainerAddAll{m_id, source->GetID()});
}

void CContainer::DestroyGoods(const IContainerGoods* goods)
{
    // The message names the container that holds the goods, which need not be this one.
    if (const IContainer* holder = goods ? goods->GetContainer() : nullptr)
        SendToScene(MainId::Container, ContainerMsg::DestroyGoods,
                    SContainerDestroy{goods->GetUID(), holder->GetID(), goods->GetLocation()});
}

void CContainer::OnUpdate(Bytes records)
{
    if (records.size() < sizeof(SContainerSlot))
        return;

    std::vector<SSingleInfo> changes;
    ByteReader reader(records);
    while (const auto record = reader.Read<SContainerSlot>()) {
        // `Apply` indexes the slots without a check of its own, so the range is tested first.
        if (!HasSlot(record->slot))
            return Log("The update of container %u stopped at slot %d", m_id, record->slot);
        if (const auto change = Apply(*record))
            changes.push_back(*change);
    }
    // Windows and listeners are told only after the whole batch is applied, so they see the final
    // slots and not a half-done swap.
    Announce(std::move(changes));
}

void CContainer::Open()
{
    SendToScene(MainId::Container, ContainerMsg::Open, m_id);
}

void CContainer::Close()
{
    SendToScene(MainId::Container, ContainerMsg::Close, m_id);
}

bool CContainer::UseGoods(int slot)
{
    // True means that the request was sent, not that the slot holds goods.
    if (!HasSlot(slot))
        return false;
    SendToScene(MainId::Container, ContainerMsg::UseGoods, SContainerUse{m_id, slot});
    return true;
}

int CContainer::FindSpareLocation() const
{
    // The lowest empty slot wins; -1 means that the container is full.
    const auto spare = std::find(m_slots.begin(), m_slots.end(), nullptr);
    return spare == m_slots.end() ? -1 : static_cast<int>(spare - m_slots.begin());
}

int CContainer::GetSpareLocationNum() const
{
    return static_cast<int>(std::count(m_slots.begin(), m_slots.end(), nullptr));
}

// The caller must have made sure that an event server exists; it is used here without a test.
bool CContainer::Vote(ContainerEvent::Id id, Uid uid, int slot)
{
    const SContainerVote vote{.containerId = m_id, .uid = uid, .slot = slot};
    return g_GlobalClient.GetEventServer()->FireVote(AsBytes(vote), id, en_Src_Type_ID_Container, this);
}

std::optional<SSingleInfo> CContainer::Apply(SContainerSlot record)
{
    std::unique_ptr<IContainerGoods>& goods = m_slots[static_cast<size_t>(record.slot)];
    // Read before the slot is touched, because the old goods may be destroyed below. If slot 4
    // held UID 17 and the record brings 23, the result is {4, 17, 23}.
    const Uid oldUid = goods ? goods->GetUID() : kNoUid;

    // The same UID keeps its object, so pointers to it stay valid, and takes the new lock flag. No
    // UID empties the slot; another UID replaces the object.
    if (goods && oldUid == record.uid)
        goods->SetLock(record.locked != 0);
    else if (record.uid == kNoUid)
        goods.reset();
    else
        goods = m_manager.CreateGoods({m_type, record.uid, record.locked != 0, record.number});

    // `CreateGoods` gives null when the world lacks the goods, so the slot may be empty even
    // though the record had a UID.
    if (goods) {
        goods->SetLocation(record.slot);
        goods->SetContainer(this);
    } else if (oldUid == kNoUid) {
        return std::nullopt;
    }
    return SSingleInfo{.slot = record.slot, .oldUid = oldUid, .newUid = goods ? goods->GetUID() : kNoUid};
}

void CContainer::Announce(std::vector<SSingleInfo> changes)
{
    // Windows hear of every change, while the response below may be cut short.
    for (const SSingleInfo& change : changes)
        TellWindows(ContainerEvent::SlotChanged, change.slot);

    IEventServer* events = g_GlobalClient.GetEventServer();
    if (!events)
        return;
    // This must come before the head is built, which takes its count from the shortened list.
    // `std::min` keeps the resize from adding entries.
    changes.resize(std::min(changes.size(), kMaxAnnouncedChanges));
    const SContainerUpdateHead head{m_id, static_cast<int32_t>(changes.size())};
    events->FireResponse(Pack(head, changes), ContainerEvent::Updated, en_Src_Type_ID_Container, this);
}

// `value` depends on the event: the slot for `SlotChanged`, the new size for `SizeChanged`.
void CContainer::TellWindows(ContainerEvent::Id event, int value) const
{
    IWndMgr* windows = g_GlobalClient.GetWndMgr();
    if (!windows)
        return;
    // A window may bind or unbind while it is told.
    for (const int windowId : std::vector(m_windows))
        windows->OnEvent(static_cast<unsigned>(windowId), event, WndArg::Numbers(value, static_cast<int32_t>(m_id)));
}
