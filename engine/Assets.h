#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The app's data files. Paths are relative to the asset folders; one that is absolute or holds ".." is refused.
class Assets {
public:
    /// The folders to look in, first to last.
    void setFolders(std::vector<std::string> folders) { m_folders = std::move(folders); }
    const std::vector<std::string>& folders() const { return m_folders; }

    bool exists(std::string_view path) const { return locate(path).has_value(); }
    /// The file's name on disk, for libraries that open files themselves. A missing file is not logged.
    std::optional<std::string> locate(std::string_view path) const;
    /// The whole file. A missing or unreadable one is logged by name.
    std::optional<std::string> read(std::string_view path) const;

private:
    std::vector<std::string> m_folders;
};

Assets& assets();

} // namespace engine
