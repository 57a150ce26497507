// File names are written the way the game always wrote them: relative,
// with backslashes and in any letter case ("DATA\FONT.FNT", "MUSIC\wander.it").
// Every such name goes through resolvePath before it reaches the file system.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pomrel {

// Turns backslashes into slashes and matches every component against what
// exists on disk without regard to case. A component that exists in another
// case takes the existing spelling (so "settings.dat" and "SETTINGS.DAT" are
// one file, and "data\extra.stg" lands in an existing "DATA/"); one that does
// not exist keeps its own spelling, and so do all components after it.
std::string resolvePath(std::string_view name);

// "*" matches any run of characters and "?" one character; letter case is ignored.
bool matchesWildcard(std::string_view pattern, std::string_view name);

// Case-insensitive ordering, with the byte order breaking ties so that the
// result is stable.
bool lessIgnoringCase(std::string_view a, std::string_view b);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

// The regular files matching a pattern such as "DATA\*.STG": bare names,
// sorted without regard to case. A missing folder gives an empty list.
std::vector<std::string> listFiles(std::string_view pattern);

} // namespace pomrel
