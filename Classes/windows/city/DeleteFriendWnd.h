/*
 * A confirmation window that is created first, then told through one of two calls which entry of
 * which list to delete.
 */
#pragma once

#include "ui/XMainWnd.h"

#include <string_view>

/// Asks before a friend or a blacklist entry is deleted (window 115).
class CDeleteFriendWnd : public XMainWnd {
public:
    enum Control { kOk = 1, kCancel = 2, kQuestion = 4, kFriendTitle = 5, kBlacklistTitle = 6, kShade = 100 };

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);

    void DeleteFriends(int id, std::string_view name);
    void DeleteBlacklist(int id, std::string_view name);
    void OnDeleteFriendsOk();
    void OnDeleteBlackFriendOK();
    void OnCancel();

    int GetFriendId() const { return m_friendId; }

private:
    void Prepare(int relation, int id, std::string_view name);
    void SendDelete(int relation);

    // Stays at -1 until an entry is named, and goes into the delete command as it is.
    int32_t m_friendId = -1;
};
