#pragma once

#include <string>

/// One of the tips of "scp/loadingprompt.xml", drawn at random, in UTF-8; empty when the draw finds none.
std::string RandomLoadingPrompt();
