#pragma once

#include "ui/XMainWnd.h"

/// Adds a lord by name to the friends or the blacklist (window 208). It stays open until the server has added the
/// lord, or until the player cancels.
class CAddFriendWnd : public XMainWnd {
public:
    enum Control { kOk = 1, kCancel = 2, kNameInput = 3, kFriendTitle = 5, kBlacklistTitle = 6, kShade = 100 };

    /// Both lists hold no more than this many.
    static constexpr int kMostFriends = 99;
    static constexpr int kMostBlacklisted = 39;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);

    void AddFriends();
    void AddBlacklist();
    void OnAddFriendsOk();
    void OnAddBlacklist();
    void OnCancel();

    int GetRelation() const { return m_relation; }

private:
    void Prepare(int relation);
    void SendAdd();

    int m_relation = 0;
};
