#pragma once

#include <functional>
#include <optional>
#include <string_view>

namespace platformsdk {

class IPlatformAgent;

/// The operator's SDK: accounts, payment, the floating button and statistics. Texts are GBK.
/// Answers arrive on the main thread, in a later frame, at the call-backs of the latest request.
class CPlatformSdk {
public:
    /// Both texts are as the SDK gave them, in UTF-8; a text that the SDK left null is absent.
    using LoginCallback =
        std::function<void(std::optional<std::string_view> user, std::optional<std::string_view> extra)>;
    using Callback = std::function<void()>;

    static void login(LoginCallback success, Callback failure);
    static void relogin(LoginCallback success, Callback failure);
    static void pay(std::optional<std::string_view> order, Callback success, Callback failure);
    static bool is3rdLoginSupported();
    static void inserver(int serverId);

    static void createFloat();
    static void destroyFloat();
    static void showFloat(bool shown);

    static void submitExtendData4CreateGameRole(std::string_view roleId, std::string_view roleName, int serverId,
                                                std::string_view serverName);
    static void submitExtendData4LoginGameRole(std::string_view roleId, std::string_view roleName,
                                               std::string_view roleLevel, int serverId, std::string_view serverName);
    static void onEventCnt(std::string_view event, std::string_view label);
    static void onEventSum(std::string_view event, std::string_view label, std::string_view value, bool flag);
    static void startLevel(std::string_view gateId);
    static void failLevel(std::string_view gateId);
    static void finishLevel(std::string_view gateId);

    // For the platform's side

    /// Who carries the calls out. Without an agent they do nothing.
    static void SetAgent(IPlatformAgent* agent);
    static IPlatformAgent* GetAgent();

    /// The SDK's answers; any thread may report them.
    static void ReportLoginSuccess(std::optional<std::string_view> user, std::optional<std::string_view> extra);
    static void ReportLoginFailure();
    static void ReportPaySuccess();
    static void ReportPayFailure();

private:
    static LoginCallback s_loginCallbackSuc;
    static Callback s_loginCallbackFail;
    static Callback s_payCallbackSuc;
    static Callback s_payCallbackFail;
};

} // namespace platformsdk

/// Asks the player whether to leave the game. Both texts are GBK.
void showTipDialog(std::string_view title, std::string_view text);

/// The player has confirmed leaving: ends the director. Any thread may call it.
void exitApp();

/// What every payment request passes to `pay`. What was bought comes from the scene server, so they only log.
void OnThirdPartyPaySuccess();
void OnThirdPartyPayFailed();

/// A recharge with no order of its own, as the recharge buttons and scripts ask for one.
void RequestThirdPartyPay();
