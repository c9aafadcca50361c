/*
 * Lets the player type a lord's name and asks the server to put it on the friends or the
 * blacklist. AddFriends or AddBlacklist has to run after Create, because they choose the title and
 * give the OK button its click. Both OK paths end in SendAdd, which refuses with a floating
 * message what the client can already rule out and sends the rest with the relation.
 */
#include "windows/city/AddFriendWnd.h"

#include "FloatMsgId.h"
#include "IFriendPart.h"
#include "core/GlobalClient.h"
#include "core/net/Send.h"
#include "protocol/Actions.h"
#include "world/Lord.h"
#include "world/parts/Friends.h"

bool CAddFriendWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    // The OK button and the name input are only looked up here, so a layout without them fails at
    // creation and not at the first click.
    return Build(builder, parent, definition) && CoverScreen(kShade) && Find(kOk) && Find(kNameInput)
           && BindClick(kCancel, [this] { OnCancel(); });
}

void CAddFriendWnd::AddFriends()
{
    Prepare(FriendKind::Friend);
    BindClick(kOk, [this] { OnAddFriendsOk(); });
}

void CAddFriendWnd::AddBlacklist()
{
    Prepare(FriendKind::Blacklist);
    BindClick(kOk, [this] { OnAddBlacklist(); });
}

void CAddFriendWnd::Prepare(int relation)
{
    m_relation = relation;
    SetVisible(kFriendTitle, relation == FriendKind::Friend);
    SetVisible(kBlacklistTitle, relation == FriendKind::Blacklist);
    BindClick(kCancel, [this] { OnCancel(); });
}

void CAddFriendWnd::OnAddFriendsOk()
{
    m_relation = FriendKind::Friend;
    SendAdd();
}

void CAddFriendWnd::OnAddBlacklist()
{
    m_relation = FriendKind::Blacklist;
    SendAdd();
}

void CAddFriendWnd::OnCancel()
{
    RemoveWindow();
}

/// The window stays open: the server's word that the lord was added closes it.
void CAddFriendWnd::SendAdd()
{
    const std::string name = GetText(kNameInput);
    const IActor* lord = Lord();
    const IFriendPart* friends = LordPart<IFriendPart>();
    if (name.empty())
        return ShowFloatMsg(FloatMsgId::EnterFriendName);
    if (lord && name == lord->GetName())
        return ShowFloatMsg(FloatMsgId::CannotAddSelf);
    if (friends && m_relation == FriendKind::Friend && friends->GetFriendNum(FriendKind::Friend) > kMostFriends)
        return ShowFloatMsg(FloatMsgId::TooManyFriends);
    if (friends && m_relation == FriendKind::Blacklist
        && friends->GetFriendNum(FriendKind::Blacklist) > kMostBlacklisted)
        return ShowFloatMsg(FloatMsgId::TooManyBlacklisted);
    // Both lists are searched whichever one is being added to, so a blacklisted lord cannot be
    // added as a friend while he is on the blacklist. Without a friends part these checks are
    // skipped.
    if (friends && IsListedByName(*friends, FriendKind::Friend, name))
        return ShowFloatMsg(FloatMsgId::AlreadyFriendOfYours);
    if (friends && IsListedByName(*friends, FriendKind::Blacklist, name))
        return ShowFloatMsg(FloatMsgId::AlreadyBlacklisted);
    SendCommand(Command::AddFriend, SAddFriend{FixedText<36>::Of(name), m_relation});
}
