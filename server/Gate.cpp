/*
 * Takes a player from a bare link to a lord in the game, in two stages. First a name logs in, the
 * server list is sent, and the choice of a server leaves a ticket in the account and its keys with
 * the client. Then the client introduces itself with those keys, and Admit finds the account and
 * sets the session's m_user and m_realm. From then on m_realm is not 0, and the one request still
 * taken here is the creation of a lord. The accounts live in memory in m_accounts, and no code
 * here removes one.
 */
#include "server/Gate.h"

#include "core/text/Gbk.h"

#include <algorithm>
#include <random>

namespace server {

namespace {

struct RealmInfo {
    Realm::Id id;
    const char* name;
    bool open;
    bool isNew;
};

/// In the order in which the client is to list them.
constexpr RealmInfo kRealms[] = {
    {Realm::Veterans, "群雄逐鹿", true, false},
    {Realm::Newcomers, "初出茅庐", true, true},
    {Realm::Closed, "赤壁烽烟", false, false},
};

constexpr const char* kLordNames[] = {"沈凌云", "陆清风", "苏明月", "顾长歌", "萧远山", "叶知秋"};

SSceneKeys DrawKeys()
{
    std::random_device random;
    const auto draw = [&] { return static_cast<int32_t>(random()); };
    return {draw(), draw(), draw()};
}

/// Names go into chat markup and into fields that end in a zero.
bool IsUsableName(std::string_view name)
{
    // The cast matters: as a signed char, a GBK byte above 0x7F would be negative and count as a
    // control character. Going byte by byte works because second bytes of GBK start at 0x40, above
    // all the characters refused here.
    const auto isUnusable = [](char c) {
        return static_cast<uint8_t>(c) <= ' ' || std::string_view("<>&\"'").find(c) != std::string_view::npos;
    };
    return !name.empty() && LordName::Fits(name) && std::ranges::none_of(name, isUnusable);
}

bool IsChoice(int32_t value, int32_t choices)
{
    return value >= 1 && value <= choices;
}

} // namespace

void Gate::Handle(Session& session, uint8_t subId, Bytes payload)
{
    if (session.m_realm != 0) {
        if (const auto wish = Decode<SCreateLord>(payload); wish && subId == LoginMsg::CreateLord)
            return CreateLord(session, *wish);
    } else if (const auto introduction = Decode<SIntroduce>(payload); introduction && subId == LoginMsg::Introduce) {
        return Admit(session, *introduction);
    } else if (HandleLoginLink(session, subId, payload)) {
        return;
    }
    session.Refuse("请先登录"_gbk);
}

// Returns true for a request that was answered, even with a refusal, and false for one that does
// not fit or comes before login.
bool Gate::HandleLoginLink(Session& session, uint8_t subId, Bytes payload)
{
    const bool loggedIn = !session.m_user.empty();
    if (const auto login = Decode<SLoginBySdk>(payload); login && subId == LoginMsg::LoginBySdk)
        LogIn(session, LoginMsg::LoginBySdkResult, login->user.View());
    else if (const auto named = Decode<SLoginByName>(payload); named && subId == LoginMsg::LoginByName)
        LogIn(session, LoginMsg::LoginByNameResult, named->name.View());
    else if (const auto form = Decode<SRegister>(payload); form && subId == LoginMsg::Register)
        LogIn(session, LoginMsg::RegisterResult, form->name.View());
    else if (loggedIn && subId == LoginMsg::AskServerList)
        SendServerList(session);
    else if (const auto choice = Decode<SEnterServer>(payload); loggedIn && choice && subId == LoginMsg::EnterServer)
        OrderConnect(session, choice->serverId);
    else
        return false;
    return true;
}

void Gate::LogIn(Session& session, LoginMsg::Id answer, std::string_view name)
{
    if (name.empty())
        return RefuseLogin(session, answer, "账号不能为空"_gbk);
    if (answer == LoginMsg::RegisterResult && m_accounts.contains(std::string(name)))
        return RefuseLogin(session, answer, "该账号已被注册"_gbk);
    session.m_user = name;
    // The first use of a name creates its account with userId 0. The size already counts the new
    // entry, so ids run 1, 2, 3 and stay unique as long as no account is removed.
    Account& account = m_accounts[session.m_user];
    if (account.userId == 0)
        account.userId = static_cast<int32_t>(m_accounts.size());
    session.Send(MainId::Login, answer, SLoginResult{account.userId});
}

void Gate::RefuseLogin(Session& session, LoginMsg::Id answer, std::string_view reason)
{
    // No account keeps the id 0, so it marks the failure.
    session.Send(MainId::Login, answer, SLoginResult{0});
    session.Tell(reason);
}

void Gate::SendServerList(Session& session) const
{
    std::vector<SGameServerRecord> records;
    for (const RealmInfo& realm : kRealms) {
        SGameServerRecord& record = records.emplace_back();
        record.id = realm.id;
        record.name = ToGbk(realm.name);
        record.address = "127.0.0.1";
        record.port = m_server.GetPort();
        record.state = realm.open ? kGameServerOpen : 0;
        record.age = realm.isNew ? kGameServerNew : 0;
        // The record is already in the list, so three realms get the keys 2, 1 and 0, falling in
        // list order.
        record.sortKey = static_cast<int32_t>(std::size(kRealms) - records.size());
    }
    session.Send(MainId::Login, LoginMsg::ServerList, records);
}

void Gate::OrderConnect(Session& session, int32_t realm)
{
    if (std::ranges::none_of(kRealms, [realm](const RealmInfo& info) { return info.id == realm && info.open; }))
        return session.Refuse("服务器维护中"_gbk);
    Account& account = m_accounts.at(session.m_user);
    // A new order replaces the ticket of an earlier one, whose keys then stop working.
    account.ticket = Ticket{realm, DrawKeys()};
    session.Send(MainId::Login, LoginMsg::ConnectOrder, SConnectOrder{account.userId, realm, account.ticket->keys});
}

void Gate::Admit(Session& session, const SIntroduce& introduction)
{
    const auto found = std::ranges::find_if(m_accounts, [&](const auto& entry) {
        const Account& account = entry.second;
        return account.userId == introduction.userId && account.ticket && account.ticket->keys == introduction.keys;
    });
    if (found == m_accounts.end()) {
        session.Tell("登录已失效"_gbk);
        return session.Close();
    }

    auto& [user, account] = *found;
    session.m_user = user;
    // The ticket is taken out as it is read, so the same keys admit nobody a second time. The
    // realm must be set before the lord is looked up or made, because both go by it.
    session.m_realm = std::exchange(account.ticket, std::nullopt)->realm;
    if (const auto lordId = account.lordIds.find(session.m_realm); lordId != account.lordIds.end())
        m_server.Enter(session, lordId->second);
    else if (session.m_realm == Realm::Veterans)
        EnterNewLord(session, {.name = PickFreeName(), .veteran = true});
    else {
        // The choice of server waits under an overlay until the answer, as lord creation does.
        session.FinishLoad(LoadKind::GeneralLayer, uint16_t{0});
        session.Send(MainId::Login, LoginMsg::NoLord);
    }
}

void Gate::CreateLord(Session& session, const SCreateLord& wish)
{
    // The creation screen waits under an overlay of its own, which every answer lifts.
    session.FinishLoad(LoadKind::GeneralLayer, uint16_t{0});
    if (m_accounts.at(session.m_user).lordIds.contains(session.m_realm))
        return session.Refuse("已经创建过角色"_gbk);
    if (!IsChoice(wish.figure, 4) || !IsChoice(wish.sex, 2) || !IsChoice(wish.profession, 2)
        || !IsChoice(wish.country, 3))
        return session.Refuse("请选择角色和国家"_gbk);

    const std::string name = wish.name.Str();
    if (!IsUsableName(name) || m_server.FindLord(name)) {
        session.Refuse(IsUsableName(name) ? "该名字已被使用"_gbk : "该名字不可用"_gbk);
        return session.Send(MainId::Login, LoginMsg::SuggestedName, SSuggestedName{LordName::Of(PickFreeName())});
    }
    session.Send(MainId::Login, LoginMsg::CreateLordResult);
    EnterNewLord(
        session,
        {.name = name, .figure = wish.figure, .sex = wish.sex, .profession = wish.profession, .country = wish.country});
}

void Gate::EnterNewLord(Session& session, Identity identity)
{
    // The id is read before the creation and recorded after it, so no other lord may be created in
    // between. The account entry is what lets a later introduction find this lord.
    const int32_t lordId = m_server.GetNextLordId();
    m_server.CreateLord(std::move(identity));
    m_accounts.at(session.m_user).lordIds[session.m_realm] = lordId;
    m_server.Enter(session, lordId);
}

std::string Gate::PickFreeName() const
{
    // The first round tries the bare names and later ones add their number, as in 沈凌云2. The loop
    // ends because only finitely many names are taken.
    for (int round = 1;; ++round) {
        for (const char* stem : kLordNames) {
            const std::string name = ToGbk(stem) + (round > 1 ? std::to_string(round) : "");
            if (!m_server.FindLord(name))
                return name;
        }
    }
}

} // namespace server
