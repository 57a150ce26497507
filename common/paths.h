// File names are written the way the game always wrote them: relative,
// with backslashes and in any letter case ("DATA\FONT.FNT", "MUSIC\wander.it").
// Every such name goes through resolvePath before it reaches the file system.
#pragma once

#include <optional>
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

// Names read from data files (a stage set's maps; a map's tileset, backdrop
// and song; a tileset's pictures and animations; a demo's map) come from
// files that players pass around, so they may only reach files inside the
// folder they are read in. A name is plain when it is relative (no leading
// slash or backslash), has no ".." component and no drive letter ("C:").
bool isPlainRelativeName(std::string_view name);

// resolvePath for such a name, taken inside `folder` (the working directory
// when empty). Nothing when the name is not plain or when what it resolves to
// lies outside the folder through a link; callers treat that as a missing
// file. A name that exists nowhere resolves as resolvePath does, so opening
// it fails as for any missing file.
//
// The game's own folders (kOwnFolders) may be links to anywhere: players
// keep their data on another disk that way. A name that starts with one of
// them ("DATA\STAGE01.MAP", "BITMAP\BG\" + a map's backdrop) need only stay
// inside that folder, wherever it really lies.
std::optional<std::string> resolveInside(std::string_view name, const std::string& folder = "");

// The game's fixed folders, as the game spells them.
inline constexpr std::string_view kOwnFolders[] = {"DATA",      "DATA/UNLOCK", "BITMAP", "BITMAP/GENERAL",
                                                   "BITMAP/BG", "MUSIC",       "SOUND",  "DEMOS"};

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
