#pragma once

#include "ui/XMainWnd.h"
#include "wndevents/Chat.h"

/// The pop-up on a player's name in a chat line: chat, befriend, look at or blacklist the player.
class CChatPrivateWnd : public XMainWnd {
public:
    static constexpr int kMaxFriends = 99;
    static constexpr int kMaxBlacklist = 39;

    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    void OnChat();
    void OnAddFriend();
    void OnGenearlsInfo();
    void OnBalckList();

    const SChatInfo& GetInfo() const { return m_info; }

private:
    /// The floating message that forbids adding the name to either list; 0 when nothing does.
    int RefusalOf() const;
    void Relate(int relation);

    SChatInfo m_info;
};
