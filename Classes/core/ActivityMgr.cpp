/*
 * Keeps the list of announced activities in step with the server's messages and passes each change
 * on to the bound windows. An announcement replaces the record with the same id or adds a new one,
 * so ids stay unique; the list is then sorted again before any window hears of it. Lookups hand
 * out copies, so a caller's record does not follow later changes.
 */
#include "core/ActivityMgr.h"

#include "IWndMgr.h"
#include "core/GlobalClient.h"
#include "protocol/Activities.h"

std::unique_ptr<CActivityMgr> CActivityMgr::Create()
{
    auto activities = std::make_unique<CActivityMgr>();
    activities->OnTimer();
    return activities;
}

void CActivityMgr::OnRecvAdd(Bytes payload)
{
    const auto sent = Decode<SActivityAnnouncement>(payload);
    if (!sent)
        return;
    const SActivitiyInfo activity{.id = sent->id,
                                  .name = std::string(sent->name.Text()),
                                  .effect = sent->effect,
                                  .state = sent->state,
                                  .sortKey = sent->sortKey,
                                  .iconKind = sent->iconKind,
                                  .countdown = sent->countdown,
                                  .link = sent->link.Str()};

    if (const auto known = std::ranges::find(m_activities, activity.id, &SActivitiyInfo::id);
        known != m_activities.end())
        *known = activity;
    else
        m_activities.push_back(activity);

    // A replaced record may carry a new sort key, so the sort runs after an update as well as
    // after an insertion. Being stable, it leaves activities with equal keys in the order they
    // had.
    const auto sortpred = [](const SActivitiyInfo& a, const SActivitiyInfo& b) { return a.sortKey < b.sortKey; };
    std::ranges::stable_sort(m_activities, sortpred);
    TellWindows(kActivityAdded, 0);
}

void CActivityMgr::OnRecvDel(Bytes payload)
{
    const auto id = Decode<int32_t>(payload);
    // An id that matches nothing erases nothing, and then no window is told.
    if (id && std::erase_if(m_activities, [&](const SActivitiyInfo& activity) { return activity.id == *id; }) > 0)
        TellWindows(kActivityRemoved, *id);
}

void CActivityMgr::BindWnd(int windowId)
{
    // An id is kept once, so a window that binds twice still hears each event once.
    if (std::ranges::find(m_windows, windowId) == m_windows.end())
        m_windows.push_back(windowId);
}

void CActivityMgr::UnBindWnd(int windowId)
{
    std::erase(m_windows, windowId);
}

SActivitiyInfo CActivityMgr::GetActivityByIndex(int index) const
{
    return index >= 0 && index < GetActivitiesNum() ? m_activities[index] : SActivitiyInfo();
}

SActivitiyInfo CActivityMgr::GetActivityByID(int id) const
{
    const auto found = std::ranges::find(m_activities, id, &SActivitiyInfo::id);
    return found != m_activities.end() ? *found : SActivitiyInfo();
}

void CActivityMgr::OnTimer()
{
    m_timers.every("countdown", 1.0f, [this] {
        // The comparison gives 1 or 0, so a countdown of 1 goes to 0, then to -1, and stays there.
        for (SActivitiyInfo& activity : m_activities)
            activity.countdown -= activity.countdown >= 0;
    });
}

void CActivityMgr::TellWindows(Event event, int activityId) const
{
    IWndMgr* windows = g_GlobalClient.GetWndMgr();
    if (!windows)
        return;
    // A copy, since a window may unbind itself when it hears.
    for (const int windowId : std::vector(m_windows))
        windows->OnEvent(windowId, event, WndArg::Numbers(activityId));
}
