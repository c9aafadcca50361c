/*
 * Finds files by trying the asset folders in turn, and reads them whole; read() gets its file from
 * locate(), so both obey the same path rule.
 */
#include "engine/Assets.h"

#include "engine/Immortal.h"
#include "engine/Log.h"

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

bool staysInside(std::string_view path)
{
    // Two dots count anywhere, so "a..b.png" is refused too. An absolute path would replace the
    // folder when joined to it.
    return !path.starts_with('/') && path.find("..") == path.npos && path.find('\0') == path.npos;
}

} // namespace

Assets& assets()
{
    static Immortal<Assets> instance;
    return instance.value;
}

std::optional<std::string> Assets::locate(std::string_view path) const
{
    if (!staysInside(path)) {
        log("asset path refused: " + std::string(path));
        return std::nullopt;
    }
    for (const std::string& folder : m_folders) {
        const auto file = std::filesystem::path(folder) / path;
        if (std::error_code error; std::filesystem::is_regular_file(file, error))
            return file.string();
    }
    return std::nullopt;
}

std::optional<std::string> Assets::read(std::string_view path) const
{
    const auto file = locate(path);
    if (!file) {
        // locate() has already logged a refused path.
        if (staysInside(path))
            log("asset missing: " + std::string(path));
        return std::nullopt;
    }

    std::error_code error;
    const auto size = std::filesystem::file_size(*file, error);
    std::string content(error ? 0 : size, '\0');
    // A file that ends before the measured size fails the read, so no partly filled content is
    // returned.
    if (error || !std::ifstream(*file, std::ios::binary).read(content.data(), std::ssize(content))) {
        log("asset unreadable: " + std::string(path));
        return std::nullopt;
    }
    return content;
}

} // namespace engine
