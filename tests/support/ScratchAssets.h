#pragma once

#include <string>
#include <string_view>

/// A temporary asset folder that, while it lives, is looked in before all others.
class ScratchAssets {
public:
    ScratchAssets();
    ScratchAssets(const ScratchAssets&) = delete;
    ScratchAssets& operator=(const ScratchAssets&) = delete;
    ~ScratchAssets();

    void Write(std::string_view path, std::string_view content) const;
    const std::string& Folder() const { return m_folder; }

private:
    std::string m_folder;
};
