/*
 * Creates a uniquely named temporary folder, puts it at the front of the engine's asset folders,
 * and undoes both on destruction.
 */
#include "tests/support/ScratchAssets.h"

#include "engine/Assets.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

ScratchAssets::ScratchAssets() : m_folder(std::filesystem::temp_directory_path() / "marrowind-XXXXXX")
{
    // mkdtemp replaces the X's in place, so m_folder then holds the real name.
    if (!mkdtemp(m_folder.data()))
        std::abort();
    auto folders = engine::assets().folders();
    folders.insert(folders.begin(), m_folder);
    engine::assets().setFolders(folders);
}

ScratchAssets::~ScratchAssets()
{
    auto folders = engine::assets().folders();
    // Removes just this entry, keeping other changes made meanwhile.
    std::erase(folders, m_folder);
    engine::assets().setFolders(folders);
    std::filesystem::remove_all(m_folder);
}

void ScratchAssets::Write(std::string_view path, std::string_view content) const
{
    const auto file = std::filesystem::path(m_folder) / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
}
