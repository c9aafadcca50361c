#pragma once

#include <optional>
#include <string_view>

/// What the login window passes to `CPlatformSdk::relogin`.
void OnThirdPartyLoginSuccess(std::optional<std::string_view> user, std::optional<std::string_view> extra);
void OnThirdPartyLoginFailed();

/// Logs the SDK's user in, provided the login link is connected and waiting.
void SendThirdPartyLoginCMD(std::optional<std::string_view> user);
