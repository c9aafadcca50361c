/*
 * Asks for confirmation and then sends the request to delete a friend or a blacklist entry.
 * Opening it for either list stores the id, words the question, shows the matching title and gives
 * the OK button its handler. Both handlers end in the same send, which names the list and removes
 * the window.
 */
#include "windows/city/DeleteFriendWnd.h"

#include "core/net/Send.h"
#include "core/text/Format.h"
#include "protocol/Actions.h"
#include "protocol/Friends.h"

bool CDeleteFriendWnd::Create(CWndSysHelper* builder, engine::Node* parent, const TiXmlElement* definition)
{
    // OK is only looked for here, because its handler depends on the list and is bound when the
    // window is opened for one.
    return Build(builder, parent, definition) && CoverScreen(kShade) && Find(kOk) && Find(kQuestion)
           && BindClick(kCancel, [this] { OnCancel(); });
}

void CDeleteFriendWnd::DeleteFriends(int id, std::string_view name)
{
    Prepare(FriendKind::Friend, id, name);
    BindClick(kOk, [this] { OnDeleteFriendsOk(); });
}

void CDeleteFriendWnd::DeleteBlacklist(int id, std::string_view name)
{
    Prepare(FriendKind::Blacklist, id, name);
    BindClick(kOk, [this] { OnDeleteBlackFriendOK(); });
}

void CDeleteFriendWnd::Prepare(int relation, int id, std::string_view name)
{
    m_friendId = id;
    SetText(kQuestion, Format("你确定要删除%s"_gbk, std::string(name)));
    SetVisible(kFriendTitle, relation == FriendKind::Friend);
    SetVisible(kBlacklistTitle, relation == FriendKind::Blacklist);
}

void CDeleteFriendWnd::OnDeleteFriendsOk()
{
    SendDelete(FriendKind::Friend);
}

void CDeleteFriendWnd::OnDeleteBlackFriendOK()
{
    SendDelete(FriendKind::Blacklist);
}

void CDeleteFriendWnd::OnCancel()
{
    RemoveWindow();
}

void CDeleteFriendWnd::SendDelete(int relation)
{
    SendCommand(Command::DelFriend, SDelFriend{m_friendId, relation});
    RemoveWindow();
}
