#pragma once

#include "protocol/Login.h"
#include "server/Server.h"

#include <map>
#include <optional>
#include <string>

namespace server {

/// Both login protocols: everything that a link says before its lord is in the game.
/// Any name is an account, and no password is looked at or kept.
class Gate {
public:
    explicit Gate(Server& server) : m_server(server) {}

    void Handle(Session& session, uint8_t subId, Bytes payload);

private:
    /// What a connect order promised, good for one introduction.
    struct Ticket {
        int32_t realm;
        SSceneKeys keys;
    };

    struct Account {
        int32_t userId = 0;
        std::optional<Ticket> ticket;
        std::map<int32_t, int32_t> lordIds; ///< by realm
    };

    bool HandleLoginLink(Session& session, uint8_t subId, Bytes payload);
    void LogIn(Session& session, LoginMsg::Id answer, std::string_view name);
    static void RefuseLogin(Session& session, LoginMsg::Id answer, std::string_view reason);
    void SendServerList(Session& session) const;
    void OrderConnect(Session& session, int32_t realm);

    void Admit(Session& session, const SIntroduce& introduction);
    void CreateLord(Session& session, const SCreateLord& wish);
    void EnterNewLord(Session& session, Identity identity);
    std::string PickFreeName() const;

    Server& m_server;
    std::map<std::string, Account> m_accounts;
};

} // namespace server
