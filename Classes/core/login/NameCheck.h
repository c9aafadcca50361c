#pragma once

#include <string_view>

/// Whether a name that the player typed (GBK) comes through the unwanted-word filter unchanged.
bool IsFreeOfBadWords(std::string_view name);
