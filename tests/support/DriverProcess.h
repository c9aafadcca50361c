#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

/// Another player: a `marrowind-driver` child process. Its game time moves only by its own commands.
class DriverProcess {
public:
    /// `whileWaiting` runs again and again until an answer has come; it should block for a moment.
    DriverProcess(std::vector<std::string> arguments, std::function<void()> whileWaiting);
    DriverProcess(const DriverProcess&) = delete;
    DriverProcess& operator=(const DriverProcess&) = delete;
    ~DriverProcess();

    /// The line of JSON that answers a command; empty when the driver has gone or hangs.
    std::string Ask(std::string_view command);
    /// Whether the driver carried the command out.
    [[nodiscard]] bool Do(std::string_view command);
    /// Runs frames until the answer to `state` holds that UTF-8 text.
    [[nodiscard]] bool WaitForState(std::string_view text);
    /// Taps its way from the login screen to the city of the first server.
    [[nodiscard]] bool EnterCity();

private:
    pid_t m_process = -1;
    int m_channel = -1;
    std::function<void()> m_whileWaiting;
};
