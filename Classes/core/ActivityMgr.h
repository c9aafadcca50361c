#pragma once

#include "engine/Scheduler.h"
#include "protocol/Wire.h"

#include <memory>

/// One time-limited activity; an all-zero record stands for none.
struct SActivitiyInfo {
    int32_t id = 0;
    std::string name;
    int32_t effect = 0; ///< Not 0: its button sparkles.
    int32_t state = 0;  ///< 1: its button is enabled.
    int32_t sortKey = 0;
    int32_t iconKind = 0;
    int32_t countdown = 0; ///< In seconds; negative for none.
    std::string link;      ///< The interact request that its button sends.

    bool operator==(const SActivitiyInfo&) const = default;
};

/// The activities that the server has announced, in the order of their sort keys. It outlives every window,
/// and tells those bound to it when it changes.
class CActivityMgr {
public:
    /// The window events; the second carries the activity's id as its first number.
    enum Event : unsigned { kActivityAdded = 2, kActivityRemoved = 3 };

    static std::unique_ptr<CActivityMgr> Create();

    void OnRecvAdd(Bytes payload);
    void OnRecvDel(Bytes payload);

    void BindWnd(int windowId);
    void UnBindWnd(int windowId);

    int GetActivitiesNum() const { return static_cast<int>(m_activities.size()); }
    SActivitiyInfo GetActivityByIndex(int index) const;
    SActivitiyInfo GetActivityByID(int id) const;

    /// Starts counting the stored countdowns down, so that a button built later shows the true time.
    void OnTimer();

private:
    void TellWindows(Event event, int activityId) const;

    std::vector<SActivitiyInfo> m_activities;
    std::vector<int> m_windows;
    engine::Timers m_timers;
};
