#pragma once

#include "engine/Application.h"

namespace host {

/// Plays the application in a window until it ends. Gives the program's exit status.
int RunOnDesktop(int argc, const char* const* argv, std::unique_ptr<engine::Application> application);

} // namespace host
