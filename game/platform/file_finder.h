// Lists the files that match a wildcard pattern such as "DATA\*.STG", one
// name per call. Letter case is ignored both in the folder and in the
// pattern, and names come sorted without regard to case so that every list
// built from them is stable.
// It stands in for FindFirstFileA/FindNextFileA/FindClose but reads the whole
// folder at the first call (files added during a search are not seen) and
// finds regular files only, never folders.
#pragma once

#include <string>
#include <vector>

class FileFinder {
public:
    void initFileFinder(const char* pattern);
    // The first call starts the search; each call is true while a file is found.
    bool findNextFile();
    // The bare name (no folder) of the file the last successful findNextFile found.
    const char* foundFileName() const { return foundName.c_str(); }
    void closeFileFinder();

private:
    std::string pattern;
    bool searching = false; // a search has been started and not closed
    bool failed = false;    // the search ran out; later calls stay false
    std::vector<std::string> names;
    std::size_t nextIndex = 0;
    std::string foundName;
};
