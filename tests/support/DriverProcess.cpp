/*
 * Starts a second client as a child process and talks to it over a socket pair that serves as its
 * standard input and output. A command is one line out and one line back, so the next must wait
 * for the answer to the last. Meanwhile the caller's callback runs, which can keep a server in
 * this process going for the child. The higher calls are built from such exchanges.
 */
#include "tests/support/DriverProcess.h"

#include "SceneTag.h"
#include "core/text/Format.h"
#include "protocol/WndId.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr std::chrono::seconds kAnswerPatience{60};
constexpr int kStateChecks = 200;
constexpr int kStartButton = 2;

} // namespace

DriverProcess::DriverProcess(std::vector<std::string> arguments, std::function<void()> whileWaiting)
    : m_whileWaiting(std::move(whileWaiting))
{
    int ends[2];
    // If this fails, the channel stays -1 and every command gets an empty answer. Both ends close
    // on exec, but the copies made for the child's input and output do not.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        return;
    m_channel = ends[0];

    std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("marrowind-driver");
    std::vector<char*> argv{program.data()};
    // These pointers lead into the strings themselves, which have to outlive the spawn call.
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    posix_spawn_file_actions_adddup2(&redirections, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&redirections, ends[1], STDOUT_FILENO);
    if (posix_spawn(&m_process, program.c_str(), &redirections, nullptr, argv.data(), environ) != 0)
        m_process = -1;
    posix_spawn_file_actions_destroy(&redirections);
    // With this copy closed, the child's exit ends the stream and a pending read notices it at
    // once, not after the full patience.
    close(ends[1]);
}

DriverProcess::~DriverProcess()
{
    if (m_process > 0) {
        // The wait below has no time limit, so a driver that does not confirm is killed first.
        if (!Do("quit"))
            kill(m_process, SIGKILL);
        waitpid(m_process, nullptr, 0);
    }
    close(m_channel);
}

std::string DriverProcess::Ask(std::string_view command)
{
    const std::string line = std::string(command) + '\n';
    // Without the flag, writing to a driver that has gone would raise SIGPIPE and end the test
    // process.
    if (send(m_channel, line.data(), line.size(), MSG_NOSIGNAL) < 0)
        return {};

    const auto deadline = std::chrono::steady_clock::now() + kAnswerPatience;
    std::string answer;
    // A long answer can come in several chunks; the newline marks its end. A size of 0 means that
    // the driver closed its end.
    while (!answer.ends_with('\n')) {
        char chunk[16384];
        const ssize_t size = recv(m_channel, chunk, sizeof(chunk), MSG_DONTWAIT);
        if (size > 0)
            answer.append(chunk, static_cast<size_t>(size));
        else if (size < 0 && errno == EAGAIN && std::chrono::steady_clock::now() < deadline)
            m_whileWaiting();
        else
            return {};
    }
    return answer;
}

bool DriverProcess::Do(std::string_view command)
{
    return Ask(command).starts_with(R"({"ok":true)");
}

bool DriverProcess::WaitForState(std::string_view text)
{
    // Gives up after 200 rounds of 15 frames, 3000 in all, or as soon as a step fails.
    for (int check = 0; check < kStateChecks && Do("step 15"); ++check) {
        if (Ask("state").find(text) != std::string::npos)
            return true;
    }
    return false;
}

bool DriverProcess::EnterCity()
{
    return Do("step 45") && Do("tap 512 320") && WaitForState(Format(R"({"tag":%d,"visible":true)", WndId::SelectScene))
           && Do("step 45") && Do(Format("tap %d/%d", WndId::SelectScene, kStartButton))
           && WaitForState(Format(R"("scene":{"tag":%d,)", en_NodeIdentify_GameScene));
}
