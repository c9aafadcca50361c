#pragma once

#include "core/sdk/PlatformAgent.h"
#include "host/Dialog.h"

namespace host {

/// Stands in for the operator's SDK: every login succeeds as one user, and payments and reports go to the log, as in
/// `sdk: startLevel("101")`.
class DesktopAgent final : public platformsdk::IPlatformAgent {
public:
    DesktopAgent(std::string user, DialogPresenter presenter);

    void Call(const char* method, std::span<const platformsdk::Argument> arguments) override;
    bool Ask(const char* method) override;
    void ShowTipDialog(const std::string& title, const std::string& text) override;

private:
    std::string m_user;
    DialogPresenter m_presenter;
};

} // namespace host
