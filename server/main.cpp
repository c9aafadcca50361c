/*
 * Reads the flags, starts the server on the chosen port and polls it until SIGINT or SIGTERM sets
 * a flag.
 */
#include "server/Server.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <exception>

namespace {

/// The port that the game's own config.xml names.
constexpr uint16_t kDefaultPort = 7100;
/// How late a timer may fire on a quiet server.
constexpr server::Time kPatience{20};

// A signal handler may write few other types; the loop sees the change once Poll returns.
volatile std::sig_atomic_t g_stopping = 0;

} // namespace

int main(int argc, char** argv)
try {
    uint16_t port = kDefaultPort;
    CLI::App flags("The practice server of Marrowind. It listens on loopback only and keeps its lords in memory.");
    flags.failure_message(CLI::FailureMessage::help);
    flags.add_option("--port", port, "The port to listen on; 0 picks a free one")->capture_default_str();
    bool vassals = false;
    flags.add_flag("--vassal", vassals, "Every lord starts as the vassal of a lord of the city");
    // Returns from main by itself on bad flags or a request for help.
    CLI11_PARSE(flags, argc, argv);

    server::Server practice({.lordsServeMasters = vassals});
    if (!practice.Listen(port)) {
        std::perror("marrowind-server: cannot listen");
        return 1;
    }
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { g_stopping = 1; });

    // Asks the server for the port, since with --port 0 the flag's value is not the real one.
    std::printf("listening on 127.0.0.1:%d\n", practice.GetPort());
    // Brings the line out at once even when stdout is a pipe.
    std::fflush(stdout);
    while (!g_stopping)
        practice.Poll(kPatience);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "marrowind-server: %s\n", error.what());
    return 1;
}
