#pragma once

#include "IEventServer.h"

#include <vector>

/// The actor ids of the other lords that may be shown in the city; it keeps a crowd from filling the map.
class CControlAppearMgr final : public IEventResponseListener {
public:
    static constexpr int kCapacity = 100;

    /// Starts, and `Freeze` stops, dropping the lords that are released.
    bool Create();
    bool Freeze();

    int GetAppearListNum() const { return static_cast<int>(m_actorIds.size()); }
    bool IsFull() const { return GetAppearListNum() >= kCapacity; }
    /// -1 outside the list.
    int GetActorIDByIndex(int index) const;
    bool IsInAppearList(int actorId) const;
    /// The own lord always may.
    bool CanAppear(int actorId) const;
    /// False when the id is listed already or the list is full.
    bool AddAppearList(int actorId);
    bool RemoveAppearList(int actorId) { return std::erase(m_actorIds, actorId) > 0; }
    /// Drops the ids of lords that the game world does not hold.
    void RefreshAppearList();

    void OnResponse(const IEvent& event) override;

private:
    std::vector<int> m_actorIds;
};

extern CControlAppearMgr g_ControlAppearMgr;
