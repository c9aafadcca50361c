// Friends, enemies and the blacklist: a lord adds another by name, from the friends window or from a name in the
// chat, and deletes one from its list. Only lords that this server knows can be added: the other players and the
// lords it keeps of its own. When a listed player comes or goes, those who list it hear so.

#include "protocol/Friends.h"
#include "core/text/Gbk.h"
#include "protocol/Actions.h"
#include "server/Lord.h"
#include "server/Server.h"
#include "server/lord/Friends.h"

namespace server {
namespace {

bool IsAddable(int kind)
{
    return kind == FriendKind::Friend || kind == FriendKind::Blacklist;
}

void Befriend(Session& session, SAddFriend wish)
{
    Lord& lord = session.GetLord();
    if (!IsAddable(wish.kind))
        return session.Refuse("无法添加"_gbk);
    const Lord* other = session.GetServer().FindLord(wish.name.View());
    if (!other)
        return session.Refuse("查无此人"_gbk);
    if (other == &lord)
        return session.Refuse("不能添加自己"_gbk);
    if (!AddFriend(lord, wish.kind, FriendRecord(*other)))
        return session.Refuse("对方已在名单中"_gbk);
}

void Unfriend(Session& session, SDelFriend entry)
{
    Lord& lord = session.GetLord();
    if (!IsAddable(entry.kind) || !HasFriend(lord, entry.kind, entry.id))
        return session.Refuse("对方不在名单中"_gbk);
    RemoveFriend(lord, entry.kind, entry.id);
}

/// Every playing lord that keeps this one in a list hears that it has come or gone, and keeps its list so.
void TellListers(Server& server, const Lord& other, bool online)
{
    const SFriendClientContext now = FriendRecord(other);
    const SRefreshFriendContext news{now.id, now.level, now.vipLevel, now.officialTitle, uint8_t{online}};
    for (Lord* lord : server.GetLords()) {
        if (lord == &other || !lord->GetSession())
            continue;
        bool listed = false;
        for (auto& [kind, list] : lord->friends) {
            for (SFriendClientContext& entry : list) {
                if (entry.id != news.id)
                    continue;
                entry.level = news.level;
                entry.vipLevel = news.vipLevel;
                entry.officialTitle = news.officialTitle;
                entry.online = news.online;
                listed = true;
            }
        }
        if (listed)
            lord->Act(Action::RefreshFriendData, uint16_t{1}, news);
    }
}

} // namespace

void RegisterFriends(Registry& on)
{
    on.Command(Command::AddFriend, Befriend);
    on.Command(Command::DelFriend, Unfriend);
    on.LordEntered([](Session& session) { TellListers(session.GetServer(), session.GetLord(), true); });
    on.LordLeft([](Session& session) { TellListers(session.GetServer(), session.GetLord(), false); });
}

} // namespace server
