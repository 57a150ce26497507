/*
 * Maps game-style names, with backslashes and any letter case, onto the disk. resolvePath walks a
 * name's parts from the root or the working directory, taking the on-disk spelling of each part
 * that exists in another case, until a part is found in no spelling. resolveInside accepts only
 * plain names, then checks the real path of the result against the real path of the folder, or of
 * the longest game folder the name starts with.
 */
#include "paths.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>

namespace pomrel {

namespace {

char lower(char c) { return char(std::tolower(static_cast<unsigned char>(c))); }

bool exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

std::vector<std::string> directoryEntries(const std::string& dir)
{
    std::vector<std::string> names;
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    // A folder that cannot be opened lists nothing, so resolvePath keeps the part's own spelling
    // and listFiles returns no names.
    if (!d)
        return names;
    while (const dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(d);
    // Sorted so that when entries differ only in case, resolvePath's first match is the same every
    // time: "DATA" sorts before "Data", and "Data" before "data".
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return lessIgnoringCase(a, b); });
    return names;
}

// The parts of a name between its slashes and backslashes; empty ones are left out.
std::vector<std::string_view> nameParts(std::string_view name)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // Running to size() inclusive also takes the part after the last separator: for a\b the loop
    // takes "a", then "b" from start 2, then stops at start 4.
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos)
            end = name.size();
        const std::string_view part = name.substr(start, end - start);
        if (!part.empty())
            parts.push_back(part);
        start = end + 1;
    }
    return parts;
}

std::string join(const std::string& dir, const std::string& name)
{
    if (dir.empty())
        return name;
    if (dir.back() == '/')
        return dir + name;
    return dir + "/" + name;
}

} // namespace

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return lower(x) == lower(y); });
}

bool lessIgnoringCase(std::string_view a, std::string_view b)
{
    const auto cmp = std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                                  [](char x, char y) { return lower(x) < lower(y); });
    // The folded comparison decides unless the strings are equal ignoring case; only then does
    // byte order break the tie, so "ABC" comes before "abc" and distinct names never compare
    // equal.
    if (cmp || !equalsIgnoringCase(a, b))
        return cmp;
    return a < b;
}

bool matchesWildcard(std::string_view pattern, std::string_view name)
{
    // Iterative matcher with one backtrack point for the last "*".
    std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || lower(pattern[p]) == lower(name[n]))) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // On a mismatch after a star, the star takes one more character and the rest of the
            // pattern is tried again: "*.STG" against "a.stg" fails at "a", then matches from ".".
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::string resolvePath(std::string_view name)
{
    std::string result = name.starts_with('/') || name.starts_with('\\') ? "/" : "";
    bool resolving = true;
    for (const std::string_view partView : nameParts(name)) {
        const std::string part(partView);
        if (part == "." || part == "..") {
            result = join(result, part);
            continue;
        }
        std::string chosen = part;
        // The exact spelling is tried first, so a folder is scanned only when the name is missing;
        // "data" with only "DATA" on disk becomes "DATA", and the next part is looked up inside
        // it.
        if (resolving && !exists(join(result, part))) {
            const auto entries = directoryEntries(result);
            const auto match = std::find_if(entries.begin(), entries.end(),
                                            [&](const std::string& e) { return equalsIgnoringCase(e, part); });
            // Once a part is found in no spelling, the later parts keep their own, since there is
            // no folder to look them up in.
            if (match != entries.end())
                chosen = *match;
            else
                resolving = false;
        }
        result = join(result, chosen);
    }
    if (result.empty())
        return ".";
    return result;
}

bool isPlainRelativeName(std::string_view name)
{
    if (name.empty() || name.front() == '/' || name.front() == '\\')
        return false;
    for (const std::string_view part : nameParts(name)) {
        if (part == "..")
            return false;
        if (part.size() >= 2 && part[1] == ':' && std::isalpha(static_cast<unsigned char>(part[0])))
            return false;
    }
    return true;
}

namespace {

// The path with every link followed, or nothing when some part does not exist.
std::optional<std::string> realPath(const std::string& path)
{
    char buffer[PATH_MAX];
    if (!::realpath(path.c_str(), buffer))
        return std::nullopt;
    return std::string(buffer);
}

// The longest of the game's own folders that holds the named file ("" for
// none): the name has all of that folder's parts in front of its file name.
std::string_view ownFolderOf(std::string_view name)
{
    auto parts = nameParts(name);
    std::erase(parts, ".");
    std::string_view best;
    std::size_t bestParts = 0;
    for (const std::string_view folder : kOwnFolders) {
        const auto folderParts = nameParts(folder);
        // Skips folders no longer than the best so far, and those with as many parts as the name,
        // which would name the folder itself rather than a file in it.
        if (folderParts.size() <= bestParts || folderParts.size() >= parts.size())
            continue;
        // Compared part by part ignoring case: for bitmap\bg\sky.bmp, BITMAP matches first and
        // BITMAP/BG then replaces it.
        if (std::equal(folderParts.begin(), folderParts.end(), parts.begin(), equalsIgnoringCase)) {
            best = folder;
            bestParts = folderParts.size();
        }
    }
    return best;
}

std::string inFolder(const std::string& folder, std::string_view name)
{
    return folder.empty() ? std::string(name) : folder + "/" + std::string(name);
}

} // namespace

std::optional<std::string> resolveInside(std::string_view name, const std::string& folder)
{
    if (!isPlainRelativeName(name))
        return std::nullopt;
    const std::string path = resolvePath(inFolder(folder, name));
    const auto real = realPath(path);
    // A path that does not resolve on disk is returned as resolvePath gave it, so opening it fails
    // like any missing file.
    if (!real)
        return path;
    const std::string_view ownFolder = ownFolderOf(name);
    // The root is the game folder inside folder when the name starts with one, otherwise folder
    // itself, or the working directory when folder is empty.
    const auto root =
        realPath(ownFolder.empty() ? (folder.empty() ? "." : folder) : resolvePath(inFolder(folder, ownFolder)));
    if (!root)
        return std::nullopt;
    // The trailing slash keeps a sibling such as /game/DATA2 from passing as inside /game/DATA,
    // and also refuses a name that resolves to the root itself, such as ".".
    const std::string prefix = *root == "/" ? *root : *root + "/";
    if (!real->starts_with(prefix))
        return std::nullopt;
    return path;
}

std::vector<std::string> listFiles(std::string_view pattern)
{
    std::string p(pattern);
    std::replace(p.begin(), p.end(), '\\', '/');
    const auto slash = p.rfind('/');
    const std::string dir = slash == std::string::npos ? "" : resolvePath(p.substr(0, slash + 1));
    const std::string filePattern = slash == std::string::npos ? p : p.substr(slash + 1);

    std::vector<std::string> names;
    for (const std::string& entry : directoryEntries(dir)) {
        struct stat st;
        // stat follows links, so a link to a regular file is listed, while folders are left out
        // even when they match.
        if (matchesWildcard(filePattern, entry) && ::stat(join(dir, entry).c_str(), &st) == 0 && S_ISREG(st.st_mode))
            names.push_back(entry);
    }
    return names;
}

} // namespace pomrel
