#pragma once

#include "core/net/ConnectState.h"

/// What the login link's GetConnectStateID answers.
namespace LoginLinkState {
enum Id : int { None = 0, Waiting = 1, Accepted = 3 };
}

/// The number by which TurnConnectState knows the state whose id is LoginLinkState::Accepted.
inline constexpr int kTurnToAccepted = 2;

/// Waits for the login server to accept the account.
class CConnectLoginState final : public CConnectState {
public:
    CConnectLoginState() : CConnectState(LoginLinkState::Waiting) {}

    void OnRecv(Bytes message) override;
};

/// The account is accepted: fetches the server list and follows the order to connect to a scene server.
class CRuningLoginState final : public CConnectState {
public:
    CRuningLoginState() : CConnectState(LoginLinkState::Accepted) {}

    /// The data is the 32-bit user id.
    void Start(Bytes data) override;
    void OnRecv(Bytes message) override;

private:
    static void OnServerList(Bytes payload);
    static void OnConnectOrder(Bytes payload);
};
