#pragma once

#include "protocol/Activities.h"

#include <span>

namespace server {

class Lord;

/// The time-limited activities that every lord sees in its menu.
std::span<const SActivityAnnouncement> Activities();

} // namespace server
