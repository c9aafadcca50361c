/*
 * Creates, shows and dismantles an NPC; Create is Roust plus the anchor.
 */
#include "world/things/TaskNpc.h"

#include "world/city/CreatureViewHelper.h"

CTaskNpc::CTaskNpc() : TThing(en_ThingTaskNpc, en_Src_Type_ID_TaskNpc)
{
    m_class.SetCreature();
}

bool CTaskNpc::Create()
{
    return Roust() && CCreatureViewHelper(GetMapItem()).SetAnchorPoint({m_context.anchorX, m_context.anchorY});
}

bool CTaskNpc::Roust()
{
    // Enter must succeed first, because GetMapItem has no figure to take the data before that.
    return m_presence.Enter(en_MapItemType_TaskNpc, m_context.figureId, m_context.location)
           && CCreatureViewHelper(GetMapItem()).SetData(this);
}

void CTaskNpc::Dismantle()
{
    // Listeners hear of the release while the figure is still held.
    things::AnnounceRelease(*this);
    m_presence.Leave();
    things::LeaveWorld(*this);
}
