#pragma once

#include "core/net/LinkSink.h"
#include "core/net/SceneStates.h"
#include "protocol/Login.h"

#include <array>

/// The link to the game server that the player has chosen.
class CSceneSocketSink final : public CLinkSink {
public:
    bool Create();
    /// How the opening story is started for a player without a lord.
    void SetOpening(std::function<void()> startOpening) { m_creatingLord.SetOpening(std::move(startOpening)); }
    void Connect(std::string_view address, int port, int32_t serverId, SSceneKeys keys);

    void OnConnectSuccess(IClientSocket* socket) override;
    void OnConnectClose() override;
    void SetPropNum(int prop, int32_t value) override;
    int32_t GetPropNum(int prop) const override;

private:
    IConnectState* FindState(int number) override;
    void PublishLink(IClientSocket* socket) override;

    CConnectSceneState m_introduced;
    CCreateActorState m_creatingLord;
    CRuningSceneState m_inGame;
    std::array<int32_t, SceneLinkProp::Count> m_props{};
};

extern CSceneSocketSink g_SceneSocketSink;
