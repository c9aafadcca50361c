#pragma once

#include <string_view>

class IFriendPart;

/// Whether that list of the friend part (1 friends, 2 enemies, 3 blacklist) holds a lord of exactly this name.
bool IsListedByName(const IFriendPart& friends, int kind, std::string_view name);
