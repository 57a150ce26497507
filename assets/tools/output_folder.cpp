/*
 * Joins a relative path, with backslashes turned to slashes, onto the game folder and creates its
 * parent folders.
 */
#include "output_folder.h"

#include <algorithm>
#include <filesystem>

namespace assets {

std::string prepareOutput(const std::string& gameDir, const std::string& relativePath)
{
    std::string rel = relativePath;
    std::replace(rel.begin(), rel.end(), '\\', '/');
    std::filesystem::path full = std::filesystem::path(gameDir) / rel;
    std::filesystem::create_directories(full.parent_path());
    return full.string();
}

} // namespace assets
