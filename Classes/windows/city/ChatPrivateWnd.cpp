/*
 * Acts on one player's name, which a SetName event has to store in m_info before a click can use
 * it. Talking and both list requests reach the chat window as events, while the look request is
 * sent from here. Each action then closes the menu, but a refused or nameless list request leaves
 * it open.
 */
#include "windows/city/ChatPrivateWnd.h"

#include "FloatMsgId.h"
#include "IFriendPart.h"
#include "core/GlobalClient.h"
#include "protocol/Chat.h"
#include "windows/city/ChatFriendWnd.h"
#include "world/Lord.h"
#include "world/parts/Friends.h"

namespace {

enum Control { kChat = 1, kAddFriend = 2, kLook = 3, kBlacklist = 4, kClose = 5, kName = 6 };

} // namespace

bool CChatPrivateWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    return Build(builder, parent, definition) && BindClick(kChat, [this] { OnChat(); })
           && BindClick(kAddFriend, [this] { OnAddFriend(); }) && BindClick(kLook, [this] { OnGenearlsInfo(); })
           && BindClick(kBlacklist, [this] { OnBalckList(); }) && BindClose(kClose) && MakePopup();
}

int CChatPrivateWnd::OnEvent(unsigned event, const WndArg& arg)
{
    if (event != ChatPrivateEvent::SetName)
        return 1;
    const auto name = arg.Text();
    if (!name)
        return 0;
    // A name keeps all its bytes, or is not taken: a cut one would name somebody else.
    if (name->size() <= kChatNameBytes) {
        m_info.name = *name;
        SetText(kName, m_info.name);
    }
    return 1;
}

void CChatPrivateWnd::OnChat()
{
    NotifyWnd(WndId::Chat, ChatEvent::TalkTo, WndArg::OfText(m_info.name));
    DoExit();
}

void CChatPrivateWnd::OnGenearlsInfo()
{
    SendLookAtPlayer(m_info.name);
    DoExit();
}

void CChatPrivateWnd::OnAddFriend()
{
    Relate(FriendKind::Friend);
}

void CChatPrivateWnd::OnBalckList()
{
    Relate(FriendKind::Blacklist);
}

// Both limits are tested whichever list is wanted, and before the name is looked up: 99 friends
// still pass, 100 are refused. Without a friend part nothing is refused here.
int CChatPrivateWnd::RefusalOf() const
{
    const auto* friends = LordPart<IFriendPart>();
    if (!friends)
        return 0;
    if (friends->GetFriendNum(FriendKind::Friend) > kMaxFriends)
        return FloatMsgId::FriendListFull;
    if (friends->GetFriendNum(FriendKind::Blacklist) > kMaxBlacklist)
        return FloatMsgId::BlacklistFull;
    if (IsListedByName(*friends, FriendKind::Friend, m_info.name))
        return FloatMsgId::AlreadyFriend;
    if (IsListedByName(*friends, FriendKind::Blacklist, m_info.name))
        return FloatMsgId::AlreadyBlacklisted;
    return 0;
}

void CChatPrivateWnd::Relate(int relation)
{
    if (const int refusal = RefusalOf())
        return ShowFloatMsg(refusal);
    if (m_info.name.empty())
        return;
    m_info.relation = relation;
    // CChatWnd sends the command only for 0; with any other value it shows a refusal instead.
    m_info.refused = 0;
    NotifyWnd(WndId::Chat, ChatEvent::AddFriend, WndArg::OfObject(m_info));
    DoExit();
}
