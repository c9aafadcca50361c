#pragma once

#include "core/net/ConnectState.h"

#include <functional>

namespace SceneLinkState {
enum Id : int { None = 0, Introduced = 1, CreatingLord = 2, InGame = 3 };
}

/// The scene link's properties: what the login server's connect order said.
namespace SceneLinkProp {
enum Id : int { ServerId, Key1, Key2, Key3, Count };
}

/// Introduces the client and learns whether the player has a lord on this server.
class CConnectSceneState final : public CConnectState {
public:
    CConnectSceneState() : CConnectState(SceneLinkState::Introduced) {}

    void Start(Bytes data) override;
    void OnRecv(Bytes message) override;
};

/// The player watches the opening story and creates a lord.
class CCreateActorState final : public CConnectState {
public:
    CCreateActorState() : CConnectState(SceneLinkState::CreatingLord) {}

    void SetOpening(std::function<void()> startOpening) { m_startOpening = std::move(startOpening); }

    void Start(Bytes data) override;
    void OnRecv(Bytes message) override;

private:
    std::function<void()> m_startOpening;
};

/// In the game: every message goes to the dispatcher.
class CRuningSceneState final : public CConnectState {
public:
    CRuningSceneState() : CConnectState(SceneLinkState::InGame) {}

    void OnRecv(Bytes message) override;
};
