#pragma once

#include "protocol/Chat.h"
#include "ui/XMainWnd.h"

#include <string>

/// The pop-up on a player's name in the friends and ranking lists: chat with the player, or look at the lord.
class CChatFriendWnd : public XMainWnd {
public:
    bool Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition);
    int OnEvent(unsigned event, const WndArg& arg) override;

    void OnChat();
    void OnHeroMsg();

    const std::string& GetName() const { return m_name; }

private:
    std::string m_name; ///< GBK, at most `kChatNameBytes`
};

/// Asks the server to show that lord (window 116).
void SendLookAtPlayer(std::string_view name);
