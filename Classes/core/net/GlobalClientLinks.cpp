#include "IClientSocket.h"
#include "core/GlobalClient.h"

bool CGlobalClient::SendDataToLogin(Bytes message)
{
    return m_loginLink && m_loginLink->Send(message);
}

bool CGlobalClient::SendDataToScene(Bytes message)
{
    return m_sceneLink && m_sceneLink->Send(message);
}
