#pragma once

#include "core/sdk/PlatformAgent.h"
#include "host/Dialog.h"

#include <atomic>
#include <list>
#include <thread>

namespace host {

/// Stands in for the operator's SDK: every login succeeds as one user, and calls and reports go to the log, as in
/// `sdk: startLevel("101")`. A payment pays `kPayment` yuan and tells the game server so, as the operator's payment
/// service would, on a link of its own to the server of `config.xml`; the server's answer decides between the
/// payment's success and its failure.
class DesktopAgent final : public platformsdk::IPlatformAgent {
public:
    static constexpr int kPayment = 1000;

    DesktopAgent(std::string user, DialogPresenter presenter);
    /// Waits for the answers of the payments under way.
    ~DesktopAgent() override;

    void Call(const char* method, std::span<const platformsdk::Argument> arguments) override;
    bool Ask(const char* method) override;
    void ShowTipDialog(const std::string& title, const std::string& text) override;

    /// Whether every payment under way waits for bytes that its link does not hold yet, or has posted its answer.
    bool IsIdle() const;

private:
    /// One payment's link and the thread that waits on it for the server's answer.
    struct Payment {
        int link = -1;
        /// The thread holds news that is not posted yet.
        std::atomic<bool> working = true;
        std::atomic<bool> answered = false;
        std::jthread thread;
    };

    void Pay();

    std::string m_user;
    std::list<Payment> m_payments;
    DialogPresenter m_presenter;
};

} // namespace host
