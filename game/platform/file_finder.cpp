/*
 * The first findNextFile reads the whole match list, and later calls step through it. Once the
 * list runs out, every call stays false until initFileFinder.
 */
#include "file_finder.h"

#include "common/paths.h"

void FileFinder::initFileFinder(const char* newPattern)
{
    pattern = newPattern;
    searching = false;
    failed = false;
    names.clear();
    nextIndex = 0;
    foundName.clear();
}

bool FileFinder::findNextFile()
{
    if (failed)
        return false;
    if (!searching) {
        names = pomrel::listFiles(pattern);
        nextIndex = 0;
        searching = true;
    }
    if (nextIndex >= names.size()) {
        failed = true;
        return false;
    }
    foundName = names[nextIndex++];
    return true;
}

void FileFinder::closeFileFinder()
{
    // Closing keeps failed and foundName, so a search that ran out stays finished.
    searching = false;
    names.clear();
    nextIndex = 0;
}
