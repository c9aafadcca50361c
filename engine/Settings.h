#pragma once

#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Values that outlast a run. Each change is saved at once, by replacing the file atomically.
class Settings {
public:
    /// Loads the settings kept in that folder. With an empty name, as at first, they live in memory only.
    void open(std::string_view folder);

    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    /// Any bytes are kept as they are, whatever their encoding.
    std::string getString(std::string_view key, std::string_view fallback = {}) const;

    void setBool(std::string_view key, bool value);
    void setInt(std::string_view key, int value);
    void setString(std::string_view key, std::string_view value);

private:
    void save() const;

    std::string m_folder;
    std::map<std::string, std::string, std::less<>> m_values;
};

Settings& settings();

} // namespace engine
