#include "core/login/ThirdPartyLogin.h"

#include "core/Log.h"
#include "core/net/LoginSocketSink.h"
#include "core/net/Send.h"
#include "protocol/Login.h"

namespace {

void SendThirdPartyLoginCmd(std::string_view user)
{
    Log("__SendThirdPartyLoginCmd");
    // The server knows the account by these very bytes, so they are neither converted nor cut at a character.
    SLoginBySdk message{};
    user.copy(message.user.bytes, sizeof(message.user.bytes) - 1);
    SendToLogin(LoginMsg::LoginBySdk, message);
}

} // namespace

void OnThirdPartyLoginSuccess(std::optional<std::string_view> user, std::optional<std::string_view>)
{
    Log("call OnThirdPartyLoginSuccess call");
    SendThirdPartyLoginCMD(user);
}

void OnThirdPartyLoginFailed()
{
    Log("call OnThirdPartyLoginFailed");
}

void SendThirdPartyLoginCMD(std::optional<std::string_view> user)
{
    if (!user)
        return Log("pUserName == NULL");
    if (const int state = g_LoginSocketSink.GetConnectStateID(); state != LoginLinkState::Waiting)
        return Log("g_LoginSocketSink.GetConnectStateID() = %d", state);
    SendThirdPartyLoginCmd(*user);
}
