#include "engine/Director.h"
#include "tests/driver/Commands.h"
#include "tests/driver/Player.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <unistd.h>

int main(int argc, char** argv)
{
    const auto parsed = host::ParseOptions(argc, argv, "Marrowind without a display: one command a line, JSON back.");
    if (const int* status = std::get_if<int>(&parsed))
        return *status;

    // Only answers may reach standard output, so what a script or a library prints joins the log.
    const int answers = dup(STDOUT_FILENO);
    dup2(STDERR_FILENO, STDOUT_FILENO);

    Player player(std::get<host::Options>(parsed));
    if (!player.Launch())
        return EXIT_FAILURE;
    for (std::string line; !engine::director().isEnding() && std::getline(std::cin, line);)
        dprintf(answers, "%s\n", RunCommand(player, line).c_str());
    return EXIT_SUCCESS;
}
