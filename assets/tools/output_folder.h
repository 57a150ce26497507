// Where generated files go: a path relative to the game folder, created on demand.
#pragma once

#include <string>

namespace assets {

// Joins the game folder and a relative path written with slashes or
// backslashes, and creates the folders on the way.
std::string prepareOutput(const std::string& gameDir, const std::string& relativePath);

} // namespace assets
