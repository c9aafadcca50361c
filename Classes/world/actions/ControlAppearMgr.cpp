/*
 * Holds the ids of the other lords that may be shown, without duplicates and never above
 * kCapacity. Ids enter through AddAppearList and leave one by one or in RefreshAppearList; between
 * Create and Freeze a lord's destroy response drops its id as well.
 */
#include "world/actions/ControlAppearMgr.h"

#include "core/GlobalClient.h"
#include "protocol/Actions.h"
#include "world/Lord.h"

CControlAppearMgr g_ControlAppearMgr;

bool CControlAppearMgr::Create()
{
    IEventServer* events = g_GlobalClient.GetEventServer();
    return events && events->AddListener(this, Response::Destroy, en_Src_Type_ID_Actor, {}, "CControlAppearMgr");
}

bool CControlAppearMgr::Freeze()
{
    IEventServer* events = g_GlobalClient.GetEventServer();
    // Event, source type and id are the same as in Create, so this undoes that subscription.
    return events && events->RemoveListener(this, Response::Destroy, en_Src_Type_ID_Actor, {});
}

int CControlAppearMgr::GetActorIDByIndex(int index) const
{
    // With three ids listed, 0 to 2 find one and 3 gives -1. The index is checked before the cast,
    // which would turn a negative one into a huge position.
    return index >= 0 && index < GetAppearListNum() ? m_actorIds[static_cast<size_t>(index)] : -1;
}

bool CControlAppearMgr::IsInAppearList(int actorId) const
{
    return std::ranges::find(m_actorIds, actorId) != m_actorIds.end();
}

bool CControlAppearMgr::CanAppear(int actorId) const
{
    // The own lord passes without taking up one of the slots.
    return (Lord() && LordProp(en_Creature_PropID_ActorID) == actorId) || IsInAppearList(actorId);
}

bool CControlAppearMgr::AddAppearList(int actorId)
{
    if (IsFull() || IsInAppearList(actorId))
        return false;
    m_actorIds.push_back(actorId);
    return true;
}

void CControlAppearMgr::RefreshAppearList()
{
    std::erase_if(m_actorIds, [](int actorId) { return !FindActor(actorId); });
}

void CControlAppearMgr::OnResponse(const IEvent& event)
{
    // The list knows ids, not pointers, so the id is read from the lord that the event still
    // points to.
    const IActor* lord = event.GetSrcPointer().As<IActor>();
    if (lord && event.GetID() == Response::Destroy)
        RemoveAppearList(lord->GetPropNum(en_Creature_PropID_ActorID));
}
