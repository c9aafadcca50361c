#pragma once

#include <string>
#include <string_view>

class Player;

/// Carries out one line of the driver's protocol, and gives the line of JSON that answers it.
std::string RunCommand(Player& player, std::string_view line);
