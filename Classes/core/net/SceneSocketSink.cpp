/*
 * Runs the scene link as a set of numbered states. Create prepares the states, Connect stores the
 * server id and keys as properties and opens the link, and the states read those properties back
 * through GetPropNum.
 */
#include "core/net/SceneSocketSink.h"

#include "core/GlobalClient.h"
#include "core/Log.h"

CSceneSocketSink g_SceneSocketSink;

namespace {

bool IsProp(int prop)
{
    return prop >= 0 && prop < SceneLinkProp::Count;
}

} // namespace

bool CSceneSocketSink::Create()
{
    return m_introduced.Create(this) && m_creatingLord.Create(this) && m_inGame.Create(this);
}

void CSceneSocketSink::Connect(std::string_view address, int port, int32_t serverId, SSceneKeys keys)
{
    // The order must follow SceneLinkProp: ServerId, Key1, Key2, Key3. The values are stored
    // before connecting because the Introduced state sends the keys.
    m_props = {serverId, keys.k1, keys.k2, keys.k3};
    ResetRetries();
    ConnectTo(address, port);
}

void CSceneSocketSink::OnConnectSuccess(IClientSocket* socket)
{
    ResetRetries();
    CLinkSink::OnConnectSuccess(socket);
}

void CSceneSocketSink::OnConnectClose()
{
    Log("CSceneSocketSink::__OnPropExitGameDialog");
    CLinkSink::OnConnectClose();
}

void CSceneSocketSink::SetPropNum(int prop, int32_t value)
{
    if (IsProp(prop))
        m_props[static_cast<size_t>(prop)] = value;
}

int32_t CSceneSocketSink::GetPropNum(int prop) const
{
    // An unknown index gives -1, which a caller cannot tell from a stored -1.
    return IsProp(prop) ? m_props[static_cast<size_t>(prop)] : -1;
}

IConnectState* CSceneSocketSink::FindState(int number)
{
    switch (number) {
    case SceneLinkState::Introduced:
        return &m_introduced;
    case SceneLinkState::CreatingLord:
        return &m_creatingLord;
    case SceneLinkState::InGame:
        return &m_inGame;
    default:
        return nullptr;
    }
}

void CSceneSocketSink::PublishLink(IClientSocket* socket)
{
    g_GlobalClient.SetSceneNetLink(socket);
}
