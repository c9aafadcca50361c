#include "host/Options.h"

#include "core/text/Format.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>

namespace host {
namespace {

constexpr int kLongestSide = 8192;

} // namespace

std::optional<engine::Size> ParseSize(std::string_view text)
{
    const size_t cross = text.find('x');
    if (cross == text.npos)
        return std::nullopt;
    const int width = ParseWholeInt(text.substr(0, cross)).value_or(0);
    const int height = ParseWholeInt(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < 1 || std::max(width, height) > kLongestSide)
        return std::nullopt;
    return engine::Size{width, height};
}

std::variant<Options, int> ParseOptions(int argc, const char* const* argv, const std::string& description)
{
    Options options;
    const auto setSize = [&options](const std::string& text) {
        const auto size = ParseSize(text);
        if (!size)
            throw CLI::ValidationError("--size", "expected a width and a height, such as 1280x800");
        options.size = *size;
    };

    CLI::App app(description);
    app.failure_message(CLI::FailureMessage::help);
    app.add_option("--assets", options.assetFolders, "A folder to look in before the built assets; repeatable")
        ->allow_extra_args(false)
        ->check(CLI::ExistingDirectory);
    app.add_option("--settings", options.settingsFolder, "The folder that keeps the stored settings")->type_name("DIR");
    app.add_option("--user", options.user, "The account to log in with")->type_name("NAME")->capture_default_str();
    app.add_option_function<std::string>("--size", setSize, "The picture's size in pixels")->type_name("WxH");
    app.add_option("--seed", options.seed, "Seeds every random choice")->type_name("N");

    CLI11_PARSE(app, argc, argv);
    return options;
}

std::string BuiltAssetFolder()
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "assets";
}

std::string UserSettingsFolder()
{
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && config[0] == '/')
        return std::string(config) + "/marrowind";
    if (const char* home = std::getenv("HOME"); home && home[0] != '\0')
        return std::string(home) + "/.config/marrowind";
    return {};
}

} // namespace host
