#include "datafile_creation.h"

#include "datafile_conversion.h"
#include "encoding.h"
#include "paths.h"

#include <sys/stat.h>

namespace pomrel {

namespace {

// One file under two names: the same file on the same device, with every
// link followed. A destination that does not exist yet is no source.
bool sameFile(const std::string& a, const std::string& b)
{
    struct stat first, second;
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

} // namespace

DataFileCreation createDataFile(std::string_view sourceName, std::string_view destinationName)
{
    const std::string sourcePath = resolvePath(sourceName);
    const auto source = readFileBytes(sourcePath);
    if (!source)
        return {DataFileOutcome::SourceNotOpened, 0};
    const std::string destinationPath = resolvePath(destinationName);
    if (sameFile(sourcePath, destinationPath))
        return {DataFileOutcome::DestinationIsSource, 0};
    const DataConversion result = convertDataSource(*source);
    if (!writeFileBytes(destinationPath, result.bytes))
        return {DataFileOutcome::DestinationNotWritten, result.itemCount};
    return {DataFileOutcome::Created, result.itemCount};
}

} // namespace pomrel
