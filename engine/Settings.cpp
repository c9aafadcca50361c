/*
 * Keeps all values in memory as text and rewrites the whole file whenever one changes. Until open
 * has been given a folder, values are held but not saved.
 */
#include "engine/Settings.h"

#include "engine/Immortal.h"
#include "engine/Log.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <unistd.h>

namespace engine {
namespace {

/// One setting a line: its key and its value, each in quotes.
std::string fileIn(const std::string& folder)
{
    return folder + "/settings.txt";
}

/// Whenever the program dies, the file holds either its old content or all of the new.
bool replaceFile(const std::string& path, const std::string& content)
{
    // Lies in the same folder, so that renaming it replaces the old file in one step.
    const std::string draft = path + '.' + std::to_string(getpid());
    std::FILE* file = std::fopen(draft.c_str(), "wb");
    if (!file)
        return false;
    // The data must be on the disk before the rename, or a crash could leave the new name with
    // incomplete content.
    const bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size()
                         && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    // Closing comes first in the condition, so it happens even when writing failed.
    if (std::fclose(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    std::remove(draft.c_str());
    return false;
}

} // namespace

Settings& settings()
{
    static Immortal<Settings> instance;
    return instance.value;
}

void Settings::open(std::string_view folder)
{
    m_folder = folder;
    m_values.clear();
    if (m_folder.empty())
        return;

    std::ifstream file(fileIn(m_folder), std::ios::binary);
    const auto readQuoted = [&file](std::string& text) {
        // std::quoted would also accept a bare word, hence the look at the first character.
        return (file >> std::ws).peek() == '"' && file >> std::quoted(text);
    };
    for (std::string key, value; (file >> std::ws).good();) {
        // Settings read before the damage are kept.
        if (!readQuoted(key) || !readQuoted(value))
            return log("settings file is damaged: " + fileIn(m_folder));
        m_values[key] = value;
    }
}

bool Settings::getBool(std::string_view key, bool fallback) const
{
    return getInt(key, fallback) != 0;
}

int Settings::getInt(std::string_view key, int fallback) const
{
    const std::string text = getString(key);
    int value = fallback;
    // Leaves the fallback in place when the text does not start with a number or the number does
    // not fit an int; "12px" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

std::string Settings::getString(std::string_view key, std::string_view fallback) const
{
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::string(fallback) : found->second;
}

void Settings::setBool(std::string_view key, bool value)
{
    setInt(key, value);
}

void Settings::setInt(std::string_view key, int value)
{
    setString(key, std::to_string(value));
}

void Settings::setString(std::string_view key, std::string_view value)
{
    // A new key has to be saved even when its value is empty and so equals the fresh entry.
    const auto [entry, isNew] = m_values.try_emplace(std::string(key));
    if (!isNew && entry->second == value)
        return;
    entry->second = value;
    save();
}

void Settings::save() const
{
    if (m_folder.empty())
        return;
    std::ostringstream content;
    for (const auto& [key, value] : m_values)
        content << std::quoted(key) << ' ' << std::quoted(value) << '\n';

    std::error_code error;
    // A failure here is not reported by itself; writing the file then fails and is logged.
    std::filesystem::create_directories(m_folder, error);
    if (!replaceFile(fileIn(m_folder), content.str()))
        log("settings not saved: " + fileIn(m_folder));
}

} // namespace engine
