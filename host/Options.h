#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace host {

/// The flags that the desktop program and the driver share.
struct Options {
    /// Looked in, in this order, before the built assets.
    std::vector<std::string> assetFolders;
    /// Empty for the program's own default.
    std::string settingsFolder;
    /// The name with which the SDK's login is answered, in UTF-8.
    std::string user = "player";
    /// The window, or a screenshot, in pixels.
    engine::Size size{1024, 640};
    std::optional<uint32_t> seed;
};

/// "1280x720" as a size; nothing for a malformed or outsized one.
std::optional<engine::Size> ParseSize(std::string_view text);

/// The options, or the status to exit with once the help or the usage has been printed.
std::variant<Options, int> ParseOptions(int argc, const char* const* argv, const std::string& description);

/// The folder "assets" beside the one that holds the running program.
std::string BuiltAssetFolder();

/// The game's folder in the user's XDG configuration; empty when the user has no home.
std::string UserSettingsFolder();

} // namespace host
